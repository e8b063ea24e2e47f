/*
 * Shows which tile is wild, first in a strip that explains the choice and then in a small
 * indicator that the tile flies to. The flight, the indicator's landing, the lights and the sparks
 * are separate sequences started in the same call. They don't signal one another: all but the
 * flying tile wait for `kFlight`, so that constant has to agree with the tile's own steps.
 * Everything that flies or shines is added to the indicator's parent and placed by the indicator's
 * position there.
 */
#include "client/hud/WildTileEffects.h"

#include "app/Language.h"
#include "client/FlatTiles.h"
#include "client/Layout.h"
#include "dialogs/TextStyles.h"
#include "engine/flat/NineSlice.h"
#include "table/GameLogic.h"

using namespace engine;

namespace client {
namespace {

constexpr TilePlate kIndicatorTile{"mahjong_02.png", {16.5f, 20}, 0.25f};
constexpr std::string_view kWildMark = "pic_yxjm_hptb.png";
/// The flying tile arrives after this long.
constexpr float kFlight = frames(38);

/// How a spark looks `frames` after its last pose. Offsets are from the indicator.
struct SparkPose {
    // Zero, as in an unfilled fourth pose, makes `addSpark` leave the pose out.
    float frames;
    float scale;
    int opacity;
    Vec2 offset;
    float rotation;
};

/// The first pose is where a spark waits, unseen. A spark of three poses leaves the fourth empty.
using Spark = std::array<SparkPose, 4>;

// clang-format off
constexpr auto kSparks = std::to_array<Spark>({
    {{{13, .17f, 0, {5.2f, -6.9f}, 47},    {4, .1f, 100, {33.5f, 24.7f}, 47},    {6, .36f, 125, {49.4f, 36.5f}, 80},
      {8, .36f, 0, {84.7f, 51.4f}, 100}}},
    {{{17, .1f, 0, {-29.9f, 29.8f}, 20},   {3, .15f, 110, {-29.9f, 29.8f}, 20},  {5, .18f, 61, {-55.4f, 42.4f}, 35},
      {6, .2f, 0, {-92.5f, 58.4f}, 50}}},
    {{{15, .1f, 0, {1.5f, -9}, 20},        {4, .2f, 87, {2.5f, -27}, 20},        {4, .3f, 46, {2.3f, -62.8f}, 35},
      {5, .4f, 0, {21.7f, -102.8f}, 50}}},
    {{{18, .1f, 0, {-12.2f, 0.1f}, 30},    {6, .2f, 92, {-46.1f, -8.9f}, 30},    {7, .3f, 0, {-79.8f, -19.2f}, 50}}},
    {{{25, .1f, 0, {1.5f, -7.2f}, 0},      {6, .18f, 61, {34.4f, 1.8f}, 8},      {5, .3f, 0, {95, -0.3f}, 20}}},
    {{{17, .1f, 0, {-5.6f, -10.3f}, 20},   {5, .3f, 102, {-37, -36.8f}, 20},     {5, .5f, 0, {-81.7f, -80.9f}, 50}}},
    {{{19, .1f, 0, {-0.8f, 27.2f}, 10},    {6, .15f, 84, {-1.8f, 48.8f}, 10},    {6, .25f, 0, {-6.3f, 79.2f}, 15}}},
    {{{16, .1f, 0, {6.6f, -4.1f}, 30},     {5, .5f, 64, {44, -18.5f}, 30},       {8, .8f, 0, {123.2f, -55.6f}, 50}}},
    {{{16, .18f, 0, {5.2f, -6.9f}, 47.5f}, {4, .1f, 99, {14.8f, 38}, 47.5f},     {6, .36f, 125, {39, 97.8f}, 80},
      {5, .36f, 0, {73.2f, 140.6f}, 100}}},
    {{{14, .1f, 0, {6.6f, -4.1f}, 30},     {6, .3f, 64, {-21, 42.1f}, 30},       {6, .6f, 0, {-55.2f, 108.1f}, 50}}},
});
// clang-format on

void addSpark(Node& parent, Vec2 origin, const Spark& spark) {
    // The wait for the tile comes first, then one step for each pose. The first spark in the table
    // drifts unseen for 13 frames, lights up in 4, grows in 6 and fades in 8, so it is gone 31
    // frames after the landing.
    std::vector<Action> steps = actionList(delay(kFlight));
    for (const SparkPose& pose : spark)
        if (const float seconds = frames(pose.frames); seconds > 0)
            steps.push_back(together(morph(seconds, pose.scale, pose.opacity), moveTo(seconds, origin + pose.offset),
                                     rotateTo(seconds, pose.rotation)));
    steps.push_back(removeSelf());
    parent.add(sprite("xingxing.png")).at(origin).faded(0).run(sequence(std::move(steps)));
}

// The caption is a child of the tile, not of the panel, so it grows with the tile; the cascading
// opacity makes it fade in as well.
void addCaptionedTile(Node& panel, int card, std::string_view captionKey, float x, float appearsAfter) {
    panel.add(flatTile(kWildCardTile, card))
        .at(x, 50)
        .cascading()
        .scaled(0)
        .faded(0)
        .run(after(appearsAfter, morph(frames(10), 1, kOpaque)))
        ->add(label(tr(captionKey), textStyle(28, {255, 255, 76})))
        .at(29, 105);
}

} // namespace

// Once open, the strip stays for 92 frames. The last item, the wild tile, is complete 52 + 10 = 62
// frames after the start, which leaves at least 30 frames to read the whole.
Ref<Node> wildTilePanel(int flippedCard, int wildCard) {
    auto panel = nineSlice("zc_bg_1.png", {113, 14, 119, 16}, {420, 135});
    panel->setScaleY(0);
    panel->run(sequence(scaleTo(0.2f, 1), after(frames(92), removeSelf())));

    addCaptionedTile(*panel, flippedCard, "fangui", 120, frames(12));
    // Anchored at its left end and scaled from zero width, the arrow is drawn out from the first
    // tile toward the second.
    panel->add(sprite("JT.png"))
        .at(177, 50)
        .anchored(anchor::kLeft)
        .scaled(0, 1)
        .faded(0)
        .run(after(frames(22), morph(0.4f, 1, kOpaque)));
    addCaptionedTile(*panel, wildCard, "dinggui", 300, frames(52));
    return panel;
}

bool WildIndicator::init() {
    if (!Sprite::init(kIndicatorTile.image))
        return false;
    // Without this, the face and the mark, which are children, would not follow the fade in
    // `flyIn`.
    setCascadeOpacityEnabled(true);
    mammonFace = addFace(*this, kIndicatorTile, rules::kRedDragon);
    add(sprite(kWildMark)).at(26, 36).scaled(0.35f);
    return true;
}

// The indicator must already have a parent and its final position, since the effects are added to
// the one and aimed at the other.
void WildIndicator::flyIn(int wildCard) {
    mammonFace->setTextureRect(GameLogic::getMahTextureRect(wildCard));
    // The indicator swells to twice its size 5 + 8 = 13 frames after it appears, then snaps back.
    // It stays hidden until the landing, so the new face set above isn't seen early.
    Placed(*this).hidden().scaled(0.1f).faded(0).run(sequence(after(kFlight, show()), morph(frames(5), 0.5f, kOpaque),
                                                              scaleTo(frames(8), 2), scaleTo(frames(2), 1, 1.05f)));

    addFlyingTile(wildCard);
    addLandingLight();
    for (const Spark& spark : kSparks)
        addSpark(*getParent(), getPosition(), spark);
}

void WildIndicator::addFlyingTile(int wildCard) {
    Node& tile = getParent()->add(flatTile(kWildCardTile, wildCard)).at(fit(kScreenCentre)).cascading();
    tile.add(sprite(kWildMark)).at(44, 64);
    // The 20 frames of growing and shrinking and the 0.3 seconds of the move decide when the tile
    // arrives; if they change, `kFlight` must follow. The fade lasts longer than the move, so the
    // tile is still faintly there when the indicator appears under it.
    Placed(tile).scaled(0.1f).faded(0).run(sequence(morph(frames(10), 1.5f, kOpaque), scaleTo(frames(10), 1),
                                                    together(moveTo(0.3f, getPosition()), fadeOut(0.5f)),
                                                    removeSelf()));
}

void WildIndicator::addLandingLight() {
    const auto addLight = [this](std::string_view image) {
        return getParent()->add(sprite(image)).at(getPosition()).blended(kAdditive).faded(0);
    };
    // Flares 13 frames after the landing, when the indicator is at its largest. The other light
    // starts at frame 5, as the indicator turns opaque.
    addLight("holiwuhehghuang002.png")
        .scaled(0.3f)
        .run(sequence(delay(kFlight + frames(13)), morph(frames(4), 0.4f, 51), dissolve(frames(5), 0.8f)));
    addLight("C_6.png").scaled(0.1f).run(
        sequence(delay(kFlight + frames(5)), morph(frames(5), 0.3f, 100), dissolve(frames(12), 0.5f)));
}

} // namespace client
