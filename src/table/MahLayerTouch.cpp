// How the table layer turns touches on the local hand into discards and exchange selections.

#include "table/MahLayer.h"

#include "table/GameBaseMgr.h"
#include "table/HeroHandMah.h"
#include "table/TableCameras.h"

#include <utility>

using namespace engine;

void MahLayer::setCanTouchMah(bool on) {
    if (!touchRight)
        return;
    canTouchMah = on;
    if (!on) {
        delayNode->stopAllActions();
        hero().cancelTouch();
    }
}

void MahLayer::enableTouchAfter(float seconds) {
    delayNode->run(after(seconds, [this] { setCanTouchMah(true); }));
}

Vec3 MahLayer::touchPoint(const Touch& touch) const {
    return cameras->getHandCamera().unproject({touch.getLocationInView(), 0});
}

bool MahLayer::onTouchBegan(const Touch& touch) {
    if (!changeCallback && !canTouchMah)
        return false;
    const bool picked = hero().onTouchBegin(touchPoint(touch));
    if (changeCallback && !picked)
        changeCallback({});
    return picked;
}

void MahLayer::onTouchMoved(const Touch& touch) {
    if (changeCallback)
        hero().onTouchMoveChange(touchPoint(touch));
    else if (canTouchMah)
        hero().onTouchMove(touchPoint(touch));
}

void MahLayer::onTouchEnded(const Touch& touch) {
    if (changeCallback) {
        changeCallback(hero().onTouchEndChange());
    } else if (canTouchMah) {
        if (Mah* released = hero().onTouchEnd(touchPoint(touch)))
            requestDiscard(*released);
    }
}

void MahLayer::onTouchCancelled(const Touch&) {
    hero().cancelTouch();
}

void MahLayer::requestDiscard(Mah& mah) {
    GameBaseMgr& game = *GameBaseMgr::getInstance();
    if (!game.isCanOutCard(mah.getValue(), false))
        return;
    selectedMah = &mah;
    setCanTouchMah(false);
    hideTingTip();
    game.outCard(mah.getValue());

    // The table answers inside that call. A tile that is still here was ignored, as it is while a kong can be robbed.
    if (std::exchange(selectedMah, nullptr))
        setCanTouchMah(true);
}
