#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

/// Owns the running scene and the engine's one clock. It steps; the `Renderer` draws.
class Director : public Service<Director> {
public:
    Director();
    ~Director();

    /// The design area, which is stretched over the whole frame.
    Size getWinSize() const;
    void setDesignResolution(Size size);
    /// The frame in pixels.
    Size getFrameSize() const;
    void setFrameSize(Size pixels);
    /// The time between frames that the game asks of its host.
    float getAnimationInterval() const;
    void setAnimationInterval(float seconds);

    /// The first scene runs at once. Otherwise the old scene's actions, timers and touches end at once, and the scenes
    /// change places at the next frame.
    void replaceScene(Ref<Scene> scene);
    Scene* getRunningScene() const;

    /// One frame: the scene change, the nodes' actions and timers, then the scheduler. A long step is cut short.
    void step(float seconds);
    /// While stopped, `step` does nothing.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;

    /// The time of day in milliseconds: what the host set, plus every step since.
    std::int64_t getTimeMs() const;
    void setTimeMs(std::int64_t milliseconds);

    /// Input from the host. Locations are in design units, y up.
    void touch(TouchPhase phase, Vec2 location);
    /// Text for the field that has the keyboard: committed text, the input method's unfinished text, a backspace.
    void insertText(std::string_view utf8);
    void composeText(std::string_view utf8);
    void deleteBackward();
    /// Whether a text field has the keyboard.
    bool wantsText() const;

private:
    Scheduler scheduler;
};

} // namespace engine
