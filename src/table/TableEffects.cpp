/*
 * Plays the short-lived effects of the table. The marker and the two particle systems are made
 * once and reused, whereas enlarged discards and lightning are new nodes that are removed after
 * use. World points come from the caller; the big tile and the lightning convert between window
 * and world through the cameras, which must outlive this node.
 */
#include "table/TableEffects.h"

#include "app/Tools.h"
#include "engine/scene/Director.h"
#include "engine/space/ParticleSystem3D.h"
#include "engine/space/Sprite3D.h"
#include "table/GameLogic.h"
#include "table/TableCameras.h"
#include "table/TileSprites.h"

using namespace engine;

namespace {

/// Where each seat's enlarged discard shows, in fractions of the window from its top-left corner.
constexpr std::array<Vec2, kSeatCount> kBigMahSpots{{{0.5f, 0.8f}, {0.7f, 0.4f}, {0.5f, 0.216f}, {0.3f, 0.4f}}};
constexpr std::int64_t kBigMahReadMs = 1000;

// Old actions are stopped first, or the end of an earlier burst would hide and stop the new one
// too soon.
void burst(ParticleSystem3D& particles, Vec3 point, float seconds) {
    particles.stopAllActions();
    particles.setPosition3D(point);
    particles.start();
    particles.setVisible(true);
    particles.run(sequence(delay(seconds), hide(), call([&particles] { particles.stop(); })));
}

Action streakUpward(int opacity) {
    return sequence(delay(frames(5)), fadeTo(frames(2), opacity), together(fadeOut(0.25f), moveBy(0.25f, {0, 200})));
}

} // namespace

bool TableEffects::init(const TableCameras& tableCameras) {
    cameras = &tableCameras;
    const Size window = Director::get().getWinSize();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // In a window of 1024 by 578, seat 1 gets the point (716.8, 231.2). The anchors are worked
        // out only here, from the window's size at this time.
        const Vec2 spot = kBigMahSpots[seat] * Vec2{window.width, window.height};
        bigMahAnchors[seat] = GameLogic::screenPos2handCameraPos(spot, &cameras->getHandCamera()).value_or(Vec3{0});
    }

    discardMarker = add(create<Sprite3D>(deskAsset("xuanf.c3t"))).turned(-90, 0, 0).litBy(LightGroup::kTiles).hidden();
    discardMarker->add(create<ParticleSystem3D>(deskAsset("scripts/XFTX.pu")))->start();
    kongCloud = add(create<ParticleSystem3D>(deskAsset("scripts/cloud.pu"))).hidden();
    huSparkle = add(create<ParticleSystem3D>(deskAsset("scripts/guangsu5.pu"))).hidden();
    setCameraMask(kDeskCamera);
    return true;
}

void TableEffects::showBigMah(int seat, int card) {
    // A tile still on show is removed without a fade, so the new one never shares the view with
    // it.
    if (bigMah)
        bigMah->removeFromParent();
    bigMah = &*add(tileModel(card, TileMaterial::kCloseUp))
                   .at(bigMahAnchors[seat])
                   .litBy(LightGroup::kUnlit)
                   .seenBy(kHandCamera)
                   .scaled(0)
                   .run(scaleTo(0.1f, 1));
    bigMahShownMs = Tools::getCurrentMs();
}

void TableEffects::hideBigMah() {
    if (!bigMah)
        return;
    // A tile shown for more than a second goes at once. One hidden earlier stays another second
    // and then fades: hidden after 400 ms, it is gone at about 1.6 s.
    if (Tools::getCurrentMs() - bigMahShownMs > kBigMahReadMs)
        bigMah->removeFromParent();
    else
        bigMah->run(sequence(delay(1), fadeOut(0.2f), removeSelf()));
    // Dropped even while the tile is still fading, since that tile removes itself and must not be
    // touched by the next call.
    bigMah = nullptr;
}

void TableEffects::showDiscardMarker(Vec3 point) {
    // Cancels both an appearance still pending and the old bobbing, which would otherwise add its
    // moves to the new ones.
    hideDiscardMarker();
    discardMarker->setPosition3D(point + Vec3{0, 2, 0});
    // The second's wait and the bobbing both run on the marker itself, so `hideDiscardMarker` can
    // stop either.
    discardMarker->run(after(1, [this] {
        discardMarker->setVisible(true);
        discardMarker->run(repeatForever(sequence(moveBy(0.6f, {0, 1, 0}), moveBy(0.6f, {0, -1, 0}))));
    }));
}

void TableEffects::hideDiscardMarker() {
    discardMarker->stopAllActions();
    discardMarker->setVisible(false);
}

void TableEffects::showKongCloud(Vec3 point) {
    burst(*kongCloud, point, 1);
}

void TableEffects::showHuSparkle(Vec3 point) {
    burst(*huSparkle, point + Vec3{0, 5, 0}, 1.8f);
}

void TableEffects::showHuLightningAni(Vec3 point) {
    constexpr int kGlare = 178;
    const Vec2 spot = GameLogic::deskCameraPos2screenPos(point, &cameras->getDeskCamera()).value_or(Vec2{0});
    // The layers are children of the bolt, so its removal after 0.75 s takes them along whatever
    // they are still playing.
    Node& bolt = add(create<Node>(), 100).at(spot + Vec2{7, 12}).scaled(0.8f).run(after(0.75f, removeSelf()));
    const auto layer = [&bolt](std::string_view image, float x, float y) {
        return bolt.add(sprite(image)).at(x, y).faded(0);
    };

    layer("HU_02.png", -18, -20).run(sequence(fadeTo(frames(2), kGlare), delay(frames(10)), fadeOut(frames(17))));
    // Anchored at its foot and starting with no height, the flash shoots upward from the tile,
    // then stretches to three times its height as it fades.
    layer("HU_03.png", -10, -10)
        .anchored(anchor::kBottom)
        .scaled(1, 0)
        .run(sequence(delay(0.01f), together(scaleTo(frames(2), 1), fadeTo(frames(2), kGlare)),
                      together(scaleTo(0.5f, 1.1f, 3), fadeOut(0.5f))));
    layer("Guang2_01.png", -8, 60).run(streakUpward(kOpaque));
    layer("HU_03.png", -43, 35).scaled(0.3f).run(streakUpward(kGlare));
    layer("HU_03.png", 22, 80).scaled(0.3f).run(streakUpward(kGlare));
    layer("HU_01.png", 0, 0).run(sequence(fadeIn(frames(2)), delay(0.5f), fadeOut(frames(10))));
}
