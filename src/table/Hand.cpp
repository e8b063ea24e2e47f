/*
 * Plays gestures as stretches of one model's animation, combined with fades and moves of the node.
 * A gesture starts with reachFor(), which clears the previous one and leaves the hand transparent
 * at the target; the gesture then runs its clip and its fades side by side. A tile in the grip is
 * a separate child with fades of its own, so it can vanish before the hand does. Points are
 * converted through the parent, so the hand must be in the tree before it is asked to move.
 */
#include "table/Hand.h"

#include "table/SoundAfter.h"
#include "table/TileSprites.h"

#include <array>
#include <cstdlib>

using namespace engine;
using namespace rules;

namespace {

constexpr std::array<OutCardHandAction, 4> kUsualThrows{{
    {.startFrame = 0, .releaseFrame = 7, .endFrame = 15, .soundId = 3, .soundDelayFrames = 6},
    {.startFrame = 25, .releaseFrame = 41, .endFrame = 50, .soundId = 2, .soundDelayFrames = 5},
    {.startFrame = 60, .releaseFrame = 76, .endFrame = 85, .soundId = 2, .soundDelayFrames = 5},
    {.startFrame = 90, .releaseFrame = 98, .endFrame = 112, .soundId = 1, .soundDelayFrames = 6},
}};

struct Clip {
    int first;
    int last;
};
constexpr Clip kThrowDice{120, 155};
constexpr Clip kTurnUp{160, 188};
constexpr Clip kCarryIntoRow{195, 239};
constexpr Clip kPushIntoRow{245, 271};
constexpr Clip kLayDown{280, 314};
constexpr Clip kShowWinningTile{320, 340};
// A single frame: the hand keeps one pose while doAddComboAct() moves the whole node.
constexpr Clip kAddToPung{330, 330};
constexpr Clip kPlaceMeld{350, 370};
constexpr Clip kSpecialDraw{380, 417};

constexpr float kRowTileScale = 1.1f;

Action play(Clip clip) {
    return playClip(clip.first, clip.last);
}

Action vanish(float seconds) {
    // Hiding follows the fade, so reachFor() has to make the hand visible again as well as place
    // it.
    return sequence(fadeOut(seconds), hide());
}

Action appearFor(float fadingIn, float staying, float fadingOut) {
    return sequence(fadeIn(fadingIn), delay(staying), vanish(fadingOut));
}

} // namespace

bool Hand::init(int handSeat, std::string_view modelPath) {
    if (!Sprite3D::init(modelPath))
        return false;
    seat = handSeat;
    outCardActions.assign(kUsualThrows.begin(), kUsualThrows.end());
    setLightMask(LightGroup::kHands);
    setLightScale(seat == kLocalSeat ? 1.5f : 1.0f);
    // The grip is a bone of the model, so it can be looked up only once the model has loaded.
    gripNode = &getAttachNode("Dummy001");
    soundNode = add(create<Node>());
    setCameraMask(kDeskCamera);
    return true;
}

const OutCardHandAction* Hand::findOutCardAction(int style) const {
    // Style 1 is entry 0. Zero, negative and too large styles all answer null.
    return style >= 1 && style <= std::ssize(outCardActions) ? &outCardActions[style - 1] : nullptr;
}

float Hand::getOutCardActTime1(int style) const {
    const OutCardHandAction* action = findOutCardAction(style);
    // The second usual style, for instance, releases its tile 41 - 25 = 16 clip frames after the
    // start.
    return action ? clipFrames(action->releaseFrame - action->startFrame) : 0;
}

float Hand::getOutCardActTime(int style) const {
    const OutCardHandAction* action = findOutCardAction(style);
    return action ? clipFrames(action->endFrame - action->startFrame) + 0.1f : 0;
}

void Hand::doOutCardAct(int value, int style, Vec3 point) {
    const OutCardHandAction* action = findOutCardAction(style);
    // An unknown style returns before reachFor(), so a gesture already under way goes on.
    if (!action)
        return;
    soundNode->run(soundAfter(clipFrames(action->soundDelayFrames), "game_ndrop0" + std::to_string(action->soundId)));

    reachFor(point);
    run(play({action->startFrame, action->endFrame}));
    // The three spans add up to the length of the clip, so the hand is gone just as the clip ends.
    // getOutCardActTime() reports 0.1 seconds more than that.
    run(appearFor(0.1f, clipFrames(action->endFrame - action->startFrame) - 0.2f, 0.1f));
    if (action->emptyHand)
        return;

    // The tile fades in over the first half of this time, stays for the second and disappears at
    // the release, the moment that getOutCardActTime1() reports.
    const float held = getOutCardActTime1(style);
    setHandMahValue(value, TileMaterial::kDiscards, LightGroup::kDiscards)
        .run(appearFor(held / 2, held / 2, 0))
        ->setScale3D({1.3f, 1.2f, 1.3f});
}

