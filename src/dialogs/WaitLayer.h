#pragma once

#include "dialogs/Dialog.h"

/// The spinner that holds the screen while a video is awaited.
class WaitLayer : public Dialog {
public:
    bool init();
};
