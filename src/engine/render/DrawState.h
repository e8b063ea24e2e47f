#pragma once

#include "engine/core/Types.h"

#include <optional>

namespace engine {

/// How the triangles of a draw call meet what the frame holds already.
struct DrawState {
    enum class Cull { None, Back, Front };

    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// Wins the depth test against the surface that it lies on.
    bool onSurface = false;
    bool colorWrite = true;
    std::optional<Blend> blend;

    /// Makes it the state of the next draws.
    void apply() const;
};

} // namespace engine
