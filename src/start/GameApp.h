#pragma once

#include "engine/platform/Application.h"

/// The game, as its host drives it.
class GameApp : public engine::Application {
public:
    engine::GlContextAttributes getGlContextAttributes() const override;
    /// Seeds the random generator and, the first time, shows the lobby.
    bool onLaunched() override;
    /// Only stops the frame loop: the profile is saved at every change anyway.
    void onBackground() override;
    void onForeground() override;
    void onTerminate() override;
};
