/*
 * Turns a finished hand into a set of right bits and those bits into a multiplier. Ordinary
 * classes come from a table of predicates, seven pairs and four wild tiles are judged separately,
 * and all results are joined in one mask. A new right therefore needs its bit, a way to be found
 * and a row among the multipliers.
 */
#include "variant3/rules/ServerLogic.h"

#include "rules/HandClasses.h"
#include "rules/Shapes.h"
#include "variant3/rules/WinRight.h"

#include <algorithm>

namespace game4 {
using namespace rules;
namespace {

constexpr auto kClasses = std::to_array<HandClass>({
    {&HandReading::IsDaSanYuan, WinRight::DaSanYuan},
    {&HandReading::IsDaSiXi, WinRight::DaSiXi},
    {&HandReading::IsShiBaLuoHan, WinRight::ShiBaLuoHan},
    {&HandReading::isQingYaoJiu, WinRight::QingYaoJiu},
    {&HandReading::IsZiYiSe, WinRight::ZiYiSe},
    {&HandReading::IsXiaoSiXi, WinRight::XiaoSiXi},
    {&HandReading::IsXiaoSanYuan, WinRight::XiaoSanYuan},
    {&HandReading::isHunYaoJiu, WinRight::HunYaoJiu},
    {&HandReading::IsQingPeng, WinRight::QingPeng},
    {&HandReading::IsQingYiSe, WinRight::QingYiSe},
    {&HandReading::IsHunPeng, WinRight::HunPeng},
    {&HandReading::IsHunYiSe, WinRight::HunYiSe},
    {&HandReading::IsPengPeng, WinRight::PengPengHu},
    {&HandReading::IsPingHu, WinRight::PingHu},
});

// Rights do not add up: a hand with HaoQiDui and HunYiSe is worth 32, not 40. Robbing a kong and
// winning on its replacement tile have no row, so they raise nothing here.
constexpr auto kMultipliers = std::to_array<RightsValue>({
    {WinRight::ShiSanYao | WinRight::DaSanYuan | WinRight::DaSiXi | WinRight::ShiBaLuoHan, 88},
    {WinRight::QingYaoJiu | WinRight::ZiYiSe | WinRight::Chao2HaoQi | WinRight::DiHu | WinRight::TianHu, 64},
    {WinRight::XiaoSiXi | WinRight::XiaoSanYuan | WinRight::ChaoHaoQi, 48},
    {WinRight::HunYaoJiu | WinRight::QingPeng | WinRight::HaoQiDui, 32},
    {WinRight::QingYiSe | WinRight::HunPeng | WinRight::QiDui, 16},
    {WinRight::PengPengHu | WinRight::HunYiSe | WinRight::SiGuiHu, 8},
    {WinRight::PingHu, 4},
    {WinRight::JiHu, 2},
});

/// The grade of seven pairs by its fours of a kind, or 0. Here a wild tile is only its own face.
CChiHuRight IsQiDui(const FullHand& hand) {
    // The index is the number of fours. Fourteen tiles hold at most three of them, since 4+4+4+2
    // is 14, so the size check below also keeps the index in range. For example, 4+4+2+2+2 has two
    // and gives ChaoHaoQi.
    constexpr std::array kGrades{WinRight::QiDui, WinRight::HaoQiDui, WinRight::ChaoHaoQi, WinRight::Chao2HaoQi};
    if (!hand.weaves.empty() || GetCardCount(hand.counts) != kHandSize + 1 || !formsPairs(hand.counts, 0))
        return 0;
    return kGrades[std::ranges::count(hand.counts, kCopiesPerKind)];
}

} // namespace

int GetCardBeiNum(CChiHuRight rights) {
    return valueOf(rights, kMultipliers, 1);
}

CChiHuRight ServerLogic::GetHandRights(const FullHand& hand) const {
    const CChiHuRight rights = collectClasses(hand, kClasses, WinRight::JiHu, WinRight::ShiSanYao) | IsQiDui(hand);
    // Added as a bit of its own, so four wild tiles leave the hand's other rights in place.
    return IsSiGuiHu(hand) ? rights | WinRight::SiGuiHu : rights;
}

} // namespace game4
