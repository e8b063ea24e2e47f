/*
 * Turns an armature's JSON into clips and samples their tracks. Loading goes from document to clip
 * to layer to track, and a demand that fails at any depth throws out to parseAsset, so one bad key
 * costs the file all its clips. What does load meets the rule that Track::at relies on: every
 * track has a key, and its keys are in order.
 */
#include "engine/flat/ArmatureClip.h"

#include "engine/asset/Json.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

namespace {

using json::member;
using json::number;
using Json = json::Value;
using Track = ArmatureClip::Track;

Track parseTrack(const Json& layer, const char* name, float fallback) {
    const Json& value = member(layer, name);
    // A plain number becomes a single key, which holds for the whole clip; an absent field does
    // the same with the fallback.
    if (!value.IsArray())
        return {.keys = {{0, value.IsNull() ? fallback : number(value)}}};

    // The flag belongs to the layer, so its keyed tracks share it.
    Track track{.smooth = member(layer, "smooth").IsTrue()};
    for (const Json& key : value.GetArray()) {
        demand(key.IsArray() && key.Size() == 2, "a key is not [seconds, value]");
        track.keys.push_back({number(key[0]), number(key[1])});
    }
    // Keys at equal times pass, which allows a sudden jump.
    demand(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Track::Key::time), "keys are out of order");
    return track;
}

ArmatureClip parseClip(const Json& animation, std::string_view path) {
    ArmatureClip clip{.duration = number(member(animation, "duration")), .loop = member(animation, "loop").IsTrue()};
    for (const Json& layer : json::list(member(animation, "layers"))) {
        clip.layers.push_back({.image = demandImage(path, json::text(member(layer, "image"))),
                               .blend = json::blend(member(layer, "blend")),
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
    // The first key strictly later than `time`. Of keys at the same time the last one therefore
    // counts, and the division below can't be by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    // Outside the keys the nearest end value holds.
    if (next == keys.end())
        return keys.back().value;
    const Key& last = *std::prev(next);
    const float progress = (time - last.time) / (next->time - last.time);
    // From key (0, 10) to (2, 30), time 0.5 is progress 0.25: 15 when linear; smoothed, 0.25
    // becomes 0.156, which gives 13.125.
    return glm::mix(last.value, next->value, smooth ? glm::smoothstep(0.0f, 1.0f, progress) : progress);
}

ArmatureClips loadArmatureClips(std::string_view path) {
    return parseAsset(path, [&](const std::string& text) {
        const rapidjson::Document document = json::parse(text);
        // A document that is no object fails here too, because its member comes back null.
        demand(member(document, "animations").IsObject(), "not an armature");
        ArmatureClips clips;
        for (const auto& animation : json::members(member(document, "animations")))
            clips[animation.name.GetString()] = parseClip(animation.value, path);
        return clips;
    });
}

} // namespace engine
