/*
 * Queues small drawing jobs in `init` and runs one per `update`, which spreads the cost of first
 * use over the frames. The jobs add nodes to this node, and the next update clears them away
 * before it runs another. With nothing left to run the node removes itself.
 */
#include "table/Rehearsal.h"

#include "app/AssetPaths.h"
#include "engine/flat/BitmapLabel.h"
#include "engine/flat/ColorLayer.h"
#include "engine/space/Sprite3D.h"
#include "table/ClaimButton.h"
#include "table/TileSprites.h"

using namespace engine;

namespace {

constexpr Vec3 kOutOfSight{0, -10000, 0};
// Half opacity makes the models and tiles go through their translucent drawing as well as the
// opaque one.
constexpr int kFading = kOpaque / 2;

void addModel(Node& stage, std::string_view file, int opacity) {
    stage.add(create<Sprite3D>(deskAsset(file))).faded(opacity).seenBy(kDeskCamera);
}

void addTile(Node& stage, int card, std::string_view material, int opacity) {
    stage.add(tileModel(card, material)).faded(opacity).seenBy(kDeskCamera);
}

// The first glow is seen by the desk camera and the other two keep the default one, so the blend
// is used in both views.
void addGlows(Node& stage, Blend blend) {
    stage.add(sprite(deskAsset("scripts/glow.png"))).blended(blend).seenBy(kDeskCamera);
    stage.add(sprite(deskAsset("scripts/glow.png"))).blended(blend);
    stage.add(sprite("HU_02.png")).blended(blend);
}

} // namespace

bool Rehearsal::init(const rules::TileSet& tiles) {
    using namespace TileMaterial;
    setPosition3D(kOutOfSight);

    // Captures a copy of the tile set, because the job runs in a later frame, when the caller's
    // reference may be gone.
    acts.emplace_back([tiles](Node& stage) {
        for (int kind = 0; kind < tiles.kindCount(); ++kind)
            addTile(stage, tiles.SwitchToCardData(kind), kDefault, kOpaque);
    });
    acts.emplace_back([](Node& stage) { stage.add(tileShadow()).seenBy(kDeskCamera); });
    // Two opacities with four materials and four models give 16 jobs; with the other nine that
    // makes 25 frames.
    for (const int opacity : {int{kOpaque}, kFading}) {
        for (const std::string_view material : {kDefault, kLocalHand, kDiscards, kCloseUp})
            acts.emplace_back([=](Node& stage) { addTile(stage, rules::kNoCard, material, opacity); });
        for (const char* file : {"shoudongzuo.c3b", "xuanf.c3t", "caishen.c3t", "gx.c3t"})
            acts.emplace_back([=](Node& stage) { addModel(stage, file, opacity); });
    }
    for (const Blend blend : {kPremultiplied, kAdditive, ClaimButton::kShine})
        acts.emplace_back([=](Node& stage) { addGlows(stage, blend); });
    acts.emplace_back([](Node& stage) { stage.add(create<ColorLayer>(kBlack, kFading)); });
    for (const char* font : {"js_sz.fnt", "js_sz1.fnt", "ting_info_lab.fnt"})
        acts.emplace_back([=](Node& stage) { stage.add(bitmapLabel("", gameSceneDir + font)); });
    return true;
}

void Rehearsal::update(float /*seconds*/) {
    // Clearing first gives each job's nodes the time between two updates to be drawn. The last
    // update finds no job and only cleans up.
    removeAllChildren();
    if (nextAct < acts.size())
        acts[nextAct++](*this);
    else
        removeFromParent();
}
