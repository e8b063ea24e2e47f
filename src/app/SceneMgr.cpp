/*
 * Starts the game's display: sets frame rate and design grid, works out the factors that keep art
 * in proportion, then creates and runs the lobby.
 */
#include "app/SceneMgr.h"

#include "app/GlobalMgr.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kFrameInterval = 1.0f / 60;
constexpr float kWideAspect = 16.0f / 9;
/// Aspects from the one to the other count as 16:9.
constexpr double kNarrowestExact = 1.776;
constexpr double kWidestExact = 1.778;

} // namespace

Vec2 SceneMgr::fitFactors(Size frame) {
    const float aspect = frame.width / frame.height;
    if (kNarrowestExact <= aspect && aspect <= kWidestExact)
        return {1, 1};
    // The longer side is shrunk. A 4:3 frame gives {1, 0.75}, a 2:1 frame about {0.889, 1}.
    return aspect < kWideAspect ? Vec2{1, aspect / kWideAspect} : Vec2{kWideAspect / aspect, 1};
}

void SceneMgr::runFirstScene() {
    Director& director = Director::get();
    designSize = kDesignSize;
    director.setAnimationInterval(kFrameInterval);
    director.setDesignResolution(designSize);

    // Set before the lobby is created, since `contentNode` and `fit` read the factors at the time
    // of the call.
    const Vec2 factors = fitFactors(director.getFrameSize());
    nRatioX = factors.x;
    nRatioY = factors.y;

    GlobalMgr& global = GlobalMgr::getInstance();
    global.init();
    Ref<Scene> lobby = global.getScreens().createLobby();
    // Taken before the move below, which empties `lobby`.
    currScene = lobby.get();
    director.replaceScene(std::move(lobby));
}

Ref<Node> contentNode() {
    auto node = create<Node>();
    node->setScale(SceneMgr::nRatioX, SceneMgr::nRatioY);
    return node;
}
