#pragma once

#include "engine/core/Types.h"

#include <vector>

namespace playtest {

/// All that the driver knows of the table and its view.
class GameProbe {
public:
    /// Looks at the game after a frame. A mismatch is described on standard error, and counted once while it lasts.
    void observe();

    int getHandsFinished() const { return handsFinished; }
    /// How often the table on screen, once its animations had settled, differed from the real one.
    int getViewMismatches() const { return viewMismatches; }
    /// Where the tiles that the player can touch are, in design units.
    std::vector<engine::Vec2> tileTargets() const;

private:
    int handsFinished = 0;
    int viewMismatches = 0;
    int frameCount = 0;
    bool handWasRunning = false;
    bool viewWasWrong = false;
};

} // namespace playtest
