/*
 * Routes one touch at a time to a single holder. A touch that begins is offered to the listeners,
 * last drawn first, until one claims it; later phases go to that holder, though an ancestor may
 * take over as the touch begins or moves. The holder is a weak handle, so a node that is gone gets
 * no more calls.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>
#include <utility>

namespace engine {

void TouchDispatcher::dispatch(Node& root, TouchPhase phase, const Touch& touch) {
    latest = touch;
    switch (phase) {
    case TouchPhase::Began:
        cancel();
        begin(root, touch);
        offerToAncestors(phase, touch);
        break;
    case TouchPhase::Moved:
        // Asked first, so an ancestor that takes over receives this same move.
        offerToAncestors(phase, touch);
        if (holder)
            holder->onTouchMoved(touch);
        break;
    case TouchPhase::Ended:
        // Cleared before the call, so that a cancel from within it finds no holder.
        if (const Weak<Node> last = std::exchange(holder, nullptr))
            last->onTouchEnded(touch);
        break;
    case TouchPhase::Cancelled: cancel(); break;
    }
}

void TouchDispatcher::cancel() {
    if (const Weak<Node> last = std::exchange(holder, nullptr))
        last->onTouchCancelled(latest);
}

std::vector<Node*> TouchDispatcher::listenersAt(Node& root, const Touch& touch) {
    std::vector<Node*> listeners;
    collect(root, touch, listeners);
    std::ranges::reverse(listeners);
    return listeners;
}

void TouchDispatcher::collect(Node& node, const Touch& touch, std::vector<Node*>& listeners) {
    if (!node.admitsTouch(touch))
        return;
    node.inDrawingOrder([&](Node& child) { collect(child, touch, listeners); },
                        [&] {
                            if (node.touchable)
                                listeners.push_back(&node);
                        });
}

void TouchDispatcher::begin(Node& root, const Touch& touch) {
    for (Node* listener : listenersAt(root, touch)) {
        // The list was made beforehand, and an earlier listener may have removed this one.
        if (!listener->isDiscarded() && listener->onTouchBegan(touch)) {
            holder = listener;
            return;
        }
    }
}

void TouchDispatcher::offerToAncestors(TouchPhase phase, const Touch& touch) {
    for (Node* node = holder ? holder->getParent() : nullptr; node; node = node->getParent()) {
        if (node->interceptTouch(phase, touch)) {
            cancel();
            holder = node;
            return;
        }
    }
}

} // namespace engine
