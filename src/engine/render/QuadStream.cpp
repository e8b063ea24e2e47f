#include "engine/render/QuadStream.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

constexpr std::size_t kReservedVertices = 6 * 2048;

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
    vertices.reserve(kReservedVertices);
}

void QuadStream::append(const Mat4& transform, std::span<const Quad> quads) {
    for (const Quad& quad : quads) {
        const auto corner = [&](float right, float up) {
            const Rect& area = quad.area;
            const Rect& texture = quad.texture;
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
    mesh.upload<Vertex>(vertices);
}

void QuadStream::draw(const Mat4& viewProjection, const Texture& texture, int firstVertex, int vertexCount) const {
    program.use();
    program.set("u_viewProjection", viewProjection);
    program.set("u_texture", texture, 0);
    mesh.bind();
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

} // namespace engine
