/*
 * Runs the client's side of the exchange of three tiles. The start record opens it and suggests
 * tiles, the player's choice replaces them and goes to the server once complete, and the end
 * record closes it with the new hand. While it runs, whyNoChange gives the exchange as its reason.
 */
#include "variant3/client/GameMgr.h"

#include "client/Tips.h"
#include "variant3/client/GameScene.h"

using namespace rules;

namespace game4 {

void GameMgr::choiceH3zCard(const Cards& cards) {
    if (cards.size() <= kExchangeSize)
        h3zCards = cards;
}

void GameMgr::confirmH3zCard() {
    if (h3zCards.size() == kExchangeSize)
        gameServer->onUserH3zCard(kLocalSeat, {{h3zCards[0], h3zCards[1], h3zCards[2]}});
}

bool GameMgr::isLimitChangeCard(int card, bool /*danFang*/) const {
    // This is more than a query: asking about a wild tile also shows the tip.
    if (isMammon(card))
        showTip("g4_guipainochange");
    return isMammon(card);
}

void GameMgr::onGameStart(const CMD_S_GameStart& record) {
    // The flag has to be set before suggest, which reads it, and both come before the shared
    // handler, so that this already finds the new state.
    h3zRunning = record.huan3Zhang;
    suggest(record.huan3TipCards);
    client::GameMgr::onGameStart(record);
}

void GameMgr::onChangeAllCard(const CMD_S_ChangeAllCard& record) {
    if (h3zRunning)
        suggest(record.huan3TipCards);
    client::GameMgr::onChangeAllCard(record);
}

void GameMgr::onUserH3zCard(const CMD_S_Huan3Zhang& record) {
    scene().onUserH3zCard(record);
}

void GameMgr::onH3zFinish(const CMD_S_Huan3ZhangEnd& record) {
    h3zRunning = false;
    status.actionMask = record.actionMask;
    Cards& hand = status.handCards[kLocalSeat];
    hand = record.handCards;
    // A hand of 14 includes the tile just drawn, which comes last. It is kept apart in sendCard,
    // leaving 13 in the hand. The scene is told after that, when the status is complete.
    if (hand.size() > kHandSize) {
        status.sendCard = hand.back();
        hand.pop_back();
    }
    scene().onH3zFinish(record);
}

engine::Ref<client::GameScene> GameMgr::createGameScene() {
    return engine::create<GameScene>(*this);
}

std::string_view GameMgr::whyNoChange() const {
    return h3zRunning ? "g4_huanpainouse" : client::GameMgr::whyNoChange();
}

GameScene& GameMgr::scene() const {
    // The cast relies on createGameScene, which makes this variant's own scene.
    return static_cast<GameScene&>(getGameScene());
}

void GameMgr::suggest(const std::optional<ExchangeCards>& cards) {
    // Without a running exchange or a suggestion the choice is emptied, so no tiles of an earlier
    // hand remain in it.
    h3zCards = h3zRunning && cards ? Cards(cards->begin(), cards->end()) : Cards{};
}

} // namespace game4
