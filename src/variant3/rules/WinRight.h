#pragma once

#include "rules/Types.h"

namespace game4 {

/// The bits of a CChiHuRight.
struct WinRight {
    enum : rules::CChiHuRight {
        JiHu = 0x1,               ///< four melds and a pair, of no class
        PingHu = 0x2,             ///< four chows
        SiGuiHu = 0x4,            ///< four wild tiles
        HunYiSe = 0x8,            ///< one suit with honours
        PengPengHu = 0x10,        ///< all pungs or kongs
        QiDui = 0x20,             ///< seven pairs
        HunPeng = 0x40,           ///< one suit with honours, all pungs or kongs
        QingYiSe = 0x80,          ///< one suit
        HaoQiDui = 0x100,         ///< seven pairs with one four of a kind
        QingPeng = 0x200,         ///< one suit, all pungs or kongs
        HunYaoJiu = 0x400,        ///< pungs of terminals and honours
        ChaoHaoQi = 0x800,        ///< seven pairs with two fours of a kind
        XiaoSanYuan = 0x1000,     ///< little three dragons
        XiaoSiXi = 0x2000,        ///< little four winds
        TianHu = 0x4000,          ///< the banker wins on the deal
        DiHu = 0x8000,            ///< won before the seat's first discard
        Chao2HaoQi = 0x10000,     ///< seven pairs with three fours of a kind
        ZiYiSe = 0x20000,         ///< all honours
        QingYaoJiu = 0x40000,     ///< pungs of terminals only
        ShiBaLuoHan = 0x80000,    ///< four kongs
        DaSiXi = 0x100000,        ///< big four winds
        DaSanYuan = 0x200000,     ///< big three dragons
        ShiSanYao = 0x400000,     ///< thirteen orphans
        QiangGangHu = 0x1000000,  ///< won by robbing a kong
        GangShangHua = 0x2000000, ///< won on a kong's replacement tile
    };
};

/// The names of a hand, highest first: a win goes by the first that it holds.
inline constexpr auto kHandLabels = std::to_array<rules::RightLabel>({
    {WinRight::ShiSanYao, "shisanyao"},
    {WinRight::DaSanYuan, "dasanyuan"},
    {WinRight::DaSiXi, "dasixi"},
    {WinRight::ShiBaLuoHan, "shibaluohan"},
    {WinRight::QingYaoJiu, "qingyaojiu"},
    {WinRight::ZiYiSe, "ziyise"},
    {WinRight::Chao2HaoQi, "g4_chao2haoqi"},
    {WinRight::DiHu, "dihu"},
    {WinRight::TianHu, "tianhu"},
    {WinRight::XiaoSiXi, "xiaosixi"},
    {WinRight::XiaoSanYuan, "xiaosanyuan"},
    {WinRight::ChaoHaoQi, "g4_chaohaoqi"},
    {WinRight::HunYaoJiu, "hunyaojiu"},
    {WinRight::QingPeng, "qingpeng"},
    {WinRight::HaoQiDui, "g4_haoqidui"},
    {WinRight::QingYiSe, "qingyise"},
    {WinRight::HunPeng, "hunpeng"},
    {WinRight::QiDui, "g4_qidui"},
    {WinRight::PengPengHu, "pengpenghu"},
    {WinRight::HunYiSe, "hunyise"},
    {WinRight::SiGuiHu, "siguihu"},
    {WinRight::PingHu, "pinghu"},
    {WinRight::JiHu, "jihu"},
});

/// What is mentioned after the name, in this order.
inline constexpr auto kBonusLabels = std::to_array<rules::RightLabel>({
    {WinRight::GangShangHua, "gangshanghua"},
});

} // namespace game4
