/*
 * Builds a claim button from endlessly animated sprites, with a clickable Button added last. init
 * picks the layers by kind: pass has a single still sprite, the three melds share addMeldLayers,
 * and win has its own set. The action helpers compose the repeating cycles. After the common
 * pause, pulse, blink, flash and both orbits take one second, so these layers stay in step;
 * changing one length would make them drift apart.
 */
#include "table/ClaimButton.h"

#include "app/AssetPaths.h"
#include "app/MusicMgr.h"
#include "engine/flat/ParticleSystem.h"
#include "engine/flat/Sprite.h"
#include "engine/widget/Button.h"
#include "table/TableFrame.h"

using namespace engine;

namespace {

// The opacity that the second orbit sprite keeps halfway through its cycle, where 0 would make it
// vanish.
constexpr int kLingering = 204;

/// Every cycle of every layer starts with this pause.
Action breath() {
    return delay(frames(5));
}

template <class... Actions>
Action cycle(Actions... steps) {
    return repeatForever(sequence(std::move(steps)...));
}

Action turnAndFade(float seconds, float degrees, int opacity) {
    return together(rotateTo(seconds, degrees), fadeTo(seconds, opacity));
}

Action growAndFade(float seconds, float scale, int opacity) {
    return together(scaleTo(seconds, scale), fadeTo(seconds, opacity));
}

Action pulse(float scale) {
    return cycle(breath(), scaleTo(0.5f, scale), scaleTo(0.5f, 1));
}

// fadeOut(0) resets the opacity at once, because the cycle before ended opaque.
Action blink() {
    return cycle(fadeOut(0), breath(), fadeIn(0.25f), fadeOut(0.25f), fadeIn(0.25f), delay(0.25f));
}

Action flash() {
    return cycle(fadeOut(0), breath(), fadeIn(0.25f), growAndFade(0.25f, 1, 0), growAndFade(0.25f, 1.2f, kOpaque),
                 growAndFade(0.25f, 1, 0));
}

// Hides the sprite and resets its scale before the pause, since the cycle before left it at 1.25.
// While it then grows, its opacity steps down by 51: 153, 102, 51, 0.
Action ring() {
    return cycle(hide(), scaleTo(0, 0.98f), breath(), show(), growAndFade(0.25f, 1.1f, 153),
                 growAndFade(frames(10), 1.15f, 102), growAndFade(frames(10), 1.2f, 51),
                 growAndFade(frames(10), 1.25f, 0));
}

} // namespace

bool ClaimButton::init(Kind kind, std::function<void()> onClick) {
    // Indexed by the value of Kind, so the names must keep the order of the enumerators.
    constexpr const char* kNames[] = {"pass", "kong", "pung", "chow", "win"};
    setName(kNames[static_cast<int>(kind)]);

    switch (kind) {
    case Kind::Pass: add(sprite("Q.png")); break;
    case Kind::Kong: addMeldLayers("G", kLingering); break;
    case Kind::Pung: addMeldLayers("P", 0); break;
    case Kind::Chow: addMeldLayers("C", kLingering); break;
    case Kind::Win: addWinLayers(); break;
    }
    const auto press = [onClick = std::move(onClick)] {
        playClick();
        onClick();
    };
    add(create<Button>("buttonMask.png", press)).scaled(0.78f);
    return true;
}

void ClaimButton::addMeldLayers(const std::string& letter, int secondOpacity) {
    add(sprite(letter + "_03.png")).run(pulse(0.99f));
    add(sprite(letter + "_02.png")).run(pulse(0.98f));
    add(sprite(letter + "_06.png")).blended(kShine).faded(0).run(blink());
    addOrbits(secondOpacity);
    add(sprite(letter + "_01.png")).run(pulse(0.98f));
}

void ClaimButton::addWinLayers() {
    add(sprite("H_03.png")).run(pulse(0.98f));
    add(sprite("H_02.png")).run(pulse(0.98f));
    add(create<ParticleSystem>(gameSceneDir + "particle_texture.plist")).scaled(1.63f, 2.37f);
    add(sprite("H_06.png")).blended(kShine).faded(0).run(flash());
    addOrbits(0);
    add(sprite("H_04.png")).hidden().run(ring());
    add(sprite("H_01.png")).run(pulse(0.98f));
}

void ClaimButton::addOrbits(int secondOpacity) {
    // Both orbits use the P_05 frame, whatever the letter of the button.
    add(sprite("P_05.png")).run(cycle(breath(), turnAndFade(0.5f, 180, 0), turnAndFade(0.5f, 360, kOpaque)));
    // Starts half a turn away from the first orbit and ends at 540 degrees, the same heading as
    // 180.
    add(sprite("P_05.png"))
        .turned(180)
        .run(cycle(breath(), turnAndFade(0.25f, 270, 127), turnAndFade(0.25f, 360, secondOpacity),
                   turnAndFade(0.25f, 450, 177), turnAndFade(0.25f, 540, kOpaque)));
}
