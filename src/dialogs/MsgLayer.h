#pragma once

#include "dialogs/Dialog.h"

/// The message box. It is opened through `GlobalMgr::showMsgLayer`.
class MsgLayer : public Dialog {
public:
    /// A count of 1 gives OK, 2 gives OK and Cancel, any other no button. Either callback may be empty.
    bool init(std::string_view text, int buttonCount, OnClick onOk, OnClick onCancel);

protected:
    /// Where a pair of buttons and their captions stand.
    static constexpr engine::Vec2 kConfirmAt{400, 70};
    static constexpr engine::Vec2 kCancelAt{170, 70};
    static constexpr engine::Vec2 kPairCaptionAt{81.5f, 40};

    /// Adds the frame with the message on it, and answers the frame.
    engine::Node& addMessage(std::string_view text);

private:
    void onBtnSure() { answer(okCallback); }
    void onBtnCancle() { answer(cancelCallback); }
    void answer(const OnClick& callback);

    OnClick okCallback;
    OnClick cancelCallback;
};
