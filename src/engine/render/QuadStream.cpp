/*
 * Gathers textured quads as world-space triangles and draws them run by run from one vertex
 * buffer. A frame goes clear, append, upload, draw: append transforms the corners on the CPU and
 * notes a piece with its run and bounds, upload regroups the vertices so that each run is
 * contiguous, and draw issues a single call for a run. The pieces link these steps, since
 * isCoveredAfter reads their bounds and draw their offsets.
 */
#include "engine/render/QuadStream.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t kVerticesPerQuad = 6;
constexpr std::size_t kReservedQuads = 2048;

constexpr std::string_view kVertexShader = R"(
uniform mat4 u_viewProjection;
in vec3 a_position;
in vec2 a_texCoord;
in vec4 a_color;
out vec2 v_texCoord;
flat out vec4 v_color;

void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D u_texture;
in vec2 v_texCoord;
flat in vec4 v_color;
out vec4 fragColor;

// A mipmap level serves until it is nearly twice as fine as the screen.
const float kSharpness = -0.45;

void main() {
    fragColor = texture(u_texture, v_texCoord, kSharpness) * v_color;
})";

} // namespace

QuadStream::QuadStream() : program(kVertexShader, kFragmentShader) {
    vertices.reserve(kReservedQuads * kVerticesPerQuad);
    sortedVertices.reserve(kReservedQuads * kVerticesPerQuad);
    pieces.reserve(kReservedQuads);
}

// Needs at least one quad, because the box starts from the first. Two opposite corners of each
// rectangle are enough, as the transform is applied to the finished box.
Box QuadStream::boundsOf(const Mat4& transform, std::span<const Quad> quads) {
    const Vec3 start{quads.front().area.x, quads.front().area.y, 0};
    Box bounds{start, start};
    for (const Quad& quad : quads) {
        const auto [x, y, width, height] = quad.area;
        for (const Vec3 corner : {Vec3{x, y, 0}, Vec3{x + width, y + height, 0}})
            bounds = bounds.merged({corner, corner});
    }
    return bounds.transformed(transform);
}

void QuadStream::clear() {
    vertices.clear();
    pieces.clear();
}

bool QuadStream::isCoveredAfter(int run, const Box& area) const {
    // Only x and y count, and the comparisons are strict, so boxes that merely share an edge do
    // not cover each other.
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        const auto& [low, high] = piece.bounds;
        return piece.run > run && low.x < area.max.x && area.min.x < high.x && low.y < area.max.y &&
               area.min.y < high.y;
    });
}

void QuadStream::append(int run, const Mat4& transform, std::span<const Quad> quads) {
    pieces.push_back({run, vertices.size(), quads.size() * kVerticesPerQuad, boundsOf(transform, quads)});
    for (const Quad& quad : quads) {
        const auto corner = [&](float right, float up) {
            const Rect& area = quad.area;
            const Rect& texture = quad.texture;
            // Texture y runs from the top, hence 1 - up: with the default texture rectangle the
            // lower left corner gets (0, 1).
            return Vertex{transform * Vec4{area.x + right * area.width, area.y + up * area.height, 0, 1},
                          {texture.x + right * texture.width, texture.y + (1 - up) * texture.height},
                          quad.color};
        };
        const Vertex lowerLeft = corner(0, 0);
        const Vertex upperRight = corner(1, 1);
        vertices.insert(vertices.end(), {lowerLeft, corner(1, 0), upperRight, lowerLeft, upperRight, corner(0, 1)});
    }
}

void QuadStream::upload() {
    // The second key keeps the order of arrival within a run. If runs 0, 1, 0 arrive with 6
    // vertices each, the pieces are copied from offsets 0, 12, 6.
    std::ranges::sort(pieces, {}, [](const Piece& piece) { return std::pair(piece.run, piece.firstVertex); });
    sortedVertices.clear();
    for (Piece& piece : pieces) {
        // The exchange yields the old offset into vertices while storing the new one into
        // sortedVertices.
        const auto first = vertices.begin() + std::exchange(piece.firstVertex, sortedVertices.size());
        sortedVertices.insert(sortedVertices.end(), first, first + piece.vertexCount);
    }
    mesh.upload<Vertex>(sortedVertices);
}

int QuadStream::draw(int run, const Mat4& viewProjection, const Texture& texture) const {
    // Both searches need the pieces sorted by upload, and the run must have at least one piece.
    const Piece& first = *std::ranges::lower_bound(pieces, run, {}, &Piece::run);
    const Piece& last = *std::prev(std::ranges::upper_bound(pieces, run, {}, &Piece::run));
    const int vertexCount = last.firstVertex + last.vertexCount - first.firstVertex;

    program.use();
    program.set("u_viewProjection", viewProjection);
    program.set("u_texture", texture, 0);
    mesh.bind();
    glDrawArrays(GL_TRIANGLES, first.firstVertex, vertexCount);
    return vertexCount;
}

} // namespace engine
