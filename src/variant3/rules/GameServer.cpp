/*
 * Runs the exchange on the table's side. Dealing clears the old choices and, if the rule is on,
 * opens the exchange phase; each accepted hand-in is stored, and the one that completes the table
 * triggers the swap. The tiles stay in their hands until then, so whatever changes a hand in
 * between must respect the stored choices.
 */
#include "variant3/rules/GameServer.h"

#include "rules/Random.h"
#include "variant3/rules/ExchangeTips.h"
#include "variant3/rules/GameBot.h"
#include "variant3/rules/ServerLogic.h"
#include "variant3/rules/WinRight.h"

#include <algorithm>

namespace game4 {
using namespace rules;
namespace {

constexpr TableTraits kTraits{
    .gameId = kGameId,
    .deadWall = 0,
    .help = {.luckyRoll = 56, .lateDraw = 36},
    .rights = {.tianHu = WinRight::TianHu,
               .diHu = WinRight::DiHu,
               .gangShangHua = WinRight::GangShangHua,
               .qiangGangHu = WinRight::QiangGangHu},
    .basicHand = WinRight::JiHu,
    .winsOnDiscard = true,
    .strayCodeClearsOffer = true,
    .kongFeederPaysWin = true,
    .horsesFromWall = false,
    .alwaysShufflesHorses = true,
};

/// A direction of the exchange, and how many seats further on the tiles go.
struct Passing {
    int direction;
    int turns;
};
// With four seats, three seats further on is one seat back, hence 3 for Previous.
constexpr auto kPassings = std::to_array<Passing>(
    {{ExchangeDirection::Next, 1}, {ExchangeDirection::Previous, 3}, {ExchangeDirection::Opposite, 2}});

} // namespace

GameServer::GameServer(TableListener& listener)
    : rules::GameServer(listener, kTraits, std::make_unique<ServerLogic>()) {
    setGameBot(std::make_unique<GameBot>(*this));
}

int GameServer::getWinValue(int seat, int /*winnerCount*/) const {
    return GetCardBeiNum(state.seats[seat].huRight);
}

void GameServer::finishDeal(CMD_S_GameStart& record) {
    // Without this, hasChosen would still report the choices of the last hand.
    exchangeChoice = {};
    record.huan3Zhang = getCustomRule().huan3Zhang;
    record.huan3TipCards = GetH3zTipCard(getLogic(), state.seats[kPlayerSeat].hand);
    if (record.huan3Zhang)
        state.gamePhase = GamePhase::Exchange;
}

// The tip sent with the deal names tiles of the hand just replaced, so it is worked out anew.
void GameServer::finishRedeal(CMD_S_ChangeAllCard& record) {
    if (getCustomRule().huan3Zhang)
        record.huan3TipCards = GetH3zTipCard(getLogic(), state.seats[kPlayerSeat].hand);
}

// A new hand might lack the tiles already handed in, and the swap would then take away tiles the
// seat does not hold.
bool GameServer::canRedeal() const {
    const bool tilesPromised = state.gamePhase == GamePhase::Exchange && hasChosen(kPlayerSeat);
    return !tilesPromised && rules::GameServer::canRedeal();
}

void GameServer::onUserH3zCard(int seat, const CMD_C_Huan3Zhang& request) {
    // Compares counts, not mere presence: a request naming the same tile twice fails if only one
    // is held.
    const auto isHeld = [&](int card) {
        return getLogic().IsValidCard(card) && heldCount(seat, card) >= std::ranges::count(request.cards, card);
    };
    // The seat is checked before the tiles, because isHeld looks into that seat's hand.
    if (state.gamePhase != GamePhase::Exchange || !isSeat(seat) || !std::ranges::all_of(request.cards, isHeld))
        return;

    exchangeChoice[seat] = request.cards;
    // The listener learns that a robot has chosen, but gets blanks in place of its tiles.
    listener.onUserH3zCard({.seat = seat, .cards = seat == kPlayerSeat ? request.cards : ExchangeCards{}});
    if (std::ranges::count(exchangeChoice, ExchangeCards{}) == 0)
        onH3zFinish();
}

void GameServer::onH3zFinish() {
    const Passing passing = kPassings[randomBelow(kPassings.size())];
    CMD_S_Huan3ZhangEnd record{.exchangeDirection = passing.direction};
    // Tiles move by the stored choices, so one just received is not passed on in the same round.
    // With 3 turns, seat 0 gives to seat 3 and seat 1 to seat 0.
    for (int giver = 0; giver < kSeatCount; ++giver) {
        const int receiver = nextSeat(giver, passing.turns);
        for (const int card : exchangeChoice[giver]) {
            --heldCount(giver, card);
            ++heldCount(receiver, card);
        }
        if (receiver == kPlayerSeat)
            record.receivedCards = exchangeChoice[giver];
    }

    // The banker may have given its drawn tile away.
    takeAsDrawn(state.bankerSeat, getHandCards(state.bankerSeat).back());
    record.handCards = getHandCards(kPlayerSeat);
    record.actionMask = state.seats[kPlayerSeat].offeredAction;
    // Set before the listener is told, so that calls it makes back already meet the Play phase.
    state.gamePhase = GamePhase::Play;
    listener.onH3zFinish(record);
}

} // namespace game4
