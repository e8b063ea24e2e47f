#pragma once

#include "engine/render/Texture.h"

#include <vector>

namespace engine {

/// One stream of a 3D particle script. Lengths are in the node's frame; docs/formats.md describes the fields.
struct ParticleEmitter {
    /// The lowest and the highest value that a particle may draw.
    using Range = Vec2;

    TextureRef image;
    Blend blend;

    int burst = 0;
    float rate = 0;
    /// 0 for ever.
    float duration = 0;
    Range life{1};

    Vec3 area{0};
    Vec3 velocity{0};
    Vec3 scatter{0};
    Vec3 gravity{0};
    float drag = 0;

    Range size{1};
    float growth = 1;
    float stretch = 1;
    Range angle{0};
    Range spin{0};
    /// Straight alpha, spread evenly over a life. Not empty.
    std::vector<Vec4> colors;

    /// The most particles that can be alive at once.
    float capacity() const { return burst + rate * life.y + 1; }
};

/// Empty, and reported, when the file is missing or malformed.
std::vector<ParticleEmitter> loadParticleScript(std::string_view path);

} // namespace engine
