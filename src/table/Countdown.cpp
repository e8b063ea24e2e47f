/*
 * Shows one number through two labels, of which show() makes one visible, and counts it down with
 * a repeating action on the node itself.
 */
#include "table/Countdown.h"

#include "table/GameLogic.h"

#include <fmt/core.h>

using namespace engine;

bool Countdown::init(const Style& style, std::function<void(int)> tickListener) {
    label = add(bitmapLabel("07", style.font)).hidden();
    warnLabel = add(bitmapLabel("07", style.warningFont)).hidden();
    digits = style.digits;
    onTick = std::move(tickListener);
    return true;
}

void Countdown::start(int seconds) {
    stopAllActions();
    show(seconds);
    const auto tick = [this] {
        if (secondsLeft > 0)
            show(secondsLeft - 1);
    };
    // The first tick comes a second from now, since show() has already put up the starting number.
    // At 0 the action goes on repeating without effect until stop() or another start().
    GameLogic::scheduleByAction(*this, tick, 1, false);
}

void Countdown::stop() {
    stopAllActions();
    label->setVisible(false);
    warnLabel->setVisible(false);
}

void Countdown::show(int seconds) {
    secondsLeft = seconds;
    const bool warning = seconds <= kWarningFrom;
    label->setVisible(!warning);
    warnLabel->setVisible(warning);
    (warning ? warnLabel : label)->setString(fmt::format("{:0{}}", seconds, digits));
    if (onTick)
        onTick(seconds);
}
