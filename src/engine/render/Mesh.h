#pragma once

#include "engine/render/GlName.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

/// What a vertex may hold, all of it in floats.
enum class Attribute { Position, Normal, TexCoord, Color, Joints, Weights, Id, Alpha };

struct AttributeFormat {
    /// What a vertex shader calls it.
    const char* name;
    int floats;
};
/// In the order of `Attribute`.
inline constexpr std::array<AttributeFormat, 8> kAttributeFormats{{{"a_position", 3},
                                                                   {"a_normal", 3},
                                                                   {"a_texCoord", 2},
                                                                   {"a_color", 4},
                                                                   {"a_joints", 4},
                                                                   {"a_weights", 4},
                                                                   {"a_id", 1},
                                                                   {"a_alpha", 4}}};

/// Triangles on the GPU.
class Mesh {
public:
    /// `layout` lists the members of the vertex type, in their order.
    Mesh(std::initializer_list<Attribute> layout);

    /// Replaces the content. Without indices, every three vertices are a triangle.
    template <class Vertex>
    void upload(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices = {}) {
        uploadBytes(std::as_bytes(vertices), indices);
    }
    int getIndexCount() const { return indexCount; }
    void bind() const;

private:
    void uploadBytes(std::span<const std::byte> vertices, std::span<const std::uint16_t> indices);

    GlName vertexArray{GlName::Kind::VertexArray};
    GlName vertexBuffer{GlName::Kind::Buffer};
    GlName indexBuffer{GlName::Kind::Buffer};
    int indexCount = 0;
};

} // namespace engine
