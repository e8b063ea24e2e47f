#pragma once

#include "engine/core/Types.h"

#include <glm/mat3x3.hpp>

#include <array>
#include <string_view>

namespace engine {

class Light;
class Program;
class Scene;

/// The kinds of light that count, beside the ambient ones.
struct LightKinds {
    bool directional = true;
    bool point = true;
    bool spot = true;

    bool operator==(const LightKinds&) const = default;
};

/// The lights that reach one object, as the programs take them.
class Lighting {
public:
    /// What a shader that is lit starts with: the uniforms, `beamAt` and `diffuseAt`.
    static const std::string_view kShaderSource;

    /// Gathers the enabled lights whose flag shares a bit with `mask`. If there is none, the ambient light is white.
    Lighting(const Scene& scene, unsigned mask, LightKinds kinds = {});

    /// Whether any light reaches the object.
    bool isLit() const { return lit; }
    /// Sets the uniforms of the program in use.
    void apply(const Program& program) const;

private:
    static constexpr int kLightsOfEachKind = 2;
    static constexpr int kCapacity = 3 * kLightsOfEachKind;

    void add(const Light& light);

    bool lit = false;
    Vec3 ambient{0};
    int count = 0;
    std::array<Vec3, kCapacity> colors{};
    std::array<Vec3, kCapacity> directions{};
    std::array<Vec3, kCapacity> positions{};
    /// The inverse range, 0 for a directional light, and the cosines of the outer and inner cone.
    std::array<Vec3, kCapacity> reaches{};
};

/// Turns normals as `transform` turns a surface: its inverse transpose, but for a positive factor. Sound at scale 0.
glm::mat3 normalMatrix(const Mat4& transform);

/// The channels from 0 to 1.
inline Vec3 toVector(Color color) {
    return Vec3{color.r, color.g, color.b} / 255.0f;
}

} // namespace engine
