#pragma once

#include "engine/action/ActionRunner.h"
#include "engine/core/Service.h"

namespace engine {

/// The running nodes that have something to do in each frame, in order of arrival. Idle nodes cost a frame nothing.
class Roster : public Service<Roster> {
public:
    void enlist(Node& node);
    void dismiss(Node& node);
    ActionRunner::Pass getPass() const { return pass; }

    /// Runs each node's actions, timers and update.
    void advance(float seconds);
    /// Takes the instant first steps of the actions started in this frame, so that no node is drawn before them.
    void beginNewActions();

private:
    template <class Visit>
    void walk(Visit visit);
    void closeRanks();

    /// A node that leaves makes a gap, because a walk may be under way.
    std::vector<Node*> nodes;
    ActionRunner::Pass pass = 0;
};

} // namespace engine
