// The actions that are made of others.

#include "engine/action/Action.h"
#include "engine/action/Stopwatch.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

class Sequence final : public Action::Behaviour {
public:
    explicit Sequence(std::vector<Action> steps) : steps(std::move(steps)) {}

    void start(Node&) override {
        next = 0;
        begun = false;
    }
    bool advance(Node& node, float& seconds) override {
        // Goes on to the next step within the same frame: with steps of 0.3 and 0.5 seconds, a
        // frame of 0.4 ends the first and gives 0.1 to the second. No further step is taken once
        // one has had the action stopped.
        for (; next < steps.size() && !node.isActionInterrupted(); ++next, begun = false) {
            // A step is started when its turn comes, so it reads the node as the earlier steps
            // left it.
            if (!std::exchange(begun, true))
                steps[next]->start(node);
            if (!steps[next]->advance(node, seconds))
                return false;
        }
        return true;
    }
    float duration() const override {
        float sum = 0;
        for (const Action& step : steps)
            sum += step->duration();
        return sum;
    }

private:
    std::vector<Action> steps;
    std::size_t next = 0;
    bool begun = false;
};

class Together final : public Action::Behaviour {
public:
    explicit Together(std::vector<Action> actions) {
        for (Action& action : actions)
            parts.push_back({std::move(action)});
    }

    void start(Node&) override {
        // The parts themselves are started in advance, so one that stops the action keeps those
        // after it from starting.
        for (Part& part : parts)
            part.begun = part.finished = false;
    }
    bool advance(Node& node, float& seconds) override {
        const float frame = seconds;
        bool finished = true;
        for (Part& part : parts) {
            if (part.finished || node.isActionInterrupted())
                continue;
            if (!std::exchange(part.begun, true))
                part.action->start(node);
            // Each part has the whole frame to itself, and the smallest rest is what is left for
            // all: parts of 0.2 and 0.5 seconds in a frame of 0.6 leave 0.4 and 0.1, so 0.1 goes
            // on.
            float rest = frame;
            part.finished = part.action->advance(node, rest);
            finished &= part.finished;
            seconds = std::min(seconds, rest);
        }
        return finished;
    }
    float duration() const override {
        float longest = 0;
        for (const Part& part : parts)
            longest = std::max(longest, part.action->duration());
        return longest;
    }

private:
    struct Part {
        Action action;
        bool begun = false;
        bool finished = false;
    };
    std::vector<Part> parts;
};

class Forever final : public Action::Behaviour {
public:
    explicit Forever(Action action) : action(std::move(action)) {}

    void start(Node&) override { inRound = false; }
    bool advance(Node& node, float& seconds) override {
        // A round that ends within the frame is followed by the next: 0.2 seconds repeated in a
        // frame of 0.5 makes two rounds and begins a third.
        while (!node.isActionInterrupted()) {
            const float before = seconds;
            const bool wholeRound = !std::exchange(inRound, true);
            if (wholeRound)
                action->start(node);
            if (!action->advance(node, seconds))
                break;
            inRound = false;
            // A round that began and ended here without using time would repeat without end, so
            // the next waits for another frame. A round carried over from an earlier frame may end
            // on no time, and a new one can still follow it.
            if (wholeRound && seconds == before)
                break;
        }
        // Takes the whole frame and never finishes, so a step after it in a sequence is not
        // reached.
        seconds = 0;
        return false;
    }
    float duration() const override { return std::numeric_limits<float>::infinity(); }

private:
    Action action;
    bool inRound = false;
};

/// Hands its action the time unevenly, along a curve that rises from (0, 0) to (1, 1).
class Eased final : public Action::Behaviour {
public:
    using Curve = float (*)(float);

    // watch asks the member action for its duration, so action has to be declared before watch.
    Eased(Action inner, Curve curve) : action(std::move(inner)), watch(action->duration()), curve(curve) {}

    void start(Node& node) override {
        watch.restart();
        handedOver = 0;
        action->start(node);
    }
    bool advance(Node& node, float& seconds) override {
        const float progress = watch.spend(seconds);
        // The last share is generous, so that rounding cannot leave the action short of its end.
        const float due = progress == 1 ? duration() + 1 : curve(progress) * duration();
        // Only the growth since the last frame is handed over. For 2 seconds under easeSineIn,
        // 0.59 is due half way, and the last due of 3 then gives a share of 2.41.
        float share = due - std::exchange(handedOver, due);
        action->advance(node, share);
        return progress == 1;
    }
    float duration() const override { return watch.duration(); }

private:
    Action action;
    Stopwatch watch;
    Curve curve;
    float handedOver = 0;
};

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
/// An exponential ease doubles this many times on its way.
constexpr float kDoublings = 10;

Action eased(Action action, Eased::Curve curve) {
    return Action(std::make_unique<Eased>(std::move(action), curve));
}

} // namespace

Action easeSineIn(Action action) {
    return eased(std::move(action), [](float t) { return 1 - std::cos(t * kQuarterTurn); });
}

Action easeSineOut(Action action) {
    return eased(std::move(action), [](float t) { return std::sin(t * kQuarterTurn); });
}

Action easeExponentialIn(Action action) {
    // The power alone would give about 0.001 at 0, so that point is set apart.
    return eased(std::move(action), [](float t) { return t == 0 ? 0 : std::exp2(kDoublings * (t - 1)); });
}

Action easeExponentialOut(Action action) {
    // Gives about 0.999 at 1, but Eased does not ask the curve at the end.
    return eased(std::move(action), [](float t) { return 1 - std::exp2(-kDoublings * t); });
}

Action sequence(std::vector<Action> steps) {
    return Action(std::make_unique<Sequence>(std::move(steps)));
}

Action together(std::vector<Action> parts) {
    return Action(std::make_unique<Together>(std::move(parts)));
}

Action repeatForever(Action action) {
    return Action(std::make_unique<Forever>(std::move(action)));
}

Action after(float seconds, std::function<void()> function) {
    return after(seconds, call(std::move(function)));
}

Action after(float seconds, Action action) {
    return sequence(delay(seconds), std::move(action));
}

} // namespace engine
