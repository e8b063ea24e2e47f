#pragma once

#include "app/Singleton.h"
#include "engine/scene/Node.h"

#include <optional>

/// Where the pictures of an animation are.
enum class FrameSource { Sheet = 1, Files = 2 };

/// Which cached animation to run, and how.
struct AnimationParam {
    std::string_view name;
    /// Writes the two fields below into the cached animation, for this run and the later ones.
    bool overrideTiming = false;
    /// Seconds a frame.
    float delayPerUnit = 0;
    bool restoreOriginalFrame = false;
};

/// Builds frame animations from numbered pictures, and runs them by name.
class AnimationMgr : public Singleton<AnimationMgr> {
public:
    /// Caches `count` pictures, named by `pattern` with the numbers from `first` for its "%d".
    void loadAnimationFromFrame(std::string_view pattern, int first, int count, std::string_view name,
                                FrameSource source);
    void removeCachedAnimation(std::string_view name);

    /// The action that shows it once, or for ever. Nothing when it is not cached.
    std::optional<engine::Action> getAnimation(const AnimationParam& param);
    std::optional<engine::Action> getAniForever(const AnimationParam& param);
    /// Runs it on a sprite, and then `then`. False, with nothing run, when it is not cached.
    bool runAnimation(engine::Node& node, const AnimationParam& param, engine::Action then = {});
    bool runAnimationAndForever(engine::Node& node, const AnimationParam& param);
};
