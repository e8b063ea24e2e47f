/*
 * Unrolls and folds a panel of three buttons by animating its vertical scale, which starts at 0.
 * The panel's buttons call the caller's handlers directly and leave the panel as it is.
 */
#include "client/hud/DropMenu.h"

#include "app/SceneMgr.h"
#include "engine/flat/NineSlice.h"
#include "engine/flat/Sprite.h"

using namespace engine;

namespace client {

bool DropMenu::init(const Handlers& handlers) {
    menuButton = add(imageButton("btn-S.png", [this] { onBtnMenu(); })).at(fit(988, 542));
    menuPanel = add(nineSlice("pjn_frame_d1.png", {21, 50, 23, 53}, {65, 230}))
                    .at(fit(988, 514.6f))
                    .anchored(anchor::kTop)
                    .scaled(1, 0);
    menuPanel->add(imageButton("btn-SZ-n.png", handlers.onBtnSet)).at(31, 192);
    menuPanel->add(sprite("pjn_frame_JG.png")).at(32.5f, 156);
    menuPanel->add(imageButton("btn-BZ-n.png", handlers.onBtnHelp)).at(32.5f, 119);
    menuPanel->add(sprite("pjn_frame_JG.png")).at(32.5f, 82);
    menuPanel->add(imageButton("btn-TC-n.png", handlers.onBtnExit)).at(32.5f, 48);
    return true;
}

void DropMenu::onBtnMenu() {
    constexpr float kSeconds = 0.3f;
    // The scale is exactly 1 only after an opening has finished, so a press at, say, 0.6 sends the
    // panel open, whichever way it was moving.
    const bool fullyOpen = menuPanel->getScale3D().y == 1;
    menuButton->run(rotateTo(kSeconds, fullyOpen ? 360 : 180));
    menuPanel->run(scaleTo(kSeconds, 1, fullyOpen ? 0 : 1));
}

} // namespace client
