/*
 * Judges hands and chow offers for this variant. A finished hand is turned into right bits by the
 * class table, and the fan table turns those bits into a number that the multiplier and the
 * table's scoring use as a power of two. The two tables have to agree: a class without a row in
 * the second adds no fan.
 */
#include "variant2/rules/ServerLogic.h"

#include "rules/HandClasses.h"
#include "variant2/rules/WinRight.h"

#include <algorithm>

namespace game2 {
using namespace rules;
namespace {

// Fans never rise down this list, and a narrow class stands before the wider ones that it also
// fits: QingPeng comes before QingYiSe and PengPengHu.
constexpr auto kClasses = std::to_array<HandClass>({
    {&HandReading::IsZiYiSe, WinRight::ZiYiSe},
    {&HandReading::isQingYaoJiu, WinRight::QingYaoJiu},
    {&HandReading::IsDaSanYuan, WinRight::DaSanYuan},
    {&HandReading::IsDaSiXi, WinRight::DaSiXi},
    {&HandReading::IsShiBaLuoHan, WinRight::ShiBaLuoHan},
    {&HandReading::IsQingPeng, WinRight::QingPeng},
    {&HandReading::isHunYaoJiu, WinRight::HunYaoJiu},
    {&HandReading::IsXiaoSanYuan, WinRight::XiaoSanYuan},
    {&HandReading::IsXiaoSiXi, WinRight::XiaoSiXi},
    {&HandReading::IsQingYiSe, WinRight::QingYiSe},
    {&HandReading::IsHunPeng, WinRight::HunPeng},
    {&HandReading::IsHunYiSe, WinRight::HunYiSe},
    {&HandReading::IsPengPeng, WinRight::PengPengHu},
    {&HandReading::IsPingHu, WinRight::PingHu},
});

// Rows of 4 fan and more are big hands, which GameServer::getUserHuFan returns as they are. Those
// below its limit of 3 can still be raised by bonuses. JiHu has no row.
constexpr auto kFans = std::to_array<RightsValue>({
    {WinRight::SiGuiHu | WinRight::ZiYiSe | WinRight::QingYaoJiu | WinRight::DaSanYuan | WinRight::DaSiXi |
         WinRight::ShiSanYao | WinRight::ShiBaLuoHan | WinRight::DiHu | WinRight::TianHu,
     6},
    {WinRight::QingPeng | WinRight::HunYaoJiu | WinRight::XiaoSanYuan | WinRight::XiaoSiXi, 5},
    {WinRight::QingYiSe | WinRight::HunPeng, 4},
    {WinRight::PengPengHu | WinRight::HunYiSe, 2},
    {WinRight::PingHu, 1},
});

} // namespace

int getClassFan(CChiHuRight rights) {
    return valueOf(rights, kFans, 0);
}

// The result is a set of action bits, 0 for no chow. A chow uses up two tiles of the hand, hence
// the need for a third that can be discarded.
int ServerLogic::EstimateEatCard(const Counts& hand, int card) const {
    // The claimer has to discard next, so the chow must leave it a tile that is not wild.
    if (isHonour(card) || GetDiscardableCount(hand) <= 2)
        return 0;

    // The offered tile counts as held, and a wild tile cannot stand in. Validity is tested first,
    // because a run can reach past the end of its suit, where there is no index to look up.
    const auto isAtHand = [&](int tile) {
        return IsValidCard(tile) && !IsMagicCard(tile) && (tile == card || hand[SwitchToCardIndex(tile)] > 0);
    };
    int chows = 0;
    // With 3, 4 and 6 in hand, an offered 5 gives ChiCenter | ChiRight, for 4-5-6 and 3-4-5; 5-6-7
    // lacks its 7.
    for (const int kind : {ActionCode::ChiLeft, ActionCode::ChiCenter, ActionCode::ChiRight})
        if (const auto run = GetWeaveCard(kind, card); std::ranges::all_of(std::span(run).first(3), isAtHand))
            chows |= kind;
    return chows;
}

CChiHuRight ServerLogic::GetHandRights(const FullHand& hand) const {
    const CChiHuRight rights = collectClasses(hand, kClasses, WinRight::JiHu, WinRight::ShiSanYao);
    // Four wild tiles add their bit to whatever was found, even to a hand with no other rights.
    return IsSiGuiHu(hand) ? rights | WinRight::SiGuiHu : rights;
}

} // namespace game2
