/*
 * Lays out rows of tiles for the hand camera and finds the one that a ray meets. setComboList
 * replaces the rows and tags each with its index; hitTest reads the tag back and passes it to the
 * stored callback. hitTest also relies on the name "di" that createCombo gives the plate.
 */
#include "table/ComboButton.h"

#include "app/MusicMgr.h"
#include "engine/scene/Director.h"
#include "engine/space/Sprite3D.h"
#include "table/GameLogic.h"
#include "table/TileSprites.h"

using namespace engine;

namespace {

constexpr int kChoicesInRow = 4;
constexpr float kTileScale = 0.6f;

/// Measured from the screen's top-left corner. Rows stack upward, and the last one is centred.
Vec2 screenPlace(int index, int count) {
    const Size window = Director::get().getWinSize();
    const int row = index / kChoicesInRow;
    const int column = index % kChoicesInRow;
    const int inRow = std::min(kChoicesInRow, count - row * kChoicesInRow);
    // With 6 choices, index 5 is in row 1, column 1 of 2: x is 3/5 of the width, and y is the
    // height less 220.
    return {(column + 3 - inRow / 2.0f) * window.width / 5, window.height - 60 - 80 * (row + 1)};
}

} // namespace

void ComboButton::setComboList(const std::vector<Cards>& choices, std::function<void(int)> callback) {
    onChoose = std::move(callback);
    removeAllChildren();
    const int count = static_cast<int>(choices.size());
    for (int i = 0; i < count; ++i) {
        Node& choice = createCombo(choices[i]);
        // A screen point that has no place on the hand camera's plane puts the row at the origin.
        choice.setPosition3D(GameLogic::screenPos2handCameraPos(screenPlace(i, count)).value_or(Vec3{0}));
        choice.setCameraMask(kHandCamera);
        choice.setTag(i);
    }
}

Node& ComboButton::createCombo(const Cards& tiles) {
    const float count = tiles.size();
    const float width = wallTileSize.width * kTileScale;
    const float height = wallTileSize.height * kTileScale;

    // The extra half width leaves a quarter at either end: the first tile's centre is at 0.75
    // widths, its edge at 0.25.
    Node& choice = add(create<Node>(), 10).sized({(count + 0.5f) * width, 1.5f * height}).anchored(anchor::kCentre);
    for (size_t i = 0; i < tiles.size(); ++i)
        choice.add(tileModel(tiles[i], TileMaterial::kCloseUp))
            .at((i + 0.75f) * width, 0.8f * height, 0)
            .scaled(kTileScale)
            .litBy(LightGroup::kUnlit);
    choice.add(create<Sprite3D>(deskAsset("gx.c3t")))
        .named("di")
        .at((count + 0.6f) * width / 2, 1.3f * height / 2, -1)
        .scaled(count * 0.25f * 0.58f, 0.8f)
        .faded(128);
    return choice;
}

bool ComboButton::hitTest(const Ray& ray) {
    for (const Ref<Node>& choice : getChildren()) {
        const Size size = choice->getContentSize();
        // The row's flat rectangle is joined with the plate's box, so a ray between two tiles
        // still counts.
        const Box area = Box{.max = {size.width, size.height, 0}}.transformed(choice->getWorldTransform());
        const Box plate = static_cast<Sprite3D*>(choice->getChildByName("di"))->getAABB();
        if (ray.intersects(area.merged(plate))) {
            playClick();
            // The search ends here, since the callback may remove this node from its parent, as
            // ButtonLayer's does.
            onChoose(choice->getTag());
            return true;
        }
    }
    return false;
}
