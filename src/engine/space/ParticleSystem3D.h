#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Billboards sent out by a particle script. It starts stopped.
class ParticleSystem3D : public Node {
public:
    bool init(std::string_view scriptPath);

    /// Starts from the beginning.
    void start();
    void stop();
};

} // namespace engine
