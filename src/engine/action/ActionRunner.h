#pragma once

#include "engine/action/Action.h"

#include <optional>

namespace engine {

/// The actions and timers of one node. Any of them may start or stop others, or itself, while it advances.
class ActionRunner {
public:
    enum class Kind { Action, Timer };
    /// Numbers the walks over the running nodes. Whatever is added during one waits for the next.
    using Pass = std::uint64_t;

    void add(Action action, Kind kind, Pass pass);
    void stop(Kind kind);
    bool has(Kind kind) const;
    bool empty() const { return entries.empty(); }

    /// Gives every action `seconds`, in the order in which they were added.
    void advance(Node& node, Pass pass, float seconds);
    /// Takes the instant first steps of the actions that have not begun.
    void begin(Node& node, Pass pass);
    /// Whether the action that is advancing has been stopped meanwhile.
    bool isInterrupted() const { return current && entries[*current].over; }

private:
    struct Entry {
        Action action;
        Kind kind;
        Pass addedIn;
        bool begun = false;
        bool over = false;
    };

    void advanceEntry(std::size_t index, Node& node, Pass pass, float seconds);
    void dropFinished();

    std::vector<Entry> entries;
    std::optional<std::size_t> current;
};

} // namespace engine
