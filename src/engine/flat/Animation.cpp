/*
 * Plays a run of sprite frames as an action, and keeps such runs by name. The stopwatch turns the
 * seconds given to each advance into progress from 0 to 1, and that progress picks the frame to
 * show. The sprite's own frame is noted at the start, so that it can come back at the end.
 */
#include "engine/flat/Animation.h"

#include "engine/action/Stopwatch.h"
#include "engine/flat/Sprite.h"

namespace engine {

namespace {

class Animate final : public Action::Behaviour {
public:
    explicit Animate(Animation run)
        : animation(std::move(run)), watch(animation.delayPerUnit * animation.frames.size()) {}

    void start(Node& node) override {
        watch.restart();
        // Null on a node that is no sprite; the action then only lets its time pass.
        target = dynamic_cast<Sprite*>(&node);
        if (target)
            original = target->getSpriteFrame();
    }
    bool advance(Node&, float& seconds) override {
        const float progress = watch.spend(seconds);
        if (target)
            target->setSpriteFrame(frameAt(progress));
        return progress == 1;
    }
    float duration() const override { return watch.duration(); }

private:
    const SpriteFrame& frameAt(float progress) const {
        const std::size_t count = animation.frames.size();
        // Returning here for an empty run also keeps count - 1 below from wrapping round.
        if (count == 0 || (progress == 1 && animation.restoreOriginalFrame))
            return original;
        // With 4 frames, progress 0.5 shows index 2; progress 1 gives 4, which is held to the last
        // index, 3.
        return animation.frames[std::min(static_cast<std::size_t>(progress * count), count - 1)];
    }

    Animation animation;
    Stopwatch watch;
    Sprite* target = nullptr;
    SpriteFrame original;
};

} // namespace

void AnimationCache::add(std::string name, Animation animation) {
    animations.insert_or_assign(std::move(name), std::move(animation));
}

void AnimationCache::remove(std::string_view name) {
    animations.erase(std::string(name));
}

// The pointer leads into the map, so it holds until that name is removed; adding the name again
// replaces what it points to.
Animation* AnimationCache::find(std::string_view name) {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

Action animate(Animation animation) {
    return Action(std::make_unique<Animate>(std::move(animation)));
}

} // namespace engine
