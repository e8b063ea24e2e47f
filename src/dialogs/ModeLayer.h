#pragma once

#include "engine/scene/Layer.h"

/// A layer that, while it shows, keeps every touch from what lies beneath. It draws nothing.
class ModeLayer : public engine::Layer {
public:
    bool init() {
        listenForTouches();
        return true;
    }

    bool onTouchBegan(const engine::Touch&) override { return isShown(); }
};
