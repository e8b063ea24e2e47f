#pragma once

#include "dialogs/Dialog.h"

namespace desktop {

/// What the desktop shows in the place of a rewarded video: a short countdown that can be skipped.
class Interlude : public Dialog {
public:
    /// `onEnd` is told, once, the `AdvertCode` of how it ended.
    bool init(std::function<void(int code)> onEnd);

private:
    void countDown();
    void end(int code);

    std::function<void(int)> report;
    engine::Label* counter = nullptr;
    int secondsLeft = 5;
};

} // namespace desktop
