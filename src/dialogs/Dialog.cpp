/*
 * Gives dialogs their common parts: a dimming layer, a framed panel with a title, and the pop-in
 * and delayed closing. Content is added after the dimming layer, and the frame is returned for the
 * caller to fill.
 */
#include "dialogs/Dialog.h"

#include "app/Language.h"
#include "app/SceneMgr.h"
#include "engine/flat/ColorLayer.h"
#include "engine/flat/NineSlice.h"
#include "engine/flat/Sprite.h"

using namespace engine;

bool Dialog::init(std::string name) {
    setName(std::move(name));
    return ModeLayer::init();
}

Node& Dialog::addBackdrop(int opacity) {
    add(colorLayer(kBlack, opacity));
    return add(contentNode());
}

Node& Dialog::addDialogFrame(const DialogLayout& layout) {
    const auto [width, height] = layout.size;
    const float middle = width / 2;

    Node& frame = addBackdrop()
                      .add(nineSlice("lobby_Images_qdtr_public_pic_public_bg.png", {14, 14, 16, 15}, layout.size))
                      .at(fit(kDesignSize.width / 2, layout.y));
    // The inner panel and title bar follow the frame's size: a frame 600 wide gets a panel of 580
    // and a bar of 610, which overhangs by 5 on each side.
    frame.add(nineSlice("lobby_Images_qdtr_public_pic_public_bg2.png", {12, 12, 14, 14}, {width - 20, height - 50}))
        .at(middle, layout.panelY);
    frame.add(nineSlice("lobby_Images_qdtr_public_pic_public_title_bg1.png", {11, 15, 14, 17}, {width + 10, 47}))
        .at(middle, layout.titleBarY);
    Node& plate = frame.add(sprite("lobby_Images_qdtr_public_pic_public_title.png")).at(middle, layout.plateY);
    plate.add(label(tr(layout.title), kTitleText)).at(178.5f, 37);

    popIn(frame);
    return frame;
}

void Dialog::closeSoon() {
    // The removal runs as a timed action, so the caller can finish before the dialog goes.
    run(after(0.01f, removeSelf()));
}

void popIn(Node& node) {
    // Grows to 1.1 in 0.15 s and settles at 1 in another 0.2 s, so a scale set on the node
    // beforehand is lost.
    node.setScale(0.2f);
    node.run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.2f, 1)));
}
