/*
 * Plays a clip by giving each of its layers a sprite of its own, with an action that samples the
 * layer's tracks. The clips are loaded once in init, and play may then be called repeatedly, each
 * call replacing the sprites of the one before.
 */
#include "engine/flat/Armature.h"

#include "engine/core/MissingAssets.h"
#include "engine/flat/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

/// `layer` belongs to the armature, which outlives its children.
Action follow(const ArmatureClip::Layer& layer, float duration) {
    return tween(duration, [&layer, duration](Node& node, float progress) {
        // Tracks are keyed in seconds, so progress is turned back into time: 0.25 of a 2 second
        // clip is 0.5.
        const float time = progress * duration;
        node.setPosition({layer.x.at(time), layer.y.at(time)});
        node.setScale(layer.scale.at(time));
        node.setRotation(layer.rotation.at(time));
        // Clamped before the cast, since a track may hold values outside 0 to 255.
        node.setOpacity(static_cast<int>(std::clamp<float>(layer.opacity.at(time), 0, kOpaque)));
    });
}

} // namespace

bool Armature::init(std::string_view path) {
    file = path;
    clips = loadArmatureClips(path);
    setCascadeOpacityEnabled(true);
    // True even if the file could not be read; there are then no clips, and play reports the name
    // it can't find.
    return true;
}

void Armature::play(std::string_view animation) {
    // This comes before the lookup, so an unknown name leaves the armature empty.
    removeAllChildren();
    const auto found = clips.find(animation);
    if (found == clips.end()) {
        reportMissingAsset(file, "it has no animation " + std::string(animation));
        return;
    }
    const ArmatureClip& clip = found->second;
    for (const ArmatureClip::Layer& layer : clip.layers) {
        Action motion = follow(layer, clip.duration);
        add(create<Sprite>(SpriteFrame::whole(layer.image)))
            .blended(layer.blend)
            .seenBy(getCameraMask())
            .run(clip.loop ? repeatForever(std::move(motion)) : std::move(motion));
    }
}

} // namespace engine
