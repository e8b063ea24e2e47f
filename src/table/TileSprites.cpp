/*
 * Makes the sprites that show a tile, choosing model and picture by card and finding materials in
 * the desk folder.
 */
#include "table/TileSprites.h"

#include "app/AssetPaths.h"
#include "table/GameBaseMgr.h"
#include "table/GameLogic.h"

using namespace engine;

std::string deskAsset(std::string_view name) {
    return deskDir + std::string(name);
}

Ref<BatchSprite3D> tileModel(int card, std::string_view material) {
    return create<BatchSprite3D>(GameBaseMgr::getMahPath(card), deskAsset(material));
}

Ref<BatchSprite3D> tileShadow() {
    auto shadow = create<BatchSprite3D>(deskAsset("yiny.c3t"), deskAsset(TileMaterial::kShadow));
    // A mask of zero shares no bit with any light. It is set on the material's batch, so one
    // setting holds for all shadows.
    shadow->setLightMask(LightGroup::kUnlit);
    return shadow;
}

Ref<Sprite> tileFace(int card) {
    return sprite(deskAsset("mahs/mah1.png"), GameLogic::getMahTextureRect(card));
}
