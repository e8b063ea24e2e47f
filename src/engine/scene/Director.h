#pragma once

#include "engine/scene/Graveyard.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TextReceiver.h"
#include "engine/scene/TouchDispatcher.h"

#include <functional>

namespace engine {

/// Owns the running scene and the engine's one clock. It steps; the `Renderer` draws.
class Director : public Service<Director> {
public:
    /// The most seconds that one step plays.
    static constexpr float kLongestStep = 0.25f;

    Director();
    ~Director();

    /// The design area, which is stretched over the whole frame.
    Size getWinSize() const { return designSize; }
    void setDesignResolution(Size size) { designSize = size; }
    /// The frame in pixels.
    Size getFrameSize() const { return frameSize; }
    void setFrameSize(Size pixels) { frameSize = pixels; }
    /// The time between frames that the game asks of its host.
    float getAnimationInterval() const { return animationInterval; }
    void setAnimationInterval(float seconds) { animationInterval = seconds; }

    /// The first scene runs at once. Otherwise the old scene's actions, timers and touches end at once, and the scenes
    /// change places at the next frame.
    void replaceScene(Ref<Scene> replacement);
    /// The same, but the replacement is built only once the old scene is gone and `onSceneReplaced` has run, so that
    /// the two are never held at once.
    void replaceScene(std::function<Ref<Scene>()> build);
    Scene* getRunningScene() const { return scene.get(); }

    /// One frame: the scene change, the nodes' actions and timers, then the scheduler. A long step is cut short.
    void step(float seconds);
    /// While stopped, `step` and `touch` do nothing.
    void stopAnimation();
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }

    /// The time of day in milliseconds: what the host set, plus every step since.
    std::int64_t getTimeMs() const;
    void setTimeMs(std::int64_t milliseconds) { timeMs = static_cast<double>(milliseconds); }

    /// Input from the host. Locations are in design units, y up.
    void touch(TouchPhase phase, Vec2 location);
    /// Text for the field that has the keyboard: committed text, the input method's unfinished text, a backspace.
    void insertText(std::string_view utf8);
    void composeText(std::string_view utf8);
    void deleteBackward();
    /// Whether a text field has the keyboard.
    bool wantsText() const { return getKeyboardOwner() != nullptr; }
    TextReceiver* getKeyboardOwner() const { return keyboardOwner.get(); }
    /// It has the keyboard until the next touch begins.
    void giveKeyboardTo(TextReceiver* receiver);

    /// Called when the nodes of a replaced scene are gone.
    std::function<void()> onSceneReplaced;

private:
    void changeScene();
    void retire(Ref<Scene> old);

    Scheduler scheduler;
    Roster roster;
    Graveyard graveyard;
    TouchDispatcher touches;
    Ref<Scene> scene;
    Ref<Scene> nextScene;
    std::function<Ref<Scene>()> buildNextScene;
    Weak<TextReceiver> keyboardOwner;

    Size designSize{1024, 578};
    Size frameSize = designSize;
    float animationInterval = 1.0f / 60;
    double timeMs = 0;
    bool animating = true;
};

} // namespace engine
