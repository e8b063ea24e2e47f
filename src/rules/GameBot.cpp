/*
 * Plays for the seats of a GameServer's table, driven by onTimer(). The first tick after a move
 * draws a deadline on the running clock, and the tick that reaches it reads the table and acts. A
 * seat that is due to discard throws the tile from chooseDiscard(); otherwise the seats with an
 * open offer answer it. All moves go through the server's request methods, which change the table.
 */
#include "rules/GameBot.h"

#include "rules/DiscardChoice.h"
#include "rules/GameServer.h"
#include "rules/Random.h"

#include <algorithm>

namespace rules {
namespace {

/// A random number of seconds in whole milliseconds. An empty range takes no random number.
float getRandTime(float min, float max) {
    // With 1.0 and 2.5 this draws from 1000 upwards over a span of 1500 milliseconds.
    const int from = static_cast<int>(min * 1000);
    const int to = static_cast<int>(max * 1000);
    return from < to ? static_cast<float>(from + randomBelow(to - from)) / 1000 : min;
}

} // namespace

void GameBot::onGameStart() {
    deadline.reset();
    elapsed = 0;
}

bool GameBot::onTimer(float dt) {
    elapsed += dt;
    if (!deadline)
        deadline = chooseDeadline();
    if (elapsed < *deadline)
        return false;
    // Cleared so that the next tick draws a new delay, fitted to the state that this move leaves.
    deadline.reset();
    act();
    return true;
}

// The result is a point on the clock, not a length of time. With the default settings the banker's
// first discard comes 6.5 + 1 = 7.5 seconds after the tick that draws it, and later ones after 1
// second.
float GameBot::chooseDeadline() const {
    const RobotConfig& config = server.getRobotConfig();
    const float extra = isFirstTurn() ? getOpeningDelay() : 0;
    return elapsed + (awaitsDiscard() ? getRandTime(extra + config.outTimeMin, extra + config.outTimeMax)
                                      : getRandTime(extra + config.actionTimeMin, extra + config.actionTimeMax));
}

float GameBot::getOpeningDelay() const {
    return server.getRobotConfig().startTime;
}

void GameBot::act() {
    const TableState& state = server.getState();
    if (awaitsDiscard()) {
        botAutoOutCard(state.currentSeat);
    } else if (isFirstTurn()) {
        botAutoAction(state.currentSeat, state.seats[state.currentSeat].offeredAction);
    } else {
        // An answer can begin the next turn, so a later seat may meet an offer that is new.
        for (int seat = 0; seat < kSeatCount; ++seat)
            if (const int mask = state.seats[seat].offeredAction)
                botAutoAction(seat, mask);
    }
}

// Any meld on the table ends the opening, even while the banker is still the current seat.
bool GameBot::isFirstTurn() const {
    const TableState& state = server.getState();
    return state.currentSeat == state.bankerSeat && state.dispatchCount <= 1 &&
           std::ranges::all_of(state.seats, [](const SeatState& seat) { return seat.weaveItems.empty(); });
}

bool GameBot::awaitsDiscard() const {
    const TableState& state = server.getState();
    // The check for kNoSeat must come first, because the seat is then used as an index.
    return state.currentSeat != kNoSeat && state.seats[state.currentSeat].offeredAction == 0;
}

// Claims are tried from the strongest down. A win that takesWin() declines falls through, so a
// mask of Hu and Peng then becomes a pung.
void GameBot::botAutoAction(int seat, int mask) {
    CMD_C_OperateCard request{.operateCard = server.getState().offerCard};
    if ((mask & ActionCode::Hu) && takesWin(seat))
        request.operateCode = ActionCode::Hu;
    else if (mask & ActionCode::Gang)
        request = {.operateCode = ActionCode::Gang, .operateCard = chooseKongCard(seat)};
    else if (mask & ActionCode::Peng)
        request.operateCode = ActionCode::Peng;
    else
        request.operateCode = chooseChow(seat, mask);
    server.onUserOperateCard(seat, request);
}

/// On its own turn a robot extends a pung with any tile that it holds, before it lays down a concealed four.
int GameBot::chooseKongCard(int seat) const {
    const TableState& state = server.getState();
    // Away from its own turn a seat can only claim the tile on offer, so its hand need not be
    // searched.
    if (seat != state.currentSeat)
        return state.offerCard;

    const ServerLogic& logic = server.getLogic();
    const SeatState& own = state.seats[seat];
    for (const tagWeaveItem& weave : own.weaveItems)
        if (weave.weaveKind == ActionCode::Peng && own.hand[logic.SwitchToCardIndex(weave.centerCard)] > 0)
            return weave.centerCard;
    // Reached when no pung can be extended; the first concealed four found is laid down, and
    // without one the offered tile is named.
    const Cards fours = logic.AnalyseGangCard(own.hand, {}, kNoCard);
    return fours.empty() ? state.offerCard : fours.front();
}

void GameBot::botAutoOutCard(int seat) {
    server.onUserOutCard(seat, {chooseDiscard(server.getLogic(), server.getState().seats[seat].hand)});
}

} // namespace rules
