// The actions that change one thing.

#include "engine/action/Action.h"

#include "engine/action/Stopwatch.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {

/// Shows the progress of a fixed time. `apply` is handed what `read` answered at the start, and may amend it.
template <class Read, class Apply>
class Change final : public Action::Behaviour {
public:
    Change(float seconds, Read read, Apply apply) : watch(seconds), read(std::move(read)), apply(std::move(apply)) {}

    // Reads the origin at the start and not at construction, so an action waiting in a sequence
    // sets out from where the steps before it left the node. A repetition reads it anew.
    void start(Node& node) override {
        watch.restart();
        origin = std::invoke(read, node);
    }
    bool advance(Node& node, float& seconds) override {
        // Takes from seconds what this change still needs; the rest stays for whatever follows.
        // The finish is a progress of exactly 1, so apply has been given the end by then.
        const float progress = watch.spend(seconds);
        apply(node, origin, progress);
        return progress == 1;
    }
    float duration() const override { return watch.duration(); }

private:
    Stopwatch watch;
    Read read;
    Apply apply;
    std::invoke_result_t<Read, Node&> origin{};
};

template <class Read, class Apply>
Action change(float seconds, Read read, Apply apply) {
    return Action(std::make_unique<Change<Read, Apply>>(seconds, std::move(read), std::move(apply)));
}

/// An action that needs to remember nothing of the node.
template <class Apply>
Action timed(float seconds, Apply apply) {
    // The origin has to be a value that can be stored, which void is not, so a null pointer takes
    // its place.
    return change(
        seconds, [](Node&) { return nullptr; },
        [apply = std::move(apply)](Node& node, std::nullptr_t, float progress) { apply(node, progress); });
}

/// Exact at both ends, and all the way where the ends are equal.
template <class T>
T between(T from, T to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

/// Adds `amount` to a property, on top of whatever else changes it meanwhile.
Action changeBy(float seconds, Vec3 amount, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)) {
    // from is where the node would be without this change, last is what was set in the previous
    // frame.
    struct Course {
        Vec3 from;
        Vec3 last;
    };
    const auto read = [get](Node& node) { return Course{(node.*get)(), (node.*get)()}; };
    return change(seconds, read, [=](Node& node, Course& course, float progress) {
        // What the property moved since then is someone else's doing and shifts the origin. From 0
        // with an amount of 10, half way sets 5; if another action adds 3, the reading is 8, the
        // origin becomes 3 and the end is 13. Two such changes at once therefore add up.
        course.from += (node.*get)() - course.last;
        course.last = course.from + amount * progress;
        (node.*set)(course.last);
    });
}

float turnToward(float from, float to, float progress) {
    // The remainder lies between -180 and 180: from 350 to 10 the difference of -340 becomes 20,
    // so half way is 360 and not 180.
    const float turn = std::remainder(to - from, 360.0f);
    // The end is the wanted angle itself, 10 in that case and not the equal 370. From 180 to 0 the
    // remainder is -180, which is turned into 180.
    return progress == 1 ? to : from + (turn == -180 ? 180 : turn) * progress;
}

} // namespace

// Holds a delay of 0 rather than null, so that the operator -> can be used on a default action.
Action::Action() : Action(delay(0)) {}

Action::Action(std::unique_ptr<Behaviour> behaviour) : behaviour(std::move(behaviour)) {}

Action tween(float seconds, std::function<void(Node&, float progress)> apply) {
    return timed(seconds, std::move(apply));
}

Action delay(float seconds) {
    return timed(seconds, [](Node&, float) {});
}

Action call(std::function<void()> function) {
    return timed(0, [function = std::move(function)](Node&, float) {
        if (function)
            function();
    });
}

Action show() {
    return timed(0, [](Node& node, float) { node.setVisible(true); });
}

Action hide() {
    return timed(0, [](Node& node, float) { node.setVisible(false); });
}

Action removeSelf() {
    return timed(0, [](Node& node, float) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 position) {
    return change(seconds, &Node::getPosition,
                  [=](Node& node, Vec2 from, float progress) { node.setPosition(between(from, position, progress)); });
}

Action moveTo(float seconds, Vec3 position) {
    return change(seconds, &Node::getPosition3D, [=](Node& node, Vec3 from, float progress) {
        node.setPosition3D(between(from, position, progress));
    });
}

Action moveBy(float seconds, Vec2 offset) {
    return moveBy(seconds, Vec3{offset, 0});
}

Action moveBy(float seconds, Vec3 offset) {
    return changeBy(seconds, offset, &Node::getPosition3D, &Node::setPosition3D);
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::getRotation, [=](Node& node, float from, float progress) {
        node.setRotation(turnToward(from, degrees, progress));
    });
}

Action rotateTo(float seconds, Vec3 degrees) {
    return change(seconds, &Node::getRotation3D, [=](Node& node, Vec3 from, float progress) {
        node.setRotation3D({turnToward(from.x, degrees.x, progress), turnToward(from.y, degrees.y, progress),
                            turnToward(from.z, degrees.z, progress)});
    });
}

Action rotateBy(float seconds, float degrees) {
    return rotateBy(seconds, Vec3{0, 0, degrees});
}

// The amount is not shortened as in rotateTo, so 720 makes two full turns.
Action rotateBy(float seconds, Vec3 degrees) {
    return changeBy(seconds, degrees, &Node::getRotation3D, &Node::setRotation3D);
}

Action scaleTo(float seconds, float scale) {
    return change(seconds, &Node::getScale3D, [=](Node& node, Vec3 from, float progress) {
        node.setScale3D(between(from, Vec3{scale}, progress));
    });
}

Action scaleTo(float seconds, float x, float y) {
    return change(seconds, &Node::getScale3D, [=](Node& node, Vec3 from, float progress) {
        node.setScale(between(from.x, x, progress), between(from.y, y, progress));
    });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::getOpacity, [=](Node& node, int from, float progress) {
        // Rounds to the nearest: from 100 to 51, half way is 75.5 and gives 76, where a cast alone
        // would give 75.
        node.setOpacity(static_cast<int>(std::lround(between<float>(from, opacity, progress))));
    });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

} // namespace engine
