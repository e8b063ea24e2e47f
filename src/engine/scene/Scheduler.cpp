/*
 * Runs per-frame callbacks by priority, then the posted functions. New callbacks wait in arrivals
 * and new posts in posted until beginFrame takes them in, so a callback may schedule or post
 * without disturbing the lists that finishFrame is walking.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Subscription Scheduler::scheduleUpdate(std::function<void(float)> update, int priority) {
    auto subscription = std::make_shared<Update>(std::move(update));
    arrivals.push_back({subscription, priority});
    return subscription;
}

void Scheduler::post(std::function<void()> function) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(function));
}

void Scheduler::update(float seconds) {
    beginFrame();
    finishFrame(seconds);
}

void Scheduler::beginFrame() {
    std::erase_if(entries, [](const Entry& entry) { return entry.update.expired(); });
    for (Entry& entry : arrivals) {
        // Equal priorities keep their order of arrival.
        const auto place = std::ranges::upper_bound(entries, entry.priority, {}, &Entry::priority);
        entries.insert(place, std::move(entry));
    }
    arrivals.clear();

    const std::scoped_lock lock(postedMutex);
    due.swap(posted);
}

void Scheduler::finishFrame(float seconds) {
    // Locking keeps a callback alive while it runs, even if it drops its own subscription.
    for (const Entry& entry : entries)
        if (const auto update = entry.update.lock())
            (*update)(seconds);
    for (const auto& function : due)
        function();
    due.clear();
}

} // namespace engine
