/*
 * Turns the events of a hand into what the table shows: tiles and clocks on mahLayer, offers on
 * buttonLayer, the rest on uiLayer. Delayed steps run on actionRunner, a node of its own, so that
 * the end of a hand can cancel them with one call. A hand goes from onGameStart through
 * beginPlayStep, which opens the tiles to touch, to onGameConclude, which closes them again.
 * Between events, openRows keeps the hands still to be closed up after a discard, and
 * pendingTingData the hints still to be shown.
 */
#include "client/scene/GameScene.h"

#include "app/AssetPaths.h"
#include "app/Language.h"
#include "app/MusicMgr.h"
#include "client/GameMgr.h"
#include "client/HandMirror.h"
#include "client/hud/GameUILayer.h"
#include "engine/flat/BitmapLabel.h"
#include "table/ButtonLayer.h"
#include "table/MahLayer.h"
#include "table/Rehearsal.h"

#include <cstdlib>

using namespace engine;
using namespace rules;

namespace client {
namespace {

constexpr int kButtonsZ = 10;
constexpr int kDisplayZ = 1000;
constexpr int kThrowStyles = 4;

Ref<BitmapLabel> deskLabel(std::string_view text, std::string_view font, float scale) {
    auto writing = bitmapLabel(text, font);
    Placed(*writing).scaled(scale).anchored(anchor::kLeft);
    return writing;
}

/// A concealed kong lies face down, but for one tile of the player's own.
Cards shownMeldCards(const CMD_S_OperateResult& record) {
    if (record.gangKind != GangKind::Concealed)
        return mirror::meldCards(record);
    // Another seat's concealed kong is passed on as four kNoCard, so its tile is not given away.
    return {kNoCard, record.operateSeat == kLocalSeat ? record.operateCard : kNoCard, kNoCard, kNoCard};
}

} // namespace

bool GameScene::init(GameMgr& controller) {
    game = &controller;
    setName("GameScene");
    actionRunner = add(create<Node>());
    mahLayer = add(create<MahLayer>());
    addDeskTitle();
    addDeskStake();
    uiLayer = add(create<GameUILayer>(*game), kDisplayZ);
    buttonLayer = add(create<ButtonLayer>(), kButtonsZ);
    add(create<Rehearsal>(game->getVariant().tiles));
    // Takes references to both layers, so they must have been created before.
    opening.emplace(*game, *mahLayer, *uiLayer);
    MusicMgr::getInstance().playBackgroundMusic(kTableMusic, true);
    return true;
}

void GameScene::addDeskTitle() {
    const VariantTraits& variant = game->getVariant();
    mahLayer->addDeskLable(deskLabel(tr(variant.variantName), variant.asset("wz.fnt"), 0.1f), {-25.5f, -21});
}

void GameScene::addDeskStake() {
    const std::string text = tr("difeng") + std::to_string(game->getCustomRule().cellScore());
    mahLayer->addDeskLable(deskLabel(text, game->getVariant().asset("wz1.fnt"), 0.072f), {-24.5f, -16.5f});
}

void GameScene::onGameStart() {
    uiLayer->resetUI();
    mahLayer->resetUI();
    // While this is false, onTingData only stores the hints that arrive; beginPlayStep shows them
    // once the opening is over.
    playBegun = false;
    openRows = {};
    dropTingData();
    mahLayer->setCanTouchMah(false);

    const int banker = game->getLocalBackerSeat();
    mahLayer->setEast(banker);
    uiLayer->setBanker(banker);
    uiLayer->refreshLianZhuang();
    actionRunner->run(sequence(opening->timeline(), after(0.5f, [this] { beginPlayStep(); })));
}

void GameScene::beginPlayStep() {
    playBegun = true;
    mahLayer->setCanTouchMah(true);
    // Must come before the list is cleared, as the step reads it.
    showTingTipStep();
    pendingTingData.clear();
    showOwnTurnOffer();
    startTurnClocks(game->getLocalBackerSeat());
}

void GameScene::onUserSendCard(const CMD_S_SendCard& record) {
    const int seat = record.currentSeat;
    // The seat may draw before its last throw has played out; its row is then closed up here,
    // ahead of the new tile.
    arrangeAfterDiscardStep(seat);
    dropTingData();
    buttonLayer->clearAll();
    startTurnClocks(seat);

    // Only the player's own draw can be special: when it offers a win, or when isMammon holds for
    // the tile. Other seats' draws look plain whatever they are.
    const bool lucky = seat == kLocalSeat && ((record.actionMask & ActionCode::Hu) || game->isMammon(record.card));
    mahLayer->takeOneMah(seat, record.card, record.fromTail ? MahLayer::WallEnd::Back : MahLayer::WallEnd::Front,
                         lucky ? DrawStyle::Special : DrawStyle::Plain);
    if (seat == kLocalSeat)
        buttonLayer->showButtonByCode(record.actionMask, lucky, kNoCard);
    uiLayer->refreshLeftMahNum(true);
}

void GameScene::onUserOutCard(const CMD_S_OutCard& record) {
    const int seat = record.outSeat;
    dropTingData();
    stopClocks();
    // The remainder plus 1 gives a throw style from 1 to 4.
    const float throwSeconds = mahLayer->onUserOutCard(seat, record.outCard, std::rand() % kThrowStyles + 1);

    // The number ties the delayed step to this discard. If the seat's discard 7 has been followed
    // by its discard 9 when the step for 7 fires, the numbers differ and the newer row is left
    // alone; if the row is already closed, the slot is empty.
    openRows[seat] = OpenRow{game->getStatus().handCards[seat], ++discardCount};
    actionRunner->run(after(throwSeconds, [this, seat, number = discardCount] {
        if (openRows[seat] && openRows[seat]->discardNumber == number)
            arrangeAfterDiscardStep(seat);
    }));
}

void GameScene::arrangeAfterDiscardStep(int seat) {
    // Taking the row also empties the slot, so a row is closed up once, by the next event or by
    // the delayed step, whichever comes first.
    if (const auto row = std::exchange(openRows[seat], std::nullopt))
        mahLayer->takeOutCardArrange(seat, row->cards);
}

void GameScene::onOperateNotify(const CMD_S_OperateNotify& record) {
    mahLayer->startPersonalClock(game->getTimeOperateCard());
    buttonLayer->showButtonByCode(record.actionMask, false, record.actionCard);
}

void GameScene::onUserOperateCard(const CMD_S_OperateResult& record) {
    const int seat = record.operateSeat;
    const bool isKong = record.operateCode == ActionCode::Gang;
    arrangeAfterDiscardStep(seat);
    buttonLayer->clearAll();
    uiLayer->showOperateAction(seat, record.operateCode);
    startTurnClocks(seat);
    if (seat == kLocalSeat) {
        game->fellMah(kNoCard);
        // A further kong is offered after a chow or a pung when the mask holds Gang and nothing
        // else.
        if (!isKong && record.actionMask == ActionCode::Gang)
            buttonLayer->showButtonByCode(ActionCode::Gang, true, kNoCard);
    }

    mahLayer->addComboMah(seat, record.operateCode, record.providerSeat, shownMeldCards(record), record.gangKind);
    mahLayer->takeOperateArrange(seat, game->getStatus().handCards[seat]);
    // The waiting hints stay: those for the hand after a chow or a pung arrive before the meld does.
    mahLayer->hideTingTip();
    // A claimed tile leaves the provider's discards. Among kongs only an exposed one claims a
    // discard, so the other kinds remove nothing.
    if (!isKong || record.gangKind == GangKind::Exposed)
        mahLayer->delOutCard(record.providerSeat, record.operateCard);
}

void GameScene::onGangResult(const CMD_S_GangResult& record) {
    // The scores are copied into the closure, because the record is only a reference and may be
    // gone 1.5 s later.
    actionRunner->run(after(1.5f, [this, scores = record.gangScore] { gangScoreStep(scores); }));
}

void GameScene::gangScoreStep(const Scores& scores) {
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (scores[seat] != 0)
            uiLayer->showScoreAni(seat, scores[seat]);
    uiLayer->refreshPlayerCoin();
    playSound("roulette_tally");
}

void GameScene::onTingData(std::vector<TingItem> items) {
    // The delayed step reads this member when it fires, not now. A newer list that arrives within
    // the half second is therefore the one shown, and hints dropped in the meantime do not come
    // back.
    pendingTingData = std::move(items);
    if (playBegun)
        actionRunner->run(after(0.5f, [this] { showTingTipStep(); }));
}

void GameScene::showTingTipStep() {
    mahLayer->showTingTip(pendingTingData);
}

void GameScene::dropTingData() {
    pendingTingData.clear();
    mahLayer->hideTingTip();
}

void GameScene::onChangeOneCard() {
    const GameBaseStatus& status = game->getStatus();
    // The open row and the hints belong to the hand before the change, so they go first. The offer
    // and the tiles are then read from the status, which must already hold the changed hand.
    arrangeAfterDiscardStep(kLocalSeat);
    dropTingData();
    usePropChangeOneCard();
    showOwnTurnOffer();
    mahLayer->takeChangeOneCardArrange(status.handCards[kLocalSeat], status.sendCard);
}

void GameScene::usePropChangeOneCard() {
    // The dialog in which the tile was chosen is a child of the prop layer and closes with it.
    uiLayer->removePropLayer();
}

void GameScene::onChangeAllCard() {
    dropTingData();
    opening->showDealtHand(DrawStyle::Plain);
    // There is no opening timeline here: once the new hand has been shown for the variant's time,
    // play begins as it does after a normal deal.
    actionRunner->run(after(game->getVariant().redealSeconds, [this] { beginPlayStep(); }));
}

void GameScene::onUseChangeAllCardCb1() {
    // The buttons offer actions for the old hand, so they go before the game changes it.
    buttonLayer->clearAll();
    game->changeAllCard();
}

void GameScene::onUseChangeAllCardCb2() {
    // The robots are released first; beginPlayStep then allows touch and starts the clocks afresh.
    game->setRobotStop(false);
    beginPlayStep();
}

void GameScene::onGameConclude(const CMD_S_GameConclude& record) {
    // Must come first. A step still waiting, such as beginPlayStep, would otherwise open the
    // finished hand to touch again; and placed after the run below, the call would stop the ending
    // too.
    actionRunner->stopAllActions();
    uiLayer->showLookProp(false);
    dropTingData();
    stopClocks();
    buttonLayer->clearAll();
    mahLayer->setCanTouchMah(false);
    // Replaces the ending of the hand before. The new one is kept in the member, so it is still
    // there while its actions run.
    actionRunner->run(ending.emplace(*game, *this, record).begin());
}

void GameScene::startTurnClocks(int seat) {
    mahLayer->startClock(seat, game->getTimeOutCard());
    if (seat == kLocalSeat)
        mahLayer->startPersonalClock(game->getTimeOutCard());
}

void GameScene::stopClocks() {
    mahLayer->stopClock();
    mahLayer->stopPersonalClock();
}

void GameScene::showOwnTurnOffer() {
    const GameBaseStatus& status = game->getStatus();
    // After a deal or a changed tile there is no draw record to take the offer from, so it comes
    // from the status, and only when the turn is the player's.
    if (status.currentSeat == kLocalSeat && status.actionMask != 0)
        buttonLayer->showButtonByCode(status.actionMask, false, kNoCard);
}

} // namespace client
