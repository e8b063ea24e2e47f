#pragma once

#include "rules/Types.h"

namespace game1 {

/// The bits of a CChiHuRight.
struct WinRight {
    enum : rules::CChiHuRight {
        JiHu = 0x1,             ///< four melds and a pair
        QiangGangHu = 0x2,      ///< won by robbing a kong
        GangShangHua = 0x4,     ///< won on a kong's replacement tile
        PengPengHu = 0x200,     ///< all pungs or kongs
        QiDui = 0x400,          ///< seven pairs
        TianHu = 0x800,         ///< the banker wins on the deal
        DiHu = 0x1000,          ///< won before the seat's first discard
        QingYiSe = 0x2000,      ///< one suit
        ZiYiSe = 0x4000,        ///< all honours; has a label, but no rule awards it
        HunYiSe = 0x8000,       ///< one suit with honours
        XiaoSanYuan = 0x10000,  ///< little three dragons
        DaSanYuan = 0x20000,    ///< big three dragons
        XiaoSiXi = 0x40000,     ///< little four winds
        DaSiXi = 0x80000,       ///< big four winds; has a label, but no rule awards it
        SiAnKe = 0x100000,      ///< four concealed pungs
        ShiBaLuoHan = 0x200000, ///< four kongs
        ShiSanYao = 0x400000,   ///< thirteen orphans
        SiGuiHu = 0x800000,     ///< four wild tiles
    };
};

/// The names of a hand: a win goes by all that it holds, in this order.
inline constexpr auto kHandLabels = std::to_array<rules::RightLabel>({
    {WinRight::SiGuiHu, "siguihu"},
    {WinRight::GangShangHua, "gangshanghua"},
    {WinRight::PengPengHu, "pengpenghu"},
    {WinRight::QiDui, "qidui"},
    {WinRight::TianHu, "tianhu"},
    {WinRight::DiHu, "dihu"},
    {WinRight::QingYiSe, "qingyise"},
    {WinRight::ZiYiSe, "ziyise"},
    {WinRight::HunYiSe, "hunyise"},
    {WinRight::XiaoSanYuan, "xiaosanyuan"},
    {WinRight::DaSanYuan, "dasanyuan"},
    {WinRight::XiaoSiXi, "xiaosixi"},
    {WinRight::DaSiXi, "dasixi"},
    {WinRight::SiAnKe, "sianke"},
    {WinRight::ShiBaLuoHan, "shibaluohan"},
    {WinRight::ShiSanYao, "shisanyao"},
});

} // namespace game1
