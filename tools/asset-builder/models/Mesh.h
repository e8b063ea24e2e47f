#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace art {

using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

struct Vertex {
    vec3 position{0};
    vec3 normal{0, 0, 1};
    vec2 uv{0};
    vec4 color{1};
    glm::vec<4, uint8_t> joints{0};
    vec4 weights{0};
};

/// A closed loop of vertices.
using Ring = std::vector<Vertex>;

/// Triangles, counter-clockwise when seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    /// Joins four existing vertices by two triangles.
    void addQuad(size_t a, size_t b, size_t c, size_t d);
    /// Adds a convex polygon.
    void addPolygon(const Ring& corners);
    /// Stretches a skin over equally long rings. It faces whoever sees them run counter-clockwise and grow.
    void addLoft(std::span<const Ring> rings);
    /// Adds the triangles of another mesh.
    void add(const Mesh& other);
    /// Gives each vertex the mean normal of the triangles that meet in it.
    void smoothNormals();
    /// A copy that is moved and turned.
    Mesh transformed(const mat4& transform) const;
};

/// A turn about an axis.
mat4 turned(float degrees, vec3 axis);

/// A rectangle that faces +z and shows a whole texture upright.
Mesh quad(vec3 centre, vec2 size);

/// A point of a flat outline and the direction that leads away from the shape there.
struct OutlinePoint {
    vec2 position;
    vec2 outward;
};
/// The counter-clockwise outline of a centred rectangle with round corners.
std::vector<OutlinePoint> roundedOutline(vec2 halfSize, float radius, int pointsPerCorner);

} // namespace art
