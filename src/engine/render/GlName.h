/*
 * A move-only handle that passes wherever GL takes an object's number.
 */
#pragma once

#include <utility>

namespace engine {

/// Owns one GL object. The context must outlive it.
class GlName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, VertexShader, FragmentShader };

    explicit GlName(Kind kind);
    GlName(GlName&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    // Swaps, so the object held before is deleted only when `other` is destroyed, and
    // self-assignment does no harm.
    GlName& operator=(GlName&& other) noexcept {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }
    ~GlName();

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

} // namespace engine
