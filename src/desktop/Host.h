#pragma once

#include "desktop/DesktopJava.h"
#include "engine/Engine.h"

namespace desktop {

/// The game on its engine, from the start hook to the end. Whoever owns it feeds the clock.
class Host {
public:
    /// Launches the game at that time of day. Throws a `std::runtime_error` of one plain line when it cannot run.
    Host(engine::Engine::Options options, std::int64_t timeMs);
    ~Host();

    engine::Application& getApplication() { return application; }
    engine::Engine& getEngine() { return services; }

private:
    engine::Application& application;
    DesktopJava java;
    engine::Engine services;
};

} // namespace desktop
