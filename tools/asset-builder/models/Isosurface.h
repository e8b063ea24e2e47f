#pragma once

#include "models/Mesh.h"

#include <functional>

namespace art {

/// The distance from a point to the surface of a solid; negative inside it.
using Field = std::function<float(vec3)>;

/// The direction in which a field grows.
vec3 normalAt(const Field& field, vec3 point);
/// The point of a solid's surface that lies next to the given one.
vec3 ontoSurface(const Field& field, vec3 point);
/// Meshes what lies of a solid's surface within a box, with one vertex in each cell that it crosses (surface nets).
Mesh isosurface(const Field& field, vec3 low, vec3 high, float cellSize);

} // namespace art
