// The controller's side of the props: when one may be used, and what using it does.

#include "client/GameMgr.h"

#include "client/HandMirror.h"
#include "client/Tips.h"
#include "client/hud/GameUILayer.h"
#include "client/scene/GameScene.h"

using namespace rules;

namespace client {

// An empty reason means no objection. `Unoffered` is the exception: when in stock it has no
// reason, so it is refused without a tip.
bool GameMgr::isCanUseProp(PropType type) const {
    const std::string_view reason = whyNoProp(type);
    if (!reason.empty())
        showTip(reason);
    return reason.empty() && type != PropType::Unoffered;
}

// Stock is checked first, so an empty stock outranks every other reason.
std::string_view GameMgr::whyNoProp(PropType type) const {
    constexpr std::string_view kOnlyDuringHand = "zaiyouxishiyong";
    if (GlobalMgr::getInstance().getPropNum(type) <= 0)
        return "propbuzu";
    switch (type) {
    case PropType::ChangeOneCard: return isHandRunning() ? whyNoChange() : kOnlyDuringHand;
    // Refused here in any state of the hand; `changeAllCard` does not consult this check.
    case PropType::ChangeAllCard: return "fapaishiyong";
    case PropType::LookOtherCard: return isHandRunning() ? "" : kOnlyDuringHand;
    default: return "";
    }
}

// `deal` zeroes the counter and each successful change raises it, so counts 0 and 1 pass and 2 is
// refused.
std::string_view GameMgr::whyNoChange() const {
    constexpr int kChangesPerHand = 2;
    if (status.currentSeat != kLocalSeat || status.actionMask != 0 || !gameScene->hasPlayBegun())
        return "lundaozjchupai";
    return status.changeOneCount >= kChangesPerHand ? "yijuzhishiyong" : "";
}

// Nothing is spent or mirrored here; that waits for `onChangeOneCard`.
void GameMgr::changeOneCard(int handCard, int targetCard) {
    gameServer->changeOneCard(kLocalSeat, handCard, targetCard);
}

void GameMgr::changeAllCard() {
    gameServer->changeAllCard(kLocalSeat);
}

void GameMgr::lookOtherCard(std::vector<Cards>& hands) {
    if (!isHandRunning())
        return;
    // The exchange sets the flag and yields its old value, so the first look pays and later ones
    // are free until `mirror::clear` resets it.
    if (!std::exchange(status.lookPropUsed, true)) {
        GlobalMgr::getInstance().usePropSuccess(PropType::LookOtherCard);
        gameScene->getUILayer().showLookProp(true);
    }
    gameServer->lookOtherCard(hands);
}

void GameMgr::onChangeOneCard(const CMD_S_ChangeOneCard& record) {
    showTip(record.success ? "huanpaichenggong" : "huanpaishibai");
    if (!record.success)
        return;
    GlobalMgr::getInstance().usePropSuccess(PropType::ChangeOneCard);
    ++status.changeOneCount;
    mirror::replaceHand(status, record.handCards, record.newCard, record.actionMask);
    // `replaceHand` takes over the record's order, which need not be the display order.
    sortMyMah();
    gameScene->onChangeOneCard();
}

// Unlike the single change, this record carries no refusal to check, so the prop is spent at once.
void GameMgr::onChangeAllCard(const CMD_S_ChangeAllCard& record) {
    GlobalMgr::getInstance().usePropSuccess(PropType::ChangeAllCard);
    mirror::replaceHand(status, record.handCards, record.sendCard, record.actionMask);
    sortMyMah();
    gameScene->onChangeAllCard();
    // Comes last, so that the robots are released only after the mirror and the scene have the new
    // hand.
    setRobotStop(false);
}

} // namespace client
