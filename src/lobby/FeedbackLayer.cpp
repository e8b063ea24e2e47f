/*
 * Builds a dialog around one text field and passes what the player typed to DataAnalytics. The
 * commit button reads the field through the pointer kept by init(), and each outcome shows its own
 * tip. An empty comment is not sent, and only a successful report closes the dialog.
 */
#include "lobby/FeedbackLayer.h"

#include "app/DataAnalytics.h"
#include "app/GlobalMgr.h"
#include "engine/flat/NineSlice.h"

using namespace engine;

namespace {

constexpr DialogLayout kFeedback{.size = {700, 450}, .panelY = 212, .titleBarY = 434, .plateY = 435, .title = "fankui"};
constexpr ButtonLook kSubmit{.image = "lobby/btn_public_yellow.png", .pressZoom = kLightPress};

} // namespace

bool FeedbackLayer::init() {
    const auto commit = [this] { onBtnCommit(); };

    Dialog::init("FeedbackLayer");
    Node& frame = addDialogFrame(kFeedback);
    frame.add(closeButton([this] { onBtnClose(); })).at(685, 441);
    frame.add(nineSlice("lobby/ting_info_di2.png", {13, 13, 13, 13}, {600, 250})).at(350, 268);
    // 20 narrower and 22 lower than the plate beneath it, which keeps the text off the plate's
    // border.
    field = frame.add(create<TextField>(Size{580, 228}, kBodyText, tr("fankui_shuru_tishiyu"))).at(350, 269);
    frame.add(yellowButton("tijiao", commit, kSubmit)).at(350, 98);
    frame.add(label(tr("fankui_tishiyu"), kHintText)).at(350, 47);
    return true;
}

void FeedbackLayer::onBtnCommit() {
    const GlobalMgr& global = GlobalMgr::getInstance();
    const std::string& comment = field->getString();
    if (comment.empty()) {
        global.showTipMsg(tr("fankui_no_content"));
    } else if (DataAnalytics::playerAdvice(comment)) {
        global.showTipMsg(tr("fankui_chenggong"));
        // Comes last, because removal may destroy the dialog and with it the string that `comment`
        // refers to.
        removeFromParent();
    } else {
        // The dialog stays, so that the comment is not lost.
        global.showTipMsg(tr("fankui_shibai"));
    }
}
