/*
 * Decides whether a player's next draw may be arranged, and arranges it by moving a tile to the
 * top of the wall. The picker tries the wild tile, then a fourth copy, then a kind held once or
 * twice, until one can be moved.
 */
#include "rules/PlayerHelp.h"

#include "rules/Random.h"

#include <algorithm>

namespace rules {
namespace {

constexpr int kNewcomerHands = 2;
constexpr int kWinningRun = 3;
constexpr int kLosingRun = 2;
constexpr int kWildTileRoll = 85; // of 100
constexpr int kKongRoll = 2;      // of 5

} // namespace

bool isNewcomer(const GameStat& stat) {
    return stat.play <= kNewcomerHands;
}

bool isCanDispatchGood(const GameStat& stat, std::int64_t coin, int dispatchCount, HelpThresholds thresholds) {
    // Rolled up front, since the short-circuit tests below could skip it and shift every later
    // random number.
    const bool lucky = randomBelow(100) >= thresholds.luckyRoll;
    const bool needy = stat.play == 0 || coin <= PlayerData::kStartingCoins || stat.csl >= kLosingRun;
    return stat.csw < kWinningRun && (needy || lucky || dispatchCount >= thresholds.lateDraw);
}

void GoodCardPicker::choiceGoodCard(const ServerLogic& logic, const Counts& hand, Wall& wall) {
    // The first call goes on and the second returns, without taking a random number.
    if (++helpCallCount % 2 == 0)
        return;

    const int magicIndex = logic.GetMagicIndex();
    const auto give = [&](int index) { return choiceGoodCardHelp(logic.SwitchToCardData(index), wall); };
    // The roll stands first so that it is taken even when no kind is wild; 85 to 99 pass.
    if (randomBelow(100) >= kWildTileRoll && magicIndex != kNoIndex && give(magicIndex))
        return;

    const int kinds = logic.kindCount();
    const int start = randomBelow(kinds);
    const auto giveFourth = [&](int index) { return hand[index] == 3 && give(index); };
    if (randomBelow(5) >= kKongRoll && findRoundFrom(start, kinds, giveFourth))
        return;

    findRoundFrom(randomBelow(kinds), kinds,
                  [&](int index) { return (hand[index] == 1 || hand[index] == 2) && give(index); });
}

bool GoodCardPicker::choiceGoodCardHelp(int card, Wall& wall) {
    // A kind is recorded only once it has been moved, so a failed one may be tried again.
    if (std::ranges::count(helpedCards, card) > 0 || !wall.bringToTop(card))
        return false;
    helpedCards.push_back(card);
    return true;
}

} // namespace rules