void Hand::doTakeDiceAct() {
    // The spot is fixed in the seat's own frame, but reachFor() expects a world point.
    reachFor(getParent()->toWorld({0, -6.5f, 0}));
    run(together(play(kThrowDice), appearFor(frames(15), frames(38), frames(17))));
}

void Hand::doTakeMammonAct(Vec3 point) {
    reachFor(point);
    run(together(play(kTurnUp), appearFor(frames(8), frames(41), frames(7))));
    soundNode->run(soundAfter(0.7f, "game_doraopen02"));
}

void Hand::doAddComboAct(Vec3 point, int code, int gangKind) {
    reachFor(point);
    // Read after reachFor(), so it is the target in the parent's space, the space in which
    // moveTo() works.
    const Vec3 place = getPosition3D();
    if (code == ActionCode::Gang && gangKind == GangKind::Add) {
        setOpacity(kOpaque);
        // The hand starts above the pung and nearer to its own seat, comes down on it within 0.2
        // seconds, and draws back up before it vanishes.
        setPosition3D(place + Vec3{0, 20, 15});
        run(play(kAddToPung));
        run(sequence(easeExponentialOut(moveTo(0.2f, place)), moveTo(0.2f, place + Vec3{0, 15, 15}), vanish(0.05f)));
        return;
    }
    setPosition3D(place + Vec3{0, 0, -5});
    // The hand stays transparent for 0.3 seconds, and then the fade of length 0 shows it at once
    // as the clip begins.
    run(sequence(delay(0.3f), fadeIn(0), play(kPlaceMeld)));
    run(after(frames(55), vanish(0.05f)));
    // This draws from the same std::rand() sequence as GameLogic::randCardData(), so it affects
    // the outcome of a later shuffle.
    soundNode->run(soundAfter(frames(34), std::rand() % 2 ? "game_droptpk" : "game_dropkk"));
}

void Hand::doOutCardArrangeAct(Vec3 from, Vec3 to, bool withTile) {
    reachFor(from);
    const Vec3 place = getParent()->toLocal(to);
    if (!withTile) {
        run(together(play(kPushIntoRow), fadeIn(frames(10)), after(frames(20), moveTo(frames(10), place))));
        return;
    }
    run(together(play(kCarryIntoRow), fadeIn(frames(11))));
    // The hand waits 36 frames at `from`, reaches the row at 46, rests until 81 and has vanished
    // at 88.
    run(sequence(delay(frames(36)), moveTo(frames(10), place), delay(frames(35)), vanish(frames(7))));
    // The client does not know a robot's tile, so the value is 0 here.
    setHandMahValue(0, TileMaterial::kDefault, LightGroup::kTiles)
        .scaled(kRowTileScale)
        .run(after(clipFrames(11), appearFor(0, clipFrames(26), 0)));
}

void Hand::doTanPaiAct(Vec3 point) {
    reachFor(point);
    run(together(play(kLayDown), appearFor(frames(11), frames(43), frames(10))));
}

void Hand::doShowHuCardAct(int value, Vec3 point) {
    reachFor(point);
    setOpacity(kOpaque);
    run(together(play(kShowWinningTile), appearFor(frames(10), frames(6), frames(10))));

    auto tile = seat == kLocalSeat ? setHandMahValue(value, TileMaterial::kLocalHand, LightGroup::kLocalTiles)
                                   : setHandMahValue(value, TileMaterial::kDefault, LightGroup::kTiles);
    tile.scaled(kRowTileScale).run(appearFor(frames(10), frames(10), 0));
}

void Hand::doMoMammonAct(int value, Vec3 point) {
    // Other seats leave before reachFor(), so their current gesture is not cut short.
    if (seat != kLocalSeat)
        return;
    reachFor(point);
    setHandMahValue(value, TileMaterial::kLocalHand, LightGroup::kLocalTiles).scaled(kRowTileScale).run(fadeIn(0.1f));
    setCameraMask(kHandCamera);
    run(play(kSpecialDraw));
    // The hand goes back to the desk camera only after it has faded out, so the switch is not
    // seen.
    run(sequence(appearFor(frames(3), frames(71), 0), call([this] { setCameraMask(kDeskCamera); })));
}

void Hand::reachFor(Vec3 point) {
    stopAllActions();
    gripNode->removeAllChildren();
    // Stopping the actions also drops the call with which doMoMammonAct() would have restored this
    // mask, so it is restored here.
    setCameraMask(kDeskCamera);
    setVisible(true);
    setOpacity(0);
    setPosition3D(getParent()->toLocal(point));
}

Placed<BatchSprite3D> Hand::setHandMahValue(int value, std::string_view material, unsigned lightMask) {
    // reachFor() has emptied the grip, so the new tile is the only one there. It starts
    // transparent and needs a fade from the caller to be seen.
    return gripNode->add(tileModel(value, material))
        .named("mah")
        .turned(90, 0, 0)
        .litBy(lightMask)
        .seenBy(getCameraMask())
        .faded(0);
}
