#pragma once

#include "engine/core/Types.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// Something that a node does over time, built from the words below and started with `Node::run`.
class Action {
public:
    /// What an action does. Beside the kinds below, frame and skeletal animation have theirs.
    class Behaviour {
    public:
        virtual ~Behaviour() = default;
        /// Called before the first `advance`, and again for every repetition.
        virtual void start(Node&) {}
        /// Spends up to `seconds` and leaves the rest in it. True once finished.
        virtual bool advance(Node& node, float& seconds) = 0;
        virtual float duration() const = 0;
    };

    /// An action that does nothing and takes no time.
    Action();
    explicit Action(std::unique_ptr<Behaviour> behaviour);

    Behaviour* operator->() const { return behaviour.get(); }

private:
    std::unique_ptr<Behaviour> behaviour;
};

/// Calls `apply` in every frame with the progress, from 0 to exactly 1.
Action tween(float seconds, std::function<void(Node&, float progress)> apply);

Action delay(float seconds);
Action call(std::function<void()> function);
Action show();
Action hide();
Action removeSelf();

/// The 2D moves leave z alone.
Action moveTo(float seconds, Vec2 position);
Action moveTo(float seconds, Vec3 position);
Action moveBy(float seconds, Vec2 offset);
Action moveBy(float seconds, Vec3 offset);
/// Takes the short way round on each axis, +180 on a tie.
Action rotateTo(float seconds, float degrees);
Action rotateTo(float seconds, Vec3 degrees);
Action rotateBy(float seconds, float degrees);
Action rotateBy(float seconds, Vec3 degrees);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
/// Fades start from the node's present opacity.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);

Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);

/// One after another; each step hands the rest of its frame to the next.
Action sequence(std::vector<Action> steps);
/// Side by side, until the longest ends.
Action together(std::vector<Action> parts);
/// An action that takes no time is repeated once in every frame.
Action repeatForever(Action action);

template <std::same_as<Action>... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <std::same_as<Action>... Actions>
Action sequence(Actions... steps) {
    return sequence(actionList(std::move(steps)...));
}

template <std::same_as<Action>... Actions>
Action together(Actions... parts) {
    return together(actionList(std::move(parts)...));
}

/// Waits, then calls.
Action after(float seconds, std::function<void()> function);
/// Waits, then acts.
Action after(float seconds, Action action);

} // namespace engine
