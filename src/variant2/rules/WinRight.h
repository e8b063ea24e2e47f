#pragma once

#include "rules/Types.h"

namespace game2 {

/// The bits of a CChiHuRight.
struct WinRight {
    enum : rules::CChiHuRight {
        JiHu = 0x1,            ///< four melds and a pair, of no class
        PingHu = 0x2,          ///< four chows
        HunYiSe = 0x4,         ///< one suit with honours
        PengPengHu = 0x8,      ///< all pungs or kongs
        QiangGangHu = 0x10,    ///< won by robbing a kong
        GangShangHua = 0x20,   ///< won on a kong's replacement tile
        HaiDiLaoYue = 0x40,    ///< won on the last tile that can be drawn
        HunPeng = 0x100,       ///< one suit with honours, all pungs or kongs
        QingYiSe = 0x200,      ///< one suit
        XiaoSiXi = 0x400,      ///< little four winds
        XiaoSanYuan = 0x800,   ///< little three dragons
        HunYaoJiu = 0x1000,    ///< pungs of terminals and honours
        QingPeng = 0x2000,     ///< one suit, all pungs or kongs
        TianHu = 0x4000,       ///< the banker wins on the deal
        DiHu = 0x8000,         ///< won before the seat's first discard
        ShiBaLuoHan = 0x10000, ///< four kongs
        ShiSanYao = 0x20000,   ///< thirteen orphans
        DaSiXi = 0x40000,      ///< big four winds
        DaSanYuan = 0x80000,   ///< big three dragons
        QingYaoJiu = 0x100000, ///< pungs of terminals only
        ZiYiSe = 0x200000,     ///< all honours
        SiGuiHu = 0x400000,    ///< four wild tiles
    };
};

/// The names of a hand, highest first: a win goes by the first that it holds.
inline constexpr auto kHandLabels = std::to_array<rules::RightLabel>({
    {WinRight::SiGuiHu, "siguihu"},
    {WinRight::ZiYiSe, "ziyise"},
    {WinRight::QingYaoJiu, "qingyaojiu"},
    {WinRight::DaSanYuan, "dasanyuan"},
    {WinRight::DaSiXi, "dasixi"},
    {WinRight::ShiSanYao, "shisanyao"},
    {WinRight::ShiBaLuoHan, "shibaluohan"},
    {WinRight::DiHu, "dihu"},
    {WinRight::TianHu, "tianhu"},
    {WinRight::QingPeng, "qingpeng"},
    {WinRight::HunYaoJiu, "hunyaojiu"},
    {WinRight::XiaoSanYuan, "xiaosanyuan"},
    {WinRight::XiaoSiXi, "xiaosixi"},
    {WinRight::QingYiSe, "qingyise"},
    {WinRight::HunPeng, "hunpeng"},
    {WinRight::PengPengHu, "pengpenghu"},
    {WinRight::HunYiSe, "hunyise"},
    {WinRight::PingHu, "pinghu"},
    {WinRight::JiHu, "jihu"},
});

/// What is mentioned after the name, in this order.
inline constexpr auto kBonusLabels = std::to_array<rules::RightLabel>({
    {WinRight::HaiDiLaoYue, "haidilaoyue"},
    {WinRight::GangShangHua, "gangshanghua"},
});

} // namespace game2
