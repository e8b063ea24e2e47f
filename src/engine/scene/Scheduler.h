#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// Keeps a callback registered for as long as it lives. It may be dropped from inside that callback.
using Subscription = std::shared_ptr<void>;

/// Per-frame updates of whatever is not a node.
class Scheduler : public Service<Scheduler> {
public:
    /// Calls `update` with each frame's seconds, from the next frame on. Lower priorities run first.
    [[nodiscard]] Subscription scheduleUpdate(std::function<void(float)> update, int priority = 0);
    /// Runs `function` on the render thread in the next frame. The one operation that any thread may call.
    void post(std::function<void()> function);

    /// One frame.
    void update(float seconds);
    /// The same in two halves. What is scheduled or posted between them waits for the next frame.
    void beginFrame();
    void finishFrame(float seconds);

private:
    using Update = std::function<void(float)>;
    struct Entry {
        std::weak_ptr<Update> update;
        int priority;
    };

    std::vector<Entry> entries;
    std::vector<Entry> arrivals;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> due;
};

} // namespace engine
