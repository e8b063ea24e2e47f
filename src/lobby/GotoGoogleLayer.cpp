/*
 * Puts a question and two buttons into a message box; either answer closes it through closeSoon(),
 * and confirming then hands over to GlobalMgr::gotoGoogle().
 */
#include "lobby/GotoGoogleLayer.h"

#include "app/GlobalMgr.h"

bool GotoGoogleLayer::init() {
    constexpr ButtonLook kConfirm{"lobby/btn_public_green.png", kLightPress, kPairCaptionAt};
    constexpr ButtonLook kCancel{"lobby/btn_public_yellow.png", kLightPress, kPairCaptionAt};
    const auto confirm = [this] { onBtnConfirm(); };
    const auto cancel = [this] { onBtnCancel(); };

    Dialog::init("GotoGoogleLayer");
    engine::Node& frame = addMessage(tr("goto_google_tip"));
    frame.add(greenButton("queren", confirm, kConfirm)).at(kConfirmAt);
    frame.add(yellowButton("quxiao", cancel, kCancel)).at(kCancelAt);
    return true;
}

void GotoGoogleLayer::onBtnConfirm() {
    closeSoon();
    GlobalMgr::getInstance().gotoGoogle();
}
