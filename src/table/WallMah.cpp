/*
 * Builds the wall and plays its life in a round: hidden after resetUI, raised by appearWall, then
 * broken and emptied from two ends. All tiles sit in one list in the order they are built, and the
 * front and back indexes walk round it. takeFaPai sets both indexes, so it must come before
 * takeOneMah and appearMammon. Taken tiles are only faded and hidden, never removed, which lets
 * resetUI bring the same sprites back for another round.
 */
#include "table/WallMah.h"

#include "app/MusicMgr.h"
#include "table/GameBaseMgr.h"
#include "table/TileSprites.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace engine;

namespace {
constexpr float kWallDistance = 28.5f;
}

bool WallMahItem::init(Vec3 place, bool withShadow) {
    if (!BatchSprite3D::init(GameBaseMgr::getMahPath(0), deskAsset(TileMaterial::kDefault)))
        return false;
    defaultPos = place;
    setLightMask(LightGroup::kTiles);
    setCascadeOpacityEnabled(true);
    setRotation3D({90, 0, 0});
    if (withShadow)
        shadow = add(tileShadow()).at(0, 0, 0.9f).turned(180, 0, 0);
    return true;
}

void WallMahItem::resetUI() {
    stopAllActions();
    setVisible(true);
    setOpacity(kOpaque);
    setPosition3D(defaultPos);
    if (shadow) {
        shadow->stopAllActions();
        shadow->setVisible(true);
    }
}

void WallMahItem::rise() {
    const Vec3 below = defaultPos + Vec3{0, -4.5f, 0};
    resetUI();
    // Set after resetUI, which has just put the tile at its final place. The tile starts 4.5 too
    // low and 5 back, slides forward under the table top, and then goes straight up.
    setPosition3D(below + Vec3{0, 0, -5});
    run(sequence(delay(0.4f), moveTo(0.4f, below), moveTo(0.4f, defaultPos)));
}

void WallMahItem::leave(float wait, float duration) {
    run(sequence(delay(wait), fadeOut(duration), hide()));
    // The shadow vanishes as the fade begins instead of fading with the tile.
    if (shadow)
        shadow->run(after(wait, hide()));
}

bool WallMah::init(int count) {
    // Every side holds whole stacks, so an odd share goes to the near and far sides.
    const int share = count / kSeatCount;
    // For 108 tiles the share is 27, so the sides get 28, 26, 28 and 26; for 136 every side gets
    // 34.
    const int surplus = share % 2;
    for (int side = 0; side < kSeatCount; ++side)
        createWall(side, side % 2 == 0 ? share + surplus : share - surplus);
    setCameraMask(kDeskCamera);
    resetUI();
    return !tiles.empty();
}

void WallMah::createWall(int side, int count) {
    // The outer node turns about the table's centre and the inner one is pushed out along the
    // turned axis, so every side can be laid out as if it were side 0.
    Node& turned = add(create<Node>()).at(0, kTableTop, 0).turned(0, 90.0f * side, 0);
    sideNodes[side] = turned.add(create<Node>()).at(0, 0, kWallDistance);

    const int stacks = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const int stack = i / 2;
        const int level = i % 2;
        // Centres the row: 28 tiles make 14 stacks, whose centres run from -6.5 to 6.5 tile
        // widths. Heights are half a thickness for the bottom tile and one and a half for the top.
        const Vec3 place{wallTileSize.width * (stack - (stacks - 1) / 2.0f), wallTileSize.thickness * (level + 0.5f),
                         0};
        // The bottom tile goes in first, which is what makes odd indexes bottom tiles. Only it
        // casts a shadow.
        tiles.push_back(sideNodes[side]->add(create<WallMahItem>(place, level == 0)));
    }
}

void WallMah::resetUI() {
    removeMammon();
    for (WallMahItem* tile : tiles) {
        // Must precede the opacity, since the tile's own reset makes it opaque.
        tile->resetUI();
        tile->setOpacity(0);
    }
}

void WallMah::appearWall() {
    playSound("game_ready01");
    for (WallMahItem* tile : tiles)
        tile->rise();
}

void WallMah::takeFaPai(int count, int startIndex) {
    // A step of 0 only brings the index into the range from 1 to the tile count. With a start of 6
    // the front takes 6, 5, 4 and so on, while the back begins at 8.
    frontIndex = wallIndexAdd(startIndex, 0);
    backIndex = wallIndexAdd(startIndex, -2);
    for (int i = 0; i < count; ++i) {
        // Four tiles leave together, and each group starts 0.1 seconds after the one before.
        const int group = i / 4;
        getWallNextMah().leave(0.1f * group, 0.26f);
    }
}

void WallMah::takeOneMah(int n) {
    for (int i = 0; i < std::abs(n); ++i)
        (n > 0 ? getWallNextMah() : getWallLastMah()).leave(0.1f * i, 0.2f);
}

WallMah::TurnedUp WallMah::appearMammon(int card, bool fromFront) {
    WallMahItem& tile = fromFront ? getWallNextMah() : getWallLastMah();
    // The wall tile is used up like a drawn one, but stays as an unseen placeholder while the
    // face-up model takes its position.
    tile.setOpacity(0);

    const Vec3 hop{0, wallTileSize.thickness, 0};
    const float flip = clipFrames(13);
    Node* const sideNode = tile.getParent();
    // Added to the same side node, so the local position and rotation of the wall tile can be
    // copied as they are. The hop up and down takes as long as the half turn.
    turnedUp.push_back(
        sideNode->add(tileModel(card, TileMaterial::kDefault))
            .at(tile.getPosition3D())
            .turned(tile.getRotation3D())
            .litBy(LightGroup::kTiles)
            .seenBy(kDeskCamera)
            .run(after(clipFrames(8), together(rotateTo(flip, {270, 0, 0}),
                                               sequence(moveBy(flip / 2, hop), moveBy(flip / 2, -hop))))));
    return {tile.getWorldPosition(), static_cast<int>(std::ranges::find(sideNodes, sideNode) - sideNodes.begin())};
}

void WallMah::removeMammon() {
    // The list is emptied before the fades run, so a second call does not touch nodes that are
    // already on their way out.
    for (Node* tile : std::exchange(turnedUp, {}))
        tile->run(sequence(fadeOut(0.1f), removeSelf()));
}

int WallMah::wallIndexAdd(int index, int step) const {
    const int wallCount = static_cast<int>(tiles.size());
    // Adding the count first keeps the remainder from going negative. In a wall of 108, one step
    // from 1 gives 108, and a step of -2 from 108 gives 2. The wall must not be empty.
    return (index + wallCount - step - 1) % wallCount + 1;
}

WallMahItem& WallMah::getWallNextMah() {
    return *tiles[std::exchange(frontIndex, wallIndexAdd(frontIndex, 1)) - 1];
}

WallMahItem& WallMah::getWallLastMah() {
    // The back takes the top of a stack before its bottom: from 8 it goes to 7, then jumps by
    // three to 10, the top of the next stack.
    const bool isBottomTile = backIndex % 2 == 1;
    return *tiles[std::exchange(backIndex, wallIndexAdd(backIndex, isBottomTile ? -3 : 1)) - 1];
}
