#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A vertical list that clips its items and scrolls with inertia and bounce. Anchored at its lower-left corner.
class ListView : public Node {
public:
    bool init(Size size, float itemGap = 0);

    /// Adds a plain node of that size below the others.
    Node& addItem(Size size);
};

} // namespace engine
