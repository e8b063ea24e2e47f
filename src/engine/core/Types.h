#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// Opacity runs from 0 to this.
inline constexpr int kOpaque = 255;

/// Anchor points, as fractions of a node's content box.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomLeft{0, 0};
} // namespace anchor

/// How a drawn colour meets the one behind it. Textures are premultiplied.
struct Blend {
    enum class Factor { One, SourceAlpha, OneMinusSourceAlpha, DestinationAlpha };

    Factor source = Factor::One;
    Factor destination = Factor::OneMinusSourceAlpha;

    bool operator==(const Blend&) const = default;
};
inline constexpr Blend kPremultiplied{};
inline constexpr Blend kAdditive{Blend::Factor::One, Blend::Factor::One};

/// The bit of the camera that draws 2D, which is every node's default mask, and those of the game's own cameras.
namespace CameraFlag {
inline constexpr unsigned kDefault = 1;
inline constexpr unsigned kUser1 = 2;
inline constexpr unsigned kUser2 = 4;
} // namespace CameraFlag

} // namespace engine
