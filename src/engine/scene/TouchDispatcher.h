#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Finds the listener that wants a touch, and hands it the rest of that touch.
class TouchDispatcher {
public:
    void dispatch(Node& root, TouchPhase phase, const Touch& touch);
    /// Tells the listener that has the touch, if there is one, that it is over.
    void cancel();

    /// The nodes that a touch at that point is offered to, in that order.
    static std::vector<Node*> listenersAt(Node& root, const Touch& touch);

private:
    static void collect(Node& node, const Touch& touch, std::vector<Node*>& listeners);
    void begin(Node& root, const Touch& touch);
    void offerToAncestors(TouchPhase phase, const Touch& touch);

    Weak<Node> holder;
    Touch latest;
};

} // namespace engine
