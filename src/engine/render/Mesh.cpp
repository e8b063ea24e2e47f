/*
 * Keeps triangles in GL buffers together with a vertex array that remembers how to read them. The
 * constructor records the layout once, before there is any data; `uploadBytes` then replaces only
 * the buffers' content, so `bind` is enough to select both.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

namespace engine {

Mesh::Mesh(std::initializer_list<Attribute> layout) {
    const auto floatsOf = [](Attribute attribute) { return kAttributeFormats[int(attribute)].floats; };
    GLsizei stride = 0;
    // Position, Normal and TexCoord take 3 + 3 + 2 floats: a stride of 32 bytes, with offsets 0,
    // 12 and 24.
    for (const Attribute attribute : layout)
        stride += floatsOf(attribute) * sizeof(float);

    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so it must already be bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    std::uintptr_t offset = 0;
    for (const Attribute attribute : layout) {
        glEnableVertexAttribArray(GLuint(attribute));
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
        const auto* start = reinterpret_cast<const void*>(offset);
        glVertexAttribPointer(GLuint(attribute), floatsOf(attribute), GL_FLOAT, GL_FALSE, stride, start);
        offset += floatsOf(attribute) * sizeof(float);
    }
}

void Mesh::bind() const {
    glBindVertexArray(vertexArray);
}

void Mesh::uploadBytes(std::span<const std::byte> vertices, std::span<const std::uint16_t> indices) {
    // Without this, the indices would go into the index buffer of whichever vertex array is bound.
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size(), vertices.data(), indices.empty() ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    if (!indices.empty())
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STATIC_DRAW);
    indexCount = indices.size();
}

} // namespace engine
