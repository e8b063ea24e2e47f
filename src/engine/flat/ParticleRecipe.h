#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// What a 2D emitter sends out. docs/formats.md explains the fields.
struct ParticleRecipe {
    struct Range {
        float low = 0;
        float high = 0;
    };

    /// One that is missing or malformed is reported, and sends out nothing.
    static ParticleRecipe load(std::string_view plistPath);

    TextureRef texture;
    Blend blend;
    float rate = 0;
    Range life;
    Range x;
    Range y;
    Range angle;
    Range radius;
    Range speed;
    Vec2 gravity{0};
    Range startSize;
    std::optional<Range> endSize;
    Range rotation;
    Range spin;
    /// From 0 to 1, not premultiplied.
    Vec4 startColor{1};
    Vec4 endColor{1};
    float fadeIn = 0;
};

} // namespace engine
