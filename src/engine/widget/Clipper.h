#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Confines its children, and their touches, to its content box.
class Clipper : public Node {
public:
    void visit(Renderer& renderer) override;
    bool admitsTouch(const Touch& touch) const override;
};

} // namespace engine
