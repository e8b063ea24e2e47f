/*
 * Builds a box with a message and up to two buttons, and keeps the callbacks until a button is
 * pressed. A press goes through answer, which schedules the removal and then calls the callback if
 * there is one.
 */
#include "dialogs/MsgLayer.h"

using namespace engine;

namespace {

constexpr DialogLayout kMessageBox{
    .size = {570, 320}, .panelY = 147, .titleBarY = 311, .plateY = 312, .title = "xiaoxi"};
constexpr TextStyle kMessageText{.font = kGameFont, .size = 26, .color = kBrown, .align = Align::Centre, .width = 500};

} // namespace

bool MsgLayer::init(std::string_view text, int buttonCount, OnClick onOk, OnClick onCancel) {
    Dialog::init("MsgLayer");
    okCallback = std::move(onOk);
    cancelCallback = std::move(onCancel);

    Node& frame = addMessage(text);
    if (buttonCount == 1) {
        frame.add(greenButton("queren", [this] { onBtnSure(); })).at(285, 70);
    } else if (buttonCount == 2) {
        frame.add(greenButton("queren", [this] { onBtnSure(); }, {.captionAt = kPairCaptionAt})).at(kConfirmAt);
        frame.add(yellowButton("quxiao", [this] { onBtnCancle(); }, {.captionAt = kPairCaptionAt})).at(kCancelAt);
    }
    return true;
}

Node& MsgLayer::addMessage(std::string_view text) {
    Node& frame = addDialogFrame(kMessageBox);
    frame.add(label(text, kMessageText)).at(285, 190);
    return frame;
}

void MsgLayer::answer(const OnClick& callback) {
    // The removal comes a moment later, so the layer, which owns the callback, is still there
    // while it runs.
    closeSoon();
    if (callback)
        callback();
}
