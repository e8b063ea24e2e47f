#pragma once

namespace engine {

/// The GL surface that an application wants, in bits.
struct GlContextAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamplingCount = 0;
};

/// A game as its host sees it. The host calls these on the render thread, in this order.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the surface and the engine exist.
    virtual GlContextAttributes getGlContextAttributes() const = 0;
    /// The engine stands and the director knows the frame's size and the time. False when the game cannot run.
    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    /// The engine is about to go: the game lets go of everything that depends on it.
    virtual void onTerminate() = 0;
};

} // namespace engine

/// The start hook, which the game's library defines and exports. The library owns the application.
extern "C" engine::Application* startApplication();
