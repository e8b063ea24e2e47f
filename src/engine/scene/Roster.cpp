/*
 * Walks a list of plain node pointers, where each listed node knows its own index through
 * rosterSlot. Leaving only nulls the entry, so indices hold during a walk, and advance closes the
 * gaps afterwards.
 */
#include "engine/scene/Roster.h"

#include "engine/scene/Node.h"

namespace engine {

void Roster::enlist(Node& node) {
    if (node.rosterSlot)
        return;
    node.rosterSlot = nodes.size();
    nodes.push_back(&node);
}

void Roster::dismiss(Node& node) {
    if (node.rosterSlot)
        nodes[*node.rosterSlot] = nullptr;
    node.rosterSlot.reset();
}

template <class Visit>
void Roster::walk(Visit visit) {
    ++pass;
    // By index: a visit may enlist more, and they wait for the next walk.
    const std::size_t count = nodes.size();
    for (std::size_t i = 0; i < count; ++i)
        if (nodes[i] && !nodes[i]->discarded)
            visit(*nodes[i]);
}

void Roster::advance(float seconds) {
    walk([&](Node& node) {
        node.actions.advance(node, pass, seconds);
        // Its actions may just have removed the node.
        if (node.updates && !node.discarded)
            node.update(seconds);
        // The default update clears updates, so an idle node drops out here until start enlists it
        // again.
        if (!node.updates && node.actions.empty())
            dismiss(node);
    });
    closeRanks();
}

void Roster::beginNewActions() {
    walk([&](Node& node) { node.actions.begin(node, pass); });
}

void Roster::closeRanks() {
    if (std::erase(nodes, nullptr) == 0)
        return;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        nodes[i]->rosterSlot = i;
}

} // namespace engine
