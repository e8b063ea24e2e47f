// Who may act on a tile, and whose answer counts: the claim window, and the kong and the win on a seat's own turn.
#include "rules/GameServer.h"

#include <algorithm>
#include <bit>

namespace rules {
namespace {

/// What a seat has answered or, until then, the best that it may answer.
int pendingAction(const SeatState& seat) {
    return seat.answered ? seat.chosenAction : seat.offeredAction;
}

tagWeaveItem makeWeave(int code, int card, int gangKind, int providerSeat) {
    auto cards = GetWeaveCard(code, card);
    const auto claimed = std::ranges::find(cards, card);
    // Moves the claimed tile to the front and keeps the others in order: 3 4 5 with the 4 claimed
    // becomes 4 3 5. The tile must be among the cards, or claimed + 1 would run past the end.
    std::rotate(cards.begin(), claimed, claimed + 1);
    return {.weaveKind = code, .centerCard = card, .gangKind = gangKind, .providerSeat = providerSeat, .cards = cards};
}

CMD_S_OperateResult resultOf(int seat, const tagWeaveItem& weave) {
    return {.operateSeat = seat,
            .providerSeat = weave.providerSeat,
            .operateCode = weave.weaveKind,
            .operateCard = weave.centerCard,
            .gangKind = weave.gangKind};
}

} // namespace

void GameServer::onUserOperateCard(int seat, const CMD_C_OperateCard& request) {
    // A seat on turn acts freely. Otherwise an answer counts only while currentSeat is kNoSeat,
    // the mark of an open claim window.
    if (isOnTurn(seat))
        answerOwnTurn(seat, request);
    else if (state.gamePhase == GamePhase::Play && isSeat(seat) && state.currentSeat == kNoSeat)
        answerClaim(seat, request.operateCode);
}

/// Offers a tile to the other seats; true if any may claim it, which opens the window.
bool GameServer::estimateUserRespond(int provider, int card, Offer offer) {
    clearOffers();
    bool anyOffer = false;
    // Starting at 1 leaves out the provider, whose own offer stays cleared.
    for (int turns = 1; turns < kSeatCount; ++turns) {
        const int seat = nextSeat(provider, turns);
        SeatState& other = state.seats[seat];
        if (offer == Offer::Discard)
            other.offeredAction = claimsOnDiscard(seat, provider, card);
        else if (serverLogic->AnalyseChiHuCard(other.hand, other.weaveItems, card) != 0)
            other.offeredAction = ActionCode::Hu;
        anyOffer = anyOffer || other.offeredAction != 0;
    }
    if (!anyOffer)
        return false;

    // After a discard this is the seat next to the discarder, after an added kong the owner of the
    // kong. It draws if nobody claims the tile.
    state.resumeSeat = state.currentSeat;
    state.currentSeat = kNoSeat;
    state.providerSeat = provider;
    state.offerCard = card;
    // Comes last because the notice reads the offerCard and providerSeat set above.
    sendOperateNotify();
    return true;
}

int GameServer::claimsOnDiscard(int seat, int provider, int card) const {
    const SeatState& own = state.seats[seat];
    int claims = serverLogic->EstimatePengCard(own.hand, card);
    // A kong needs a replacement tile, so none is offered once the wall is empty.
    if (!state.wall.empty())
        claims |= serverLogic->EstimateGangCard(own.hand, card);
    // Only the seat next in turn may make a chow.
    if (seat == nextSeat(provider))
        claims |= serverLogic->EstimateEatCard(own.hand, card);
    if (traits.winsOnDiscard && !own.passedWin) {
        const CChiHuRight rights = serverLogic->AnalyseChiHuCard(own.hand, own.weaveItems, card);
        // The option matters only when the rights are exactly basicHand. If that were bit 1,
        // rights of 1 would need the option, while 1 | 4 would win without it.
        if (rights != 0 && (customRule.jiHuDianPao || rights != traits.basicHand))
            claims |= ActionCode::Hu;
    }
    return claims;
}

void GameServer::sendOperateNotify() {
    if (const int offer = state.seats[kPlayerSeat].offeredAction)
        listener.onOperateNotify(
            {.actionMask = offer, .actionCard = state.offerCard, .providerSeat = state.providerSeat});
}

// passedWin is left alone, since it has to outlast the claim window.
void GameServer::clearOffers() {
    for (SeatState& seat : state.seats) {
        seat.offeredAction = seat.chosenAction = 0;
        seat.answered = false;
    }
}

void GameServer::answerClaim(int seat, int code) {
    SeatState& own = state.seats[seat];
    const bool passes = code == ActionCode::Pass;
    // An answer must name one offered action; a code that combines two bits is refused even if
    // both were offered.
    const bool offered = std::has_single_bit(static_cast<unsigned>(code)) && (own.offeredAction & code) != 0;
    if (own.answered || own.offeredAction == 0 || !(passes || offered))
        return;

    own.answered = true;
    own.chosenAction = code;
    // Refusing a win bars the seat from winning on discards until it next draws or discards.
    // Choosing a different claim instead of the win does not set this.
    if (passes && (own.offeredAction & ActionCode::Hu))
        own.passedWin = true;

    // Among equals the seat that has just answered comes first, then the lowest.
    const auto rankAt = [this](int at) { return GetUserActionRank(pendingAction(state.seats[at])); };
    int best = seat;
    for (int other = 0; other < kSeatCount; ++other)
        if (rankAt(other) > rankAt(best))
            best = other;
    // The best action still belongs to a seat that has not answered, so the window stays open. If
    // that seat then passes, its rank drops and the earlier answer of another seat can prevail.
    if (!state.seats[best].answered)
        return;

    const int action = state.seats[best].chosenAction;
    if (action == ActionCode::Hu) {
        settleWin();
    } else if (action == ActionCode::Pass) {
        clearOffers();
        // A discard resets kongState, so one still set here means that nobody robbed an added kong
        // and its owner now draws the replacement tile.
        dispatchCardData(state.resumeSeat, state.kongState != GangKind::None);
    } else {
        makeClaimedMeld(best, action);
    }
}

/// Ends the hand on the tile in play, unless a seat whose win would count has yet to answer.
void GameServer::settleWin() {
    const bool severalMayWin = traits.winsOnDiscard && customRule.yiPaoDuoXiang;
    std::vector<SeatState*> winners;
    // Without shared wins the first claimant in turn order takes all. Say seat 0 discards and
    // seats 1 and 3 may win: if 3 answers first, the loop stops at 1 and waits; if 1 then passes,
    // 3 wins.
    for (int turns = 0; turns < kSeatCount && (severalMayWin || winners.empty()); ++turns) {
        SeatState& seat = state.seats[nextSeat(state.resumeSeat, turns)];
        if (!(pendingAction(seat) & ActionCode::Hu))
            continue;
        if (!seat.answered)
            return;
        winners.push_back(&seat);
    }

    // The winning tile is passed separately and is not added to the hand, which matches what
    // declareWin leaves behind.
    for (SeatState* winner : winners)
        winner->huRight = serverLogic->AnalyseChiHuCard(winner->hand, winner->weaveItems, state.offerCard);
    state.sendCard = kNoCard;
    onGameConclude();
}

void GameServer::makeClaimedMeld(int seat, int code) {
    const bool isKong = code == ActionCode::Gang;
    const tagWeaveItem weave =
        makeWeave(code, state.offerCard, isKong ? GangKind::Exposed : GangKind::None, state.providerSeat);
    SeatState& own = state.seats[seat];
    own.weaveItems.push_back(weave);
    // Only a discard can be claimed for a meld, and onUserOutCard put it last in the provider's
    // list.
    state.seats[weave.providerSeat].discards.pop_back();
    // The first card is the claimed one, so a kong takes three tiles from the hand and a pung or
    // chow takes two.
    for (const int card : std::span(weave.cards).subspan(1, isKong ? 3 : 2))
        --heldCount(seat, card);

    // A pung or kong ends the first round for the seats after the banker up to the claimer. With
    // banker 0 and claimer 2, seats 2 and 1 lose it while 3 keeps it.
    if (code & ActionCode::PengOrGang)
        for (int turns = seatDistance(state.bankerSeat, seat); turns > 0; --turns)
            state.seats[nextSeat(state.bankerSeat, turns)].firstRound = false;
    clearOffers();

    if (isKong) {
        announceKong(seat, weave);
        dispatchCardData(seat, true);
        return;
    }

    // The claimer has drawn nothing. sendCard has been kNoCard since the discard, so declareWin
    // finds no rights on this turn unless changeOneCard brings in a new tile.
    state.offerCard = kNoCard;
    state.providerSeat = kNoSeat;
    own.offeredAction = kongOffer(seat, kNoCard);
    sendTingData(seat);
    CMD_S_OperateResult record = resultOf(seat, weave);
    record.actionMask = seat == kPlayerSeat ? own.offeredAction : 0;
    listener.onUserOperateCard(record);
    // Set after the listener has been told, so until then isOnTurn is false for every seat.
    state.currentSeat = seat;
}

/// A kong or a win is judged by the hand, not by the offer. One that the hand does not back costs the seat its offer.
void GameServer::answerOwnTurn(int seat, const CMD_C_OperateCard& request) {
    SeatState& own = state.seats[seat];
    const int card = request.operateCard;
    switch (request.operateCode) {
    case ActionCode::Hu: declareWin(seat); break;
    case ActionCode::Pass:
        own.offeredAction = 0;
        if (serverLogic->GetDiscardableCount(own.hand) == 0) // it has no way to go on
            declareWin(seat);
        break;
    case ActionCode::Gang:
        if (serverLogic->IsValidCard(card) && !serverLogic->IsMagicCard(card))
            declareKong(seat, card);
        break;
    default:
        if (traits.strayCodeClearsOffer && serverLogic->IsValidCard(card))
            own.offeredAction = 0;
    }
}

void GameServer::declareWin(int seat) {
    SeatState& own = state.seats[seat];
    own.offeredAction = 0;
    own.huRight = selfDrawnRights(seat, state.sendCard);
    if (own.huRight == 0)
        return;
    --heldCount(seat, state.sendCard);
    // changeOneCard renews sendCard but not offerCard, and the scoring reads the winning tile from
    // offerCard.
    state.offerCard = state.sendCard;
    onGameConclude();
}

void GameServer::declareKong(int seat, int card) {
    SeatState& own = state.seats[seat];
    own.offeredAction = 0;
    int& held = heldCount(seat, card);
    const auto pung = std::ranges::find_if(own.weaveItems, [card](const tagWeaveItem& weave) {
        return weave.weaveKind == ActionCode::Peng && weave.centerCard == card;
    });

    // Four in hand make a concealed kong, which opens no claim window and draws at once.
    if (held == kCopiesPerKind) {
        held = 0;
        announceKong(seat, own.weaveItems.emplace_back(makeWeave(ActionCode::Gang, card, GangKind::Concealed, seat)));
        dispatchCardData(seat, true);
    } else if (held == 1 && pung != own.weaveItems.end()) {
        held = 0;
        *pung = makeWeave(ActionCode::Gang, card, GangKind::Add, pung->providerSeat);
        // The new meld keeps the pung's provider, so kongPayer names the seat that fed the pung.
        // kongState must be set before the window opens, as a robbed kong is recognised by it.
        announceKong(seat, *pung);
        if (!estimateUserRespond(seat, card, Offer::AddedKong))
            dispatchCardData(seat, true);
    }
}

/// The kong is paid later, with its replacement tile.
void GameServer::announceKong(int seat, const tagWeaveItem& kong) {
    state.kongState = kong.gangKind;
    state.kongPayer = kong.providerSeat;
    listener.onUserOperateCard(resultOf(seat, kong));
}

} // namespace rules
