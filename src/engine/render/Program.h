#pragma once

#include "engine/core/Types.h"
#include "engine/render/GlName.h"

#include <glm/mat3x3.hpp>

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Texture;

/// A vertex and a fragment shader, linked. Setting a uniform that they do not use does nothing.
class Program {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws the compiler's complaint.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::span<const std::string> defines = {});

    /// Makes it the program that `set` and the next draws address.
    void use() const;
    void set(std::string_view uniform, int value) const;
    void set(std::string_view uniform, float value) const;
    void set(std::string_view uniform, Vec3 value) const { set(uniform, std::span<const Vec3>(&value, 1)); }
    void set(std::string_view uniform, Vec4 value) const { set(uniform, std::span<const Vec4>(&value, 1)); }
    void set(std::string_view uniform, const Mat4& value) const { set(uniform, std::span(&value, 1)); }
    void set(std::string_view uniform, std::span<const Vec3> values) const;
    void set(std::string_view uniform, std::span<const Vec4> values) const;
    void set(std::string_view uniform, std::span<const glm::mat3> values) const;
    void set(std::string_view uniform, std::span<const Mat4> values) const;
    /// Binds `texture` as `unit`, and points a sampler at it.
    void set(std::string_view sampler, const Texture& texture, int unit) const;

private:
    void findUniforms();
    int locate(std::string_view uniform) const;

    GlName name{GlName::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};

} // namespace engine
