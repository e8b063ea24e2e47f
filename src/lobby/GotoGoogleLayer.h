#pragma once

#include "dialogs/MsgLayer.h"

/// The message box that asks for a rating in the store.
class GotoGoogleLayer : public MsgLayer {
public:
    bool init();

private:
    void onBtnConfirm();
    void onBtnCancel() { closeSoon(); }
};
