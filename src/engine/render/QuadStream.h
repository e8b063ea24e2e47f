#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Program.h"

#include <vector>

namespace engine {

/// A textured rectangle in the xy plane of a node's frame.
struct Quad {
    Rect area;
    /// In texture coordinates, y from the top.
    Rect texture{0, 0, 1, 1};
    /// Premultiplied.
    Vec4 color{1};
};

/// All the quads of one frame, placed in the world and sent to the GPU in one piece.
class QuadStream {
public:
    QuadStream();

    void clear() { vertices.clear(); }
    int getVertexCount() const { return int(vertices.size()); }
    void append(const Mat4& transform, std::span<const Quad> quads);
    void upload();
    /// Draws a run of the uploaded vertices.
    void draw(const Mat4& viewProjection, const Texture& texture, int firstVertex, int vertexCount) const;

private:
    struct Vertex {
        Vec3 position;
        Vec2 texCoord;
        Vec4 color;
    };

    Program program;
    Mesh mesh{Attribute::Position, Attribute::TexCoord, Attribute::Color};
    std::vector<Vertex> vertices;
};

} // namespace engine
