#include "engine/flat/ArmatureClip.h"

#include "engine/flat/AssetReading.h"

#include <glm/common.hpp>
#include <rapidjson/document.h>

#include <algorithm>

namespace engine {

namespace {

using Json = rapidjson::Value;
using Track = ArmatureClip::Track;

/// Null when it is absent.
const Json& member(const Json& object, const char* name) {
    static const Json kAbsent;
    return object.IsObject() && object.HasMember(name) ? object[name] : kAbsent;
}

float number(const Json& value) {
    demand(value.IsNumber(), "a value is no number");
    return value.GetFloat();
}

bool isAdditive(const Json& blend) {
    return blend.IsString() && blend.GetString() == std::string_view("additive");
}

Track parseTrack(const Json& layer, const char* name, float fallback) {
    const Json& value = member(layer, name);
    if (!value.IsArray())
        return {.keys = {{0, value.IsNull() ? fallback : number(value)}}};

    Track track{.smooth = member(layer, "smooth").IsTrue()};
    for (const Json& key : value.GetArray()) {
        demand(key.IsArray() && key.Size() == 2, "a key is not [seconds, value]");
        track.keys.push_back({number(key[0]), number(key[1])});
    }
    demand(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Track::Key::time), "keys are out of order");
    return track;
}

ArmatureClip parseClip(const Json& json, std::string_view path) {
    ArmatureClip clip{.duration = number(member(json, "duration")), .loop = member(json, "loop").IsTrue()};
    demand(member(json, "layers").IsArray(), "an animation has no layers");
    for (const Json& layer : json["layers"].GetArray()) {
        const Json& image = member(layer, "image");
        clip.layers.push_back({.image = demandImage(path, image.IsString() ? image.GetString() : ""),
                               .blend = isAdditive(member(layer, "blend")) ? kAdditive : kPremultiplied,
                               .x = parseTrack(layer, "x", 0),
                               .y = parseTrack(layer, "y", 0),
                               .scale = parseTrack(layer, "scale", 1),
                               .rotation = parseTrack(layer, "rotation", 0),
                               .opacity = parseTrack(layer, "opacity", kOpaque)});
    }
    return clip;
}

} // namespace

float ArmatureClip::Track::at(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Key& last = *std::prev(next);
    const float progress = (time - last.time) / (next->time - last.time);
    return glm::mix(last.value, next->value, smooth ? glm::smoothstep(0.0f, 1.0f, progress) : progress);
}

ArmatureClips loadArmatureClips(std::string_view path) {
    return parseAsset(path, [&](const std::string& text) {
        rapidjson::Document document;
        document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
        demand(!document.HasParseError() && member(document, "animations").IsObject(), "not an armature");
        ArmatureClips clips;
        for (const auto& animation : document["animations"].GetObject())
            clips[animation.name.GetString()] = parseClip(animation.value, path);
        return clips;
    });
}

} // namespace engine
