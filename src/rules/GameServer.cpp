// The course of a hand: the deal, the draw and the discard.
#include "rules/GameServer.h"

#include "rules/GameBot.h"
#include "rules/Random.h"

namespace rules {
namespace {

/// The tile after this one: 1 follows 9 in a suit, and the honours form one ring.
int successorOf(int card) {
    const int ranks = isHonour(card) ? kHonourKinds : kRanksPerSuit;
    // The remainder wraps the last rank back to the first: 9 % 9 + 1 is 1, while 3 % 9 + 1 is 4.
    return makeCard(suitOf(card), rankOf(card) % ranks + 1);
}

int rollDie() {
    return randomBelow(6) + 1;
}

} // namespace

// The plain driver receives a server that is still being built, so its constructor may keep the
// reference but must not call through it.
GameServer::GameServer(TableListener& listener, const TableTraits& traits, std::unique_ptr<ServerLogic> logic)
    : listener(listener), traits(traits), serverLogic(std::move(logic)), gameBot(std::make_unique<GameBot>(*this)) {}

// Defined here because the header only declares GameBot, and unique_ptr needs the complete type to
// delete it.
GameServer::~GameServer() = default;

// The bot must not be null, since update and onGameStart call it without a check.
void GameServer::setGameBot(std::unique_ptr<GameBot> bot) {
    gameBot = std::move(bot);
}

void GameServer::setBanker(int seat) {
    if (isSeat(seat))
        state.bankerSeat = seat;
}

bool GameServer::update(float dt) {
    return isRunning() && !robotStop && gameBot->onTimer(dt);
}

Cards GameServer::getHandCards(int seat) const {
    return serverLogic->SwitchToCardData(state.seats[seat].hand, serverLogic->GetMagicIndex());
}

void GameServer::onGameStart() {
    const int banker = state.bankerSeat;
    state = {.gamePhase = GamePhase::Play, .bankerSeat = banker};
    goodCards = {};
    robotStop = false;

    CMD_S_GameStart record{.bankerSeat = banker, .dice = {rollDie(), rollDie()}};
    deal();
    // Copied before the banker draws, so the banker's extra tile travels apart from the hand, in
    // sendCard.
    record.handCards = serverLogic->SwitchToCardData(state.seats[kPlayerSeat].hand);
    beginTurn(banker);
    // The wild tile must be settled before takeAsDrawn judges the banker's hand. A turned-up
    // indicator leaves the wall after the banker's draw and belongs to no hand.
    chooseMagicCard();
    takeAsDrawn(banker, state.sendCard);

    record.leftCardCount = state.wall.size();
    record.actionMask = state.seats[kPlayerSeat].offeredAction;
    record.sendCard = banker == kPlayerSeat ? state.sendCard : kNoCard;
    record.magicIndicator = state.magicIndicator;
    record.magicCard = serverLogic->GetMagicCard();
    finishDeal(record);

    gameBot->onGameStart();
    listener.onGameStart(record);
    sendTingData(banker);
}

void GameServer::deal() {
    state.wall = Wall(serverLogic->RandCardList());
    if (isNewcomer(listener.getLocalPlayer().statOf(traits.gameId)))
        state.wall.arrangeOpeningPairs();

    for (int seat = 0; seat < kSeatCount; ++seat)
        for (int tile = 0; tile < kHandSize; ++tile)
            drawInto(seat);
}

void GameServer::chooseMagicCard() {
    int card = kNoCard;
    switch (customRule.magicMode) {
    case MagicMode::TurnedUp:
        state.magicIndicator = state.wall.draw();
        card = successorOf(state.magicIndicator);
        break;
    case MagicMode::RedDragon: card = kRedDragon; break;
    case MagicMode::WhiteDragon: card = kWhiteDragon; break;
    default: break;
    }
    // A mode without a wild tile sets kNoIndex, which also drops the wild tile of the previous
    // hand, as the logic object outlives a hand.
    serverLogic->SetMagicIndex(card == kNoCard ? kNoIndex : serverLogic->SwitchToCardIndex(card));
    serverLogic->SetUserRule(customRule.siGuiHuPai);
}

void GameServer::dispatchCardData(int seat, bool afterKong) {
    // With a deadWall of 14, a wall of 15 still yields one tile and a wall of 14 ends the hand.
    // Having no provider makes onGameConclude skip the scoring.
    if (state.wall.size() <= traits.deadWall) {
        state.providerSeat = kNoSeat;
        onGameConclude();
        return;
    }

    const bool isPlayer = seat == kPlayerSeat;
    // The help works on the wall, so it has to come before beginTurn takes the top tile.
    if (isPlayer)
        helpPlayerDraw();
    beginTurn(seat);
    // calGangScore pays currentSeat, which beginTurn has just set. A kong that finds no
    // replacement tile has returned above and goes unpaid.
    if (afterKong)
        calGangScore();

    const int card = state.sendCard;
    const int offer = winOffer(seat, card) | kongOffer(seat, card);
    state.seats[seat].offeredAction = offer;
    listener.onUserSendCard({.card = isPlayer ? card : kNoCard,
                             .actionMask = isPlayer ? offer : 0,
                             .currentSeat = seat,
                             .fromTail = afterKong});
    sendTingData(seat);
}

/// Gives the seat the turn and the top tile of the wall.
void GameServer::beginTurn(int seat) {
    state.sendCard = state.offerCard = drawInto(seat);
    // Scoring takes a winner who is also the provider as self-drawn.
    state.currentSeat = state.providerSeat = seat;
    state.seats[seat].passedWin = false;
    ++state.dispatchCount;
}

int GameServer::drawInto(int seat) {
    const int card = state.wall.draw();
    ++heldCount(seat, card);
    return card;
}

void GameServer::takeAsDrawn(int seat, int card) {
    state.sendCard = card;
    state.seats[seat].offeredAction = winOffer(seat, card) | kongOffer(seat, kNoCard);
}

/// The rights of a self-drawn win on a tile of the seat's hand; none if it does not hold that tile.
CChiHuRight GameServer::selfDrawnRights(int seat, int card) const {
    Counts rest = state.seats[seat].hand;
    // The analysis wants the hand without the winning tile, so one copy is taken from the local
    // counts: 1 becomes 0 and goes on, 0 becomes -1 and gives no rights.
    if (card == kNoCard || --rest[serverLogic->SwitchToCardIndex(card)] < 0)
        return 0;
    return serverLogic->AnalyseChiHuCard(rest, state.seats[seat].weaveItems, card);
}

int GameServer::winOffer(int seat, int drawnCard) const {
    return selfDrawnRights(seat, drawnCard) != 0 ? ActionCode::Hu : 0;
}

/// A kong needs a replacement tile, so an empty wall offers none.
int GameServer::kongOffer(int seat, int drawnCard) const {
    const SeatState& own = state.seats[seat];
    const bool may = !state.wall.empty() && !serverLogic->AnalyseGangCard(own.hand, own.weaveItems, drawnCard).empty();
    return may ? ActionCode::Gang : 0;
}

void GameServer::onUserOutCard(int seat, const CMD_C_OutCard& request) {
    const int card = request.card;
    // The count is checked last because heldCount needs a valid tile.
    if (!isOnTurn(seat) || !serverLogic->IsValidCard(card) || serverLogic->IsMagicCard(card) ||
        heldCount(seat, card) == 0)
        return;

    SeatState& own = state.seats[seat];
    --heldCount(seat, card);
    own.discards.push_back(card);
    own.passedWin = own.firstRound = false;
    own.offeredAction = 0;
    state.sendCard = kNoCard;
    listener.onUserOutCard({.outSeat = seat, .outCard = card});

    state.providerSeat = seat;
    state.offerCard = card;
    // The turn moves on before the claims are examined, because estimateUserRespond saves
    // currentSeat as the seat that draws if everybody passes.
    state.currentSeat = nextSeat(seat);
    // The kong's traces last until this discard, so a win on the replacement tile still sees them
    // and a win on the discard does not.
    state.kongState = GangKind::None;
    state.kongPayer = kNoSeat;
    if (!estimateUserRespond(seat, card, Offer::Discard))
        dispatchCardData(nextSeat(seat), false);
}

// While a claim window is open currentSeat is kNoSeat, so this is false for every seat.
bool GameServer::isOnTurn(int seat) const {
    return state.gamePhase == GamePhase::Play && isSeat(seat) && seat == state.currentSeat;
}

} // namespace rules
