#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A 2D emitter described by a property list. It starts at once.
class ParticleSystem : public Node {
public:
    bool init(std::string_view plistPath);
};

} // namespace engine
