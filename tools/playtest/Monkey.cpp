/*
 * Picks places to touch from its own generator and plays them through the Driver. Since each
 * choice consumes numbers from that one generator, adding or reordering a draw changes the whole
 * run that a seed gives.
 */
#include "playtest/Monkey.h"

#include "playtest/Driver.h"
#include "table/ButtonLayer.h"

using namespace engine;

namespace playtest {

namespace {
constexpr float kAimedShare = 0.5f;
constexpr float kDragShare = 0.2f;
constexpr float kLongestRest = 0.3f;
constexpr Vec2 kExchangeButton{512, 164};
} // namespace

void Monkey::act(Driver& driver) {
    const Vec2 start = fraction() < kAimedShare ? aim(driver) : anywhere();
    if (fraction() < kDragShare)
        driver.drag(start, anywhere());
    else
        driver.tap(start);
    driver.wait(fraction() * kLongestRest);
}

void Monkey::play(Driver& driver) {
    std::vector<Vec2> targets;
    // Buttons on offer come first; tiles are targets only when there are none. A ButtonLayer must
    // be on the screen, as the first one is taken unasked.
    for (const Button* button : findAll<Button>(*findAll<ButtonLayer>().at(0)))
        targets.push_back(screenPositionOf(*button));
    if (targets.empty())
        targets = driver.getProbe().tileTargets();
    if (findNode("huan3zhangNode"))
        targets.insert(targets.end(), 5, kExchangeButton);
    if (!targets.empty()) {
        const Vec2 target = targets[random() % targets.size()];
        for (int taps = oneIn(4) ? 1 : 2; taps > 0; --taps)
            driver.tap(target);
    }
    driver.wait(fraction() * kLongestRest);
}

// The standard's distributions differ from one library to the next; its generators do not.
float Monkey::fraction() {
    return static_cast<float>(static_cast<double>(random()) / std::mt19937::max());
}

Vec2 Monkey::anywhere() {
    const Size screen = Director::get().getWinSize();
    // Braces fix the order of evaluation, so x is drawn before y with any compiler.
    return {fraction() * screen.width, fraction() * screen.height};
}

Vec2 Monkey::aim(const Driver& driver) {
    std::vector<Vec2> targets = driver.getProbe().tileTargets();
    for (const Button* button : liveButtons())
        targets.push_back(screenPositionOf(*button));
    return targets.empty() ? anywhere() : targets[random() % targets.size()];
}

} // namespace playtest
