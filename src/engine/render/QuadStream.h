#pragma once

#include "engine/core/Geometry.h"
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
///
/// They are gathered into runs, each one draw call. The caller numbers the runs in the order in which it draws them.
class QuadStream {
public:
    QuadStream();

    /// The box that quads take up in the world.
    static Box boundsOf(const Mat4& transform, std::span<const Quad> quads);

    void clear();
    void append(int run, const Mat4& transform, std::span<const Quad> quads);
    /// Whether a run after `run` covers any of `area`, as the 2D camera sees them.
    bool isCoveredAfter(int run, const Box& area) const;
    void upload();
    /// Draws an uploaded run, and answers how many vertices it had.
    int draw(int run, const Mat4& viewProjection, const Texture& texture) const;

private:
    /// What one `append` added.
    struct Piece {
        int run;
        std::size_t firstVertex;
        std::size_t vertexCount;
        Box bounds;
    };
    struct Vertex {
        Vec3 position;
        Vec2 texCoord;
        Vec4 color;
    };

    Program program;
    Mesh mesh{Attribute::Position, Attribute::TexCoord, Attribute::Color};
    /// As they arrived, and by runs. `upload` sorts the pieces, and points them at the latter.
    std::vector<Vertex> vertices;
    std::vector<Vertex> sortedVertices;
    std::vector<Piece> pieces;
};

} // namespace engine
