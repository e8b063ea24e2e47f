#pragma once

#include "engine/core/Types.h"

namespace engine {

/// An axis-aligned box.
struct Box {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 extent() const { return max - min; }
    /// The box round this one's corners after `transform`.
    Box transformed(const Mat4& transform) const;
    /// The box round this one and `other`.
    Box merged(const Box& other) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, -1};

    bool intersects(const Box& box) const;
};

/// The rotation by Euler angles in degrees: about x, then y (both right-handed), then clockwise about z.
Mat4 rotationMatrix(Vec3 degrees);

} // namespace engine
