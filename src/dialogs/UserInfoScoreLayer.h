#pragma once

#include "dialogs/Dialog.h"

/// One seat's player at a glance: coins, record in the running variant, and level.
class UserInfoScoreLayer : public Dialog {
public:
    bool init() { return Dialog::init("UserInfoScoreLayer"); }

    /// Builds the dialog for seat 0 to 3 of the running variant. Called once, right after creation.
    void setDatdBySeat(int seat);

private:
    void onBtnClose() { removeFromParent(); }
};
