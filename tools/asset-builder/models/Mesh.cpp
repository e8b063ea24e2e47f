/*
 * Builds indexed triangle meshes by appending to one vertex list and one index list. `addPolygon`,
 * `addLoft` and `add` number their vertices from the current count, so shapes can follow each
 * other in one mesh. `smoothNormals` blends only across shared indices: the rings of a loft round
 * off, while separately added shapes keep a sharp edge. Indices have 16 bits, so a mesh can
 * address 65,536 vertices at most.
 */
#include "models/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>

namespace art {

void Mesh::addQuad(size_t a, size_t b, size_t c, size_t d) {
    for (const size_t index : {a, b, c, a, c, d})
        indices.push_back(index);
}

void Mesh::addPolygon(const Ring& corners) {
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // The triangles fan out from the first corner: four corners give 0 1 2 and 0 2 3, fewer than
    // three give none.
    for (size_t i = first + 1; i + 1 < vertices.size(); ++i)
        for (const size_t index : {first, i, i + 1})
            indices.push_back(index);
}

// Needs at least one ring, and all of them as long as the first, because vertices are found by
// stepping `length` ahead.
void Mesh::addLoft(std::span<const Ring> rings) {
    const size_t first = vertices.size();
    const size_t length = rings.front().size();
    for (const Ring& ring : rings)
        vertices.insert(vertices.end(), ring.begin(), ring.end());
    for (size_t inner = first; inner + length < vertices.size(); inner += length) {
        const size_t outer = inner + length;
        for (size_t i = 0; i < length; ++i) {
            const size_t next = (i + 1) % length;
            addQuad(inner + i, outer + i, outer + next, inner + next);
        }
    }
}

void Mesh::add(const Mesh& other) {
    // Indices go first, while the vertex count is still the offset at which the other mesh will
    // start.
    for (const uint16_t index : other.indices)
        indices.push_back(vertices.size() + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

void Mesh::smoothNormals() {
    for (Vertex& vertex : vertices)
        vertex.normal = vec3(0);
    for (size_t i = 0; i < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Left at its full length, twice the triangle's area, so that large triangles weigh more
        // in the mean.
        const vec3 normal = cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += normal;
    }
    for (Vertex& vertex : vertices)
        vertex.normal = normalize(vertex.normal);
}

Mesh Mesh::transformed(const mat4& transform) const {
    Mesh copy = *this;
    for (Vertex& vertex : copy.vertices) {
        vertex.position = transform * vec4(vertex.position, 1);
        // The 3x3 part leaves out the shift. This holds for turns and even scaling; uneven scaling
        // would tilt the normals.
        vertex.normal = normalize(glm::mat3(transform) * vertex.normal);
    }
    return copy;
}

mat4 turned(float degrees, vec3 axis) {
    return rotate(mat4(1), glm::radians(degrees), axis);
}

Mesh quad(vec3 centre, vec2 size) {
    Ring corners;
    // Texture v runs downward, so the lower left corner comes first with (0, 1).
    for (const vec2 uv : {vec2(0, 1), vec2(1, 1), vec2(1, 0), vec2(0, 0)})
        corners.push_back({.position = centre + vec3(vec2(uv.x - 0.5f, 0.5f - uv.y) * size, 0), .uv = uv});
    Mesh mesh;
    mesh.addPolygon(corners);
    return mesh;
}

std::vector<OutlinePoint> roundedOutline(vec2 halfSize, float radius, int pointsPerCorner) {
    const std::array<vec2, 4> quadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    std::vector<OutlinePoint> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < pointsPerCorner; ++i) {
            // Both ends of each quarter turn are included, so a corner needs at least two points.
            // With half size 5, radius 2 and three points, the first corner gives (5, 3), (4.41,
            // 4.41) and (3, 5).
            const float angle = glm::radians(90 * (corner + i / (pointsPerCorner - 1.0f)));
            const vec2 outward(std::cos(angle), std::sin(angle));
            outline.push_back({quadrants[corner] * (halfSize - radius) + outward * radius, outward});
        }
    }
    return outline;
}

} // namespace art
