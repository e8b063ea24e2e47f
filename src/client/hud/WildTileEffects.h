#pragma once

#include "engine/flat/Sprite.h"

namespace client {

/// The strip that leads from the turned-up tile to the wild one. It opens, and removes itself.
engine::Ref<engine::Node> wildTilePanel(int flippedCard, int wildCard);

/// The small tile in the corner of the screen that shows which tile is wild.
class WildIndicator : public engine::Sprite {
public:
    bool init();

    /// The tile flies here from the middle of the screen, and lands in a shower of sparks.
    void flyIn(int wildCard);

private:
    void addFlyingTile(int wildCard);
    void addLandingLight();

    engine::Sprite* mammonFace = nullptr;
};

} // namespace client
