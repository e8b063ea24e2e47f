// What the table does for the player alone: helped draws, hints and props.
#include "rules/GameServer.h"

#include "rules/Random.h"

#include <algorithm>

namespace rules {

void GameServer::helpPlayerDraw() {
    const PlayerData& player = listener.getLocalPlayer();
    // This runs before beginTurn, so dispatchCount does not yet include the coming draw.
    if (isCanDispatchGood(player.statOf(traits.gameId), player.coin, state.dispatchCount, traits.help))
        goodCards.choiceGoodCard(*serverLogic, state.seats[kPlayerSeat].hand, state.wall);
}

void GameServer::sendTingData(int seat) {
    const SeatState& own = state.seats[seat];
    if (seat != kPlayerSeat || !serverLogic->AnalyseTingCard(own.hand, own.weaveItems))
        return;

    CMD_S_TING_DATA record{serverLogic->GetTingDataEx(own.hand, own.weaveItems)};
    const Counts unseen = getRemainingCount(seat);
    // remain runs parallel to huCard, so the count at each position belongs to the tile at the
    // same position.
    for (TingOption& option : record.options)
        for (const int card : option.huCard)
            option.remain.push_back(unseen[serverLogic->SwitchToCardIndex(card)]);
    if (!record.options.empty())
        listener.onTingData(record);
}

/// The tiles that a seat cannot see: the whole wall and the other hands.
Counts GameServer::getRemainingCount(int viewer) const {
    // Melds, discards and a turned-up indicator lie open and are left out. One copy in the wall
    // and two in other hands give 3, even if the one lies in the dead wall.
    Counts unseen = serverLogic->SwitchToCardIndex(state.wall.getCards());
    for (int turns = 1; turns < kSeatCount; ++turns)
        std::ranges::transform(unseen, state.seats[nextSeat(viewer, turns)].hand, unseen.begin(), std::plus());
    return unseen;
}

void GameServer::getGangList(Cards& list) const {
    const SeatState& own = state.seats[kPlayerSeat];
    // Cleared before the checks, so a caller never keeps an old list when no kong is offered.
    list.clear();
    if (state.currentSeat != kPlayerSeat || !(own.offeredAction & ActionCode::Gang))
        return;

    list = serverLogic->AnalyseGangCard(own.hand, own.weaveItems, state.sendCard);
    // A single copy in hand marks an added kong, since a concealed one holds all four. The stable
    // partition keeps the order within both groups.
    std::stable_partition(list.begin(), list.end(),
                          [&](int card) { return own.hand[serverLogic->SwitchToCardIndex(card)] == 1; });
}

void GameServer::lookOtherCard(std::vector<Cards>& lists) const {
    if (!isRunning())
        return;
    lists.clear();
    for (int seat = kPlayerSeat + 1; seat < kSeatCount; ++seat)
        lists.push_back(serverLogic->SwitchToCardData(state.seats[seat].hand));
}

void GameServer::changeOneCard(int seat, int oldCard, int newCard) {
    // A pending offer has to be answered or passed before a tile can be traded.
    if (seat != kPlayerSeat || !isOnTurn(seat) || state.seats[seat].offeredAction != 0)
        return;
    if (!serverLogic->IsValidCard(oldCard) || !serverLogic->IsValidCard(newCard) || heldCount(seat, oldCard) == 0)
        return;
    if (!state.wall.trade(oldCard, newCard)) {
        // A default record reports the failure; the hand is unchanged.
        listener.onChangeOneCard({});
        return;
    }

    --heldCount(seat, oldCard);
    ++heldCount(seat, newCard);
    // After a claimed meld there is no provider. Naming the seat lets a win on the new tile be
    // scored, and as self-drawn.
    state.providerSeat = seat;
    takeAsDrawn(seat, newCard);
    listener.onChangeOneCard({.success = true,
                              .actionMask = state.seats[seat].offeredAction,
                              .handCards = getHandCards(seat),
                              .newCard = newCard});
    sendTingData(seat);
}

bool GameServer::canRedeal() const {
    // A claimed discard leaves the discard list and reappears in a meld, so both lists must be
    // empty.
    const auto untouched = [](const SeatState& seat) { return seat.discards.empty() && seat.weaveItems.empty(); };
    return isRunning() && std::ranges::all_of(state.seats, untouched);
}

void GameServer::changeAllCard(int seat) {
    if (seat != kPlayerSeat || !canRedeal())
        return;

    SeatState& own = state.seats[seat];
    const Cards returned = serverLogic->SwitchToCardData(own.hand);
    // Emptied before the tiles go back, so that no tile is counted in both the hand and the wall.
    own.hand = {};
    state.wall.shuffleIn(returned);

    // Eight to ten tiles come as they lie; the others are picked to suit them.
    const int plainDraws = 8 + randomBelow(3);
    int lastCard = kNoCard;
    // Draws as many tiles as were returned. With 13 returned and plainDraws at 8, the first 8 come
    // as they lie and the last 5 are picked.
    for (int drawn = 0; drawn < std::ssize(returned); ++drawn) {
        if (drawn >= plainDraws)
            GoodCardPicker().choiceGoodCard(*serverLogic, own.hand, state.wall);
        lastCard = drawInto(seat);
    }

    const bool isBanker = seat == state.bankerSeat;
    // Before the first discard only the banker holds a drawn tile, so only there does the last
    // tile take that role. The record below reads the offer that this sets.
    if (isBanker)
        takeAsDrawn(seat, lastCard);
    CMD_S_ChangeAllCard record{
        .actionMask = own.offeredAction, .handCards = getHandCards(seat), .sendCard = isBanker ? lastCard : kNoCard};
    finishRedeal(record);
    listener.onChangeAllCard(record);
    if (isBanker)
        sendTingData(seat);
}

} // namespace rules
