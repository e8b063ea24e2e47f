/*
 * Puts the tile exchange between the deal and the first discard. While the controller reports an
 * exchange running, beginPlayStep starts the clock, the button panel and the picking of tiles, and
 * touches go on to the controller. The results come back as one record for a seat's hand-in and a
 * last one for the swap, which is animated on changeLayer before play may begin.
 */
#include "variant3/client/GameScene.h"

#include "app/MusicMgr.h"
#include "client/Layout.h"
#include "client/hud/GameUILayer.h"
#include "engine/flat/Sprite.h"
#include "table/MahChangeLayer.h"
#include "table/MahLayer.h"
#include "variant3/client/ExchangePanels.h"
#include "variant3/client/GameMgr.h"

using namespace engine;
using namespace rules;

namespace game4 {

bool GameScene::init(GameMgr& controller) {
    game = &controller;
    if (!client::GameScene::init(controller))
        return false;
    changeLayer = getMahLayer().add(create<MahChangeLayer>(static_cast<int>(kExchangeSize)));
    return true;
}

void GameScene::addDeskTitle() {
    auto namePlate = sprite(kTraits.asset("g4_name_label.png"));
    Placed(*namePlate).scaled(0.07f).anchored(anchor::kLeft);
    getMahLayer().addDeskNode(std::move(namePlate), {-24.5f, -21});
}

void GameScene::beginPlayStep() {
    if (exchangeEnding)
        return; // The exchange's own steps begin play, once its tiles have arrived.
    if (!game->isH3zRunning())
        return client::GameScene::beginPlayStep();
    getMahLayer().startClock(kLocalSeat, game->getTimeOutCard());
    showHuan3Zhuang();
    getMahLayer().startChangeMah(game->getH3zCards(), [this](const Cards& selected) { onH3zTouchCb(selected); });
}

void GameScene::showHuan3Zhuang() {
    // An earlier panel goes first, so a second call does not stack two of them.
    removeHuan3Zhuang();
    const auto panel = create<ExchangePanel>([this] { onBtnHuan3Zhang(); });
    exchangePanel = getUILayer().getRoot().add(panel, 1000).at(fit(512, 194));
}

void GameScene::removeHuan3Zhuang() {
    if (exchangePanel)
        exchangePanel->removeFromParent();
}

void GameScene::showHuanPaiZhong(int direction) {
    getUILayer().getRoot().add(exchangeBanner(direction), kTopmost).at(fit(512, 350));
}

void GameScene::onH3zTouchCb(const Cards& selected) {
    // The button follows the count: two tiles picked pass false, the third passes true. The
    // controller gets the choice at each touch, complete or not, so confirming needs no tiles of
    // its own.
    if (exchangePanel)
        exchangePanel->changeH3zButton(selected.size() == kExchangeSize);
    game->choiceH3zCard(selected);
}

void GameScene::onBtnHuan3Zhang() {
    removeHuan3Zhuang();
    game->confirmH3zCard();
}

void GameScene::onUserH3zCard(const CMD_S_Huan3Zhang& record) {
    // The robots hand in together, so one of them sounds for all.
    if (record.seat <= nextSeat(kLocalSeat))
        playSound("game_ndrop01");
    changeLayer->showChangeMah(record.seat);
    // A robot's record holds blank cards, since the server keeps its choice back.
    getMahLayer().delMahByChange(record.seat, {record.cards.begin(), record.cards.end()});
}

void GameScene::onH3zFinish(const CMD_S_Huan3ZhangEnd& record) {
    dropTingData(); // It describes the hand as it was dealt.
    removeHuan3Zhuang();
    showHuanPaiZhong(record.exchangeDirection);
    changeLayer->rotateAct(record.exchangeDirection);

    // Copied by value, because the step that uses it runs after this call has returned.
    const Cards received(record.receivedCards.begin(), record.receivedCards.end());
    // Set before the sequence starts, so a beginPlayStep call in the meantime returns at once.
    exchangeEnding = true;
    // The received tiles land after 1.08 s and play begins 0.3 s later, 1.38 s in all.
    changeLayer->run(sequence(after(1.08f, [this, received] { exchangeEndStep(received); }),
                              after(0.3f, [this] { beginPlayAfterExchangeStep(); })));
}

void GameScene::beginPlayAfterExchangeStep() {
    // Cleared first, or a beginPlayStep reached from the next call would stop at its guard.
    exchangeEnding = false;
    onUseChangeAllCardCb2();
}

void GameScene::exchangeEndStep(const Cards& received) {
    const GameBaseStatus& status = game->getStatus();
    getMahLayer().onChangeMahEnd(status.handCards, status.sendCard, status.bankerSeat, received);
}

} // namespace game4
