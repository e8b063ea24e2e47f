/*
 * Dims the screen at 100 and spins a picture in its middle without end, one full turn a second.
 */
#include "dialogs/WaitLayer.h"

#include "app/SceneMgr.h"
#include "engine/flat/Sprite.h"

using namespace engine;

bool WaitLayer::init() {
    Dialog::init("WaitLayer");
    Node& content = addBackdrop(100);
    Node& spinner = content.add(sprite("lobby/loading.png")).at(fit(kDesignSize.centre())).scaled(0.7f);
    spinner.run(repeatForever(rotateBy(0.5f, 180)));
    return true;
}
