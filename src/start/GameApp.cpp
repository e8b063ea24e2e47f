/*
 * Ties the application callbacks to the game's singletons and supplies the concrete screens.
 * startApplication creates the GameApp; onLaunched renews GameData and hands GlobalMgr the
 * factories from listScreens. Between launch and onTerminate, the background and foreground
 * callbacks just stop and restart the Director's animation.
 */
#include "start/GameApp.h"

#include "app/GameData.h"
#include "app/GlobalMgr.h"
#include "app/SceneMgr.h"
#include "dialogs/MsgLayer.h"
#include "dialogs/TipMsgLayer.h"
#include "dialogs/WaitLayer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "lobby/GotoGoogleLayer.h"
#include "lobby/LobbyScene.h"
#include "start/Variants.h"

using namespace engine;

namespace {

std::unique_ptr<GameApp> application;

// The create entries are factories, so no screen is built here; the list of variants is made at
// once.
Screens listScreens() {
    return {.createLobby = LobbyScene::createScene,
            .createTip = create<TipMsgLayer, std::string_view>,
            .createMessageBox = create<MsgLayer, std::string_view, int, OnClick, OnClick>,
            .createWaitLayer = create<WaitLayer>,
            .createRatingPrompt = create<GotoGoogleLayer>,
            .variants = listVariants()};
}

} // namespace

GlContextAttributes GameApp::getGlContextAttributes() const {
    return {.redBits = 8,
            .greenBits = 8,
            .blueBits = 8,
            .alphaBits = 8,
            .depthBits = 24,
            .stencilBits = 8,
            .multisamplingCount = 0};
}

bool GameApp::onLaunched() {
    // Destroying first makes a repeated launch start with a new GameData instead of the one left
    // over.
    GameData::destroyInstance();
    GameData::getInstance();
    GlobalMgr::getInstance().setScreens(listScreens());
    SceneMgr::getInstance();
    return true;
}

void GameApp::onBackground() {
    Director::get().stopAnimation();
}

void GameApp::onForeground() {
    Director::get().startAnimation();
}

void GameApp::onTerminate() {
    destroySingletons();
}

Application* startApplication() {
    logDebug("main", __func__);
    // The static pointer keeps ownership. A second call would destroy the earlier GameApp and
    // leave its returned pointer dangling.
    application = std::make_unique<GameApp>();
    return application.get();
}
