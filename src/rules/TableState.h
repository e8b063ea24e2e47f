#pragma once

#include "rules/TileSet.h"
#include "rules/Wall.h"

namespace rules {

/// What lies at one seat, and what the seat may do.
struct SeatState {
    Counts hand{}; ///< the concealed tiles, a drawn one included
    std::vector<tagWeaveItem> weaveItems;
    Cards discards;        ///< oldest first; a tile claimed for a meld leaves the list, one claimed for a win stays
    int offeredAction = 0; ///< its claims in the open window, or its kong and win on its own turn
    int chosenAction = 0;  ///< its answer in the open window
    bool answered = false;
    bool firstRound = true;  ///< it has not discarded, and no pung or kong has passed over it
    bool passedWin = false;  ///< it let a win go, and may not win on a discard before its next turn
    CChiHuRight huRight = 0; ///< not empty once it has won
};

enum class GamePhase { Idle, Exchange, Play };

/// Everything about one hand, the hidden tiles too. It stays as it ended until the next hand is dealt.
struct TableState {
    GamePhase gamePhase = GamePhase::Idle;
    int bankerSeat = 0; ///< once a hand has ended, the banker of the next
    Wall wall;
    PerSeat<SeatState> seats;
    int magicIndicator = kNoCard;

    int dispatchCount = 0;      ///< draws so far; the banker's fourteenth tile is the first
    int sendCard = kNoCard;     ///< the tile that the seat on turn has drawn, if it has
    int currentSeat = kNoSeat;  ///< kNoSeat while a claim window is open
    int resumeSeat = kNoSeat;   ///< who draws if everyone passes
    int providerSeat = kNoSeat; ///< whose tile offerCard is
    int offerCard = kNoCard;    ///< the tile in play: just drawn, discarded or added to a pung

    int kongState = GangKind::None; ///< the kong declared on this turn, until the discard
    int kongPayer = kNoSeat;        ///< the provider of that kong's meld
};

} // namespace rules
