/*
 * Builds furniture parts with y up from rounded outlines and rectangles. `moulding` lofts the
 * rings of `ringOf` into one skin. `drapedFromAbove` takes texture coordinates from x and z, so it
 * has to run before `inTableFrame` exchanges the axes.
 */
#include "models/Joinery.h"

namespace art {

Ring ringOf(const Contour& contour, int pointsPerCorner) {
    Ring ring;
    // The outline's y becomes -z, which keeps the ring counter-clockwise when seen from above.
    for (const auto& point : roundedOutline(vec2(contour.halfSize), contour.radius, pointsPerCorner))
        ring.push_back({.position = {point.position.x, contour.height, -point.position.y},
                        .normal = {0, 1, 0},
                        .color = {vec3(contour.light), 1}});
    return ring;
}

Mesh moulding(std::initializer_list<Contour> contours, int pointsPerCorner) {
    std::vector<Ring> rings;
    for (const Contour& contour : contours)
        rings.push_back(ringOf(contour, pointsPerCorner));
    Mesh mesh;
    mesh.addLoft(rings);
    // The light below reads these normals: an upright wall keeps half its colour, a face turned up
    // keeps all of it.
    mesh.smoothNormals();
    // The light is overhead, because the wind box turns to face the banker.
    for (Vertex& vertex : mesh.vertices)
        vertex.color *= vec4(vec3(0.5f + 0.5f * glm::clamp(vertex.normal.y, 0.0f, 1.0f)), 1);
    return mesh;
}

Mesh slab(vec2 from, vec2 to, float height) {
    Mesh mesh = quad(vec3(0), vec2(1));
    for (Vertex& vertex : mesh.vertices) {
        const vec2 corner = mix(from, to, vertex.uv);
        vertex.position = {corner.x, height, corner.y};
        vertex.normal = {0, 1, 0};
    }
    return mesh;
}

Mesh drapedFromAbove(Mesh mesh, float width, vec2 centre) {
    for (Vertex& vertex : mesh.vertices)
        vertex.uv = (vec2(vertex.position.x, vertex.position.z) - centre) / width + 0.5f;
    return mesh;
}

// Maps (x, y, z) to (-x, z, y - originHeight), a turn and a shift without mirroring, so triangles
// keep their winding.
Mesh inTableFrame(const Mesh& mesh, float originHeight) {
    return mesh.transformed({{-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, 0, -originHeight, 1}});
}

} // namespace art
