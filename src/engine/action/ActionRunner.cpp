/*
 * Keeps a node's actions and timers in one list and walks it by index. While an entry advances,
 * stopping and finishing only mark entries as over; they are erased afterwards, so the indices
 * hold. What an action adds lies beyond the count taken at the start of the walk and waits for the
 * next.
 */
#include "engine/action/ActionRunner.h"

#include <algorithm>
#include <utility>

namespace engine {

void ActionRunner::add(Action action, Kind kind, Pass pass) {
    entries.push_back({std::move(action), kind, pass});
}

void ActionRunner::stop(Kind kind) {
    for (Entry& entry : entries)
        entry.over |= entry.kind == kind;
    if (!current)
        dropFinished();
}

bool ActionRunner::has(Kind kind) const {
    return std::ranges::any_of(entries, [kind](const Entry& entry) { return entry.kind == kind && !entry.over; });
}

void ActionRunner::advance(Node& node, Pass pass, float seconds) {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        advanceEntry(i, node, pass, seconds);
    dropFinished();
}

void ActionRunner::begin(Node& node, Pass pass) {
    // Zero seconds are enough for leading instant steps, so a sequence that begins with hide has
    // hidden the node before any time passes.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i)
        if (!entries[i].begun && entries[i].kind == Kind::Action)
            advanceEntry(i, node, pass, 0);
    dropFinished();
}

// The action may add entries and so move them all; only its behaviour stays where it is.
void ActionRunner::advanceEntry(std::size_t index, Node& node, Pass pass, float seconds) {
    if (entries[index].over || entries[index].addedIn == pass)
        return;
    current = index;
    if (!std::exchange(entries[index].begun, true))
        entries[index].action->start(node);
    if (entries[index].action->advance(node, seconds))
        entries[index].over = true;
    current.reset();
}

void ActionRunner::dropFinished() {
    std::erase_if(entries, [](const Entry& entry) { return entry.over; });
}

} // namespace engine
