#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A plain node as large as the design area.
class Layer : public Node {
public:
    Layer();
};

} // namespace engine
