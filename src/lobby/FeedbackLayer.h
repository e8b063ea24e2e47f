#pragma once

#include "dialogs/Dialog.h"
#include "engine/widget/TextField.h"

/// Takes a comment from the player.
class FeedbackLayer : public Dialog {
public:
    bool init();

private:
    void onBtnCommit();
    void onBtnClose() { removeFromParent(); }

    engine::TextField* field = nullptr;
};
