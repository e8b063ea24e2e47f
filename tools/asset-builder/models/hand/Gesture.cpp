#include "models/hand/Gesture.h"

#include <algorithm>

namespace art::hand {

namespace {

/// A key as plain numbers that can be blended. The bends of the digits follow `FirstBend`.
enum Channel { At, Tilt, Away, Twirl, Wrist, Turn, FirstBend };
using Channels = std::array<vec3, FirstBend + kDigits.size()>;

/// The wrist goes where the index finger puts it, and then nearer for as long as the thumb falls short.
vec3 wristOf(const Grasp& grasp) {
    constexpr int kAttempts = 4;
    const quat turn = turnOf(grasp.turn);
    vec3 wrist = grasp.index - turn * tipOf(Index, grasp.bends[Index]);
    for (int i = 0; grasp.thumb && i < kAttempts; ++i) {
        const vec3 target = conjugate(turn) * (*grasp.thumb - wrist);
        wrist += turn * (target - tipOf(Thumb, reach(Thumb, grasp.bends[Thumb], target)));
    }
    return wrist;
}

Channels solve(const Key& key) {
    const Grasp& grasp = key.grasp;
    const quat turn = turnOf(grasp.turn);
    const vec3 wrist = wristOf(grasp);
    Channels channels{key.at, key.tilt, key.away, key.twirl, wrist, grasp.turn};
    const std::array<std::optional<vec3>, kDigits.size()> contacts{grasp.thumb, grasp.index, grasp.middle, grasp.ring};
    for (const Digit digit : kDigits) {
        const auto& contact = contacts[digit];
        const Bend bend = grasp.bends[digit];
        channels[FirstBend + size_t{digit}] = contact ? reach(digit, bend, conjugate(turn) * (*contact - wrist)) : bend;
    }
    return channels;
}

/// The speed at a key between two stretches: their harmonic mean, with which a curve never overshoots its keys.
vec3 speedBetween(vec3 before, vec3 after) {
    vec3 speed(0);
    for (int axis = 0; axis < 3; ++axis)
        if (before[axis] * after[axis] > 0)
            speed[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
    return speed;
}

/// The mean speed from one key to the next. A gesture begins and ends in motion.
Channels speedAfter(const std::vector<Key>& keys, int key) {
    key = std::clamp(key, 0, static_cast<int>(keys.size()) - 2);
    const Channels from = solve(keys[key]);
    Channels speed = solve(keys[key + 1]);
    for (size_t i = 0; i < speed.size(); ++i)
        speed[i] = (speed[i] - from[i]) / static_cast<float>(keys[key + 1].frame - keys[key].frame);
    return speed;
}

Channels channelsAt(const std::vector<Key>& keys, int frame) {
    const auto next = std::ranges::lower_bound(keys.begin() + 1, keys.end() - 1, frame, {}, &Key::frame);
    const int key = static_cast<int>(next - keys.begin()) - 1;
    const float span = next->frame - keys[key].frame;
    const float t = std::clamp((frame - keys[key].frame) / span, 0.0f, 1.0f);
    const Channels before = speedAfter(keys, key - 1);
    const Channels mean = speedAfter(keys, key);
    const Channels after = speedAfter(keys, key + 1);

    Channels channels = solve(keys[key]);
    for (size_t i = 0; i < channels.size(); ++i) {
        switch (next->pace) {
        case Pace::Flowing:
            channels[i] += span * t *
                           (mean[i] * t * (3 - 2 * t) + speedBetween(before[i], mean[i]) * (1 - t) * (1 - t) -
                            speedBetween(mean[i], after[i]) * t * (1 - t));
            break;
        case Pace::Striking: channels[i] += span * mean[i] * t * t; break;
        case Pace::Shoving: channels[i] += span * mean[i] * std::exp2(10 * (t - 1)); break;
        }
    }
    return channels;
}

/// The forearm leans from the line of the hand toward the shoulder.
quat forearmTurn(const Transform& wrist, vec3 shoulder) {
    constexpr vec3 kStraight{0, 0, 1};
    constexpr float kLean = 0.7f;
    const vec3 towardShoulder = conjugate(wrist.rotation) * normalize(shoulder - wrist.position);
    return {kStraight, normalize(mix(kStraight, towardShoulder, kLean))};
}

} // namespace

std::vector<Transform> poseAt(const Gesture& gesture, int frame) {
    const Channels now = channelsAt(gesture.keys, frame);
    const quat tilt = turnOf(now[Tilt]);
    Transform wrist{now[At] + now[Away] + tilt * now[Wrist], tilt * turnOf(now[Turn])};
    if (gesture.vanishes && frame >= gesture.keys.back().frame)
        wrist.scale = vec3(0.001f);

    // The whole body draws back with a hand that has let go.
    std::vector<Transform> pose{wrist, {.rotation = forearmTurn(wrist, gesture.shoulder + now[Away])}};
    for (const Digit digit : kDigits)
        for (int bone = 0; bone < kBonesPerDigit; ++bone)
            pose.push_back(boneOf(digit, bone, now[FirstBend + size_t{digit}]));
    pose.push_back({now[At], tilt * turnOf(now[Twirl]) * gesture.tile.rotation, gesture.tile.scale});
    return pose;
}

} // namespace art::hand
