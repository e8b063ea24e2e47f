#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <memory>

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

    void update(float seconds);
};

} // namespace engine
