/*
 * Scrolls a column of items that follows the finger, then coasts and springs back from either end.
 * Touches move `scroll` directly; update measures its speed while the list is held and otherwise
 * lets coast carry it on. `scroll` is 0 at the top of the list and grows as the items move up.
 */
#include "engine/widget/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A finger that moves this far is scrolling, not pressing.
constexpr float kDragThreshold = 8;
/// Past either end, the list follows the finger by this fraction.
constexpr float kPullBeyondEnd = 0.4f;

// Rates of exponential decay, per second.
constexpr float kFingerMemory = 25;
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 12;

/// Less than this, in units or units a second, is rest.
constexpr float kRest = 0.1f;

float decayed(float value, float rate, float seconds) {
    const float rest = value * std::exp(-rate * seconds);
    return std::abs(rest) < kRest ? 0 : rest;
}

} // namespace

bool ListView::init(Size size, float itemGap) {
    setContentSize(size);
    gap = itemGap;
    items = add(create<Node>());
    scrollTo(0);
    listenForTouches();
    return true;
}

Node& ListView::addItem(Size size) {
    // With items 100 high and a gap of 10, the first is placed at -100 and the second at -210.
    length += size.height + (items->getChildren().empty() ? 0 : gap);
    return items->add(create<Node>()).sized(size).at(0, -length);
}

void ListView::scrollTo(float value) {
    scroll = value;
    items->setPosition({0, getContentSize().height + scroll});
}

// The signed distance past an end: with a length of 500 in a view of 300, a scroll of 230 gives 30
// and one of -20 gives -20. A list shorter than its view rests only at 0.
float ListView::overshoot() const {
    return scroll - std::clamp(scroll, 0.0f, std::max(length - getContentSize().height, 0.0f));
}

bool ListView::onTouchBegan(const Touch& touch) {
    // Records the finger and stops any coasting, but leaves `held` false, so it is set afterwards.
    interceptTouch(TouchPhase::Began, touch);
    held = isShown();
    return held;
}

bool ListView::interceptTouch(TouchPhase phase, const Touch& touch) {
    const float y = toLocal(touch.location).y;
    if (phase == TouchPhase::Began) {
        fingerY = y;
        velocity = 0;
    }
    // Moves leave `fingerY` where the touch began, so a slow drag reaches the threshold too.
    held = std::abs(y - fingerY) > kDragThreshold;
    return held;
}

void ListView::onTouchMoved(const Touch& touch) {
    const float y = toLocal(touch.location).y;
    scrollTo(scroll + (y - fingerY) * (overshoot() == 0 ? 1 : kPullBeyondEnd));
    fingerY = y;
}

void ListView::update(float seconds) {
    if (!held) {
        coast(seconds);
    } else if (seconds > 0) {
        const float fingerSpeed = (scroll - scrollAtLastFrame) / seconds;
        // The old speed fades towards the finger's latest, so that one uneven frame does not
        // decide how the list coasts.
        velocity = fingerSpeed + decayed(velocity - fingerSpeed, kFingerMemory, seconds);
    }
    scrollAtLastFrame = scroll;
}

void ListView::coast(float seconds) {
    const float beyond = overshoot();
    velocity = decayed(velocity, beyond == 0 ? kFriction : kFrictionBeyondEnd, seconds);
    // `scroll - beyond` is the end that was passed, so only the excess shrinks: with no velocity,
    // 30 units become about 24.6 after 1/60 second.
    scrollTo(scroll - beyond + decayed(beyond, kSpring, seconds) + velocity * seconds);
}

} // namespace engine
