/*
 * Scales the painting by the two screen ratios, each over the smaller: 0.8 and 1 give 1 and 1.25,
 * never less than 1.
 */
#include "dialogs/LobbyBackdrop.h"

#include "app/AssetPaths.h"
#include "app/SceneMgr.h"

#include <algorithm>

using namespace engine;

Ref<Sprite> lobbyBackdrop() {
    const Vec2 cover = Vec2{SceneMgr::nRatioX, SceneMgr::nRatioY} / std::min(SceneMgr::nRatioX, SceneMgr::nRatioY);
    auto painting = sprite(kLobbyBackdrop);
    Placed(*painting).at(512, 0).anchored(anchor::kBottom).scaled(cover.x, cover.y);
    return painting;
}
