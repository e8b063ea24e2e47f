#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// One animation of an armature. docs/formats.md explains the fields.
struct ArmatureClip {
    /// One value over time.
    struct Track {
        struct Key {
            float time;
            float value;
        };

        float at(float time) const;

        /// At least one, in order of time.
        std::vector<Key> keys;
        bool smooth = false;
    };
    struct Layer {
        TextureRef image;
        Blend blend;
        Track x;
        Track y;
        Track scale;
        Track rotation;
        Track opacity;
    };

    float duration = 0;
    bool loop = false;
    std::vector<Layer> layers;
};
using ArmatureClips = std::map<std::string, ArmatureClip, std::less<>>;

/// A file that is missing or malformed is reported, and has no clips.
ArmatureClips loadArmatureClips(std::string_view path);

} // namespace engine
