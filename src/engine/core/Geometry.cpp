/*
 * Bounds, ray hits and rotations, worked out axis by axis.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <limits>

namespace engine {

Box Box::transformed(const Mat4& transform) const {
    // The centre moves as a point (w = 1), while the half extents take the absolute matrix
    // columns, which spares transforming eight corners. A 2 by 2 square turned 45 degrees about z
    // reaches 0.707 + 0.707 = 1.414 along x and y.
    const Vec3 centre = transform * Vec4{(min + max) / 2.0f, 1};
    Vec3 reach{0};
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3{transform[axis]}) * (extent()[axis] / 2);
    return {centre - reach, centre + reach};
}

Box Box::merged(const Box& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

bool Ray::intersects(const Box& box) const {
    // Starting at 0 leaves out boxes wholly behind the origin.
    float entry = 0;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - origin[axis];
        const float toMax = box.max[axis] - origin[axis];
        if (direction[axis] != 0) {
            // A negative direction meets the max side first, hence the min and max of both
            // quotients.
            entry = std::max(entry, std::min(toMin / direction[axis], toMax / direction[axis]));
            exit = std::min(exit, std::max(toMin / direction[axis], toMax / direction[axis]));
        } else if (toMin > 0 || toMax < 0) {
            // A ray parallel to this pair of sides misses if it starts outside them.
            return false;
        }
    }
    return entry <= exit;
}

Mat4 rotationMatrix(Vec3 degrees) {
    Mat4 matrix{1};
    // Each rotate multiplies on the right, so x, applied last here, acts first on a vector.
    if (degrees.z != 0)
        matrix = glm::rotate(matrix, glm::radians(-degrees.z), {0, 0, 1});
    if (degrees.y != 0)
        matrix = glm::rotate(matrix, glm::radians(degrees.y), {0, 1, 0});
    if (degrees.x != 0)
        matrix = glm::rotate(matrix, glm::radians(degrees.x), {1, 0, 0});
    return matrix;
}

} // namespace engine
