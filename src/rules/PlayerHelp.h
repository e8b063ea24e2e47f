#pragma once

#include "rules/PlayerData.h"
#include "rules/ServerLogic.h"
#include "rules/Wall.h"

namespace rules {

/// How readily a variant helps a player who is neither new, poor nor losing.
struct HelpThresholds {
    int luckyRoll = 69; ///< a roll of 0 to 99 that reaches this helps
    int lateDraw = 55;  ///< from this many draws on, every draw may be helped
};

/// Whether the player is still dealt opening pairs.
bool isNewcomer(const GameStat& stat);
/// Whether the player's coming draw may be arranged. Always takes one random number.
bool isCanDispatchGood(const GameStat& stat, std::int64_t coin, int dispatchCount, HelpThresholds thresholds);

/// Picks good tiles for the player in the course of one hand.
class GoodCardPicker {
public:
    /// On every other call, puts a tile that suits the hand on top of the wall.
    void choiceGoodCard(const ServerLogic& logic, const Counts& hand, Wall& wall);

private:
    bool choiceGoodCardHelp(int card, Wall& wall);

    Cards helpedCards; ///< no tile is given twice
    int helpCallCount = 0;
};

} // namespace rules
