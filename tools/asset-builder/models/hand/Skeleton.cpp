/*
 * Turns the bends of the digits into bone transforms, and finds bends from wanted tip positions.
 * Transforms are chained from the wrist outward to locate a tip; the search in reach runs that
 * chain repeatedly.
 */
#include "models/hand/Skeleton.h"

#include <fmt/core.h>

namespace art::hand {

quat turnOf(vec3 degrees) {
    const vec3 angles = radians(degrees);
    return angleAxis(angles.y, vec3(0, 1, 0)) * angleAxis(angles.x, vec3(1, 0, 0)) * angleAxis(angles.z, vec3(0, 0, 1));
}

Transform boneOf(Digit digit, int bone, Bend bend) {
    // The last joint of a finger cannot move alone: it follows the one before it.
    constexpr float kLastJointShare = 0.65f;
    const Anatomy& anatomy = kAnatomy[digit];
    if (bone == 0)
        return {anatomy.root, turnOf({-bend.y, bend.x, anatomy.roll})};
    // Each further bone starts where the previous one ends. A curl of 16 turns the middle joint by
    // 16 degrees and the last by 10.4.
    return {{0, 0, -anatomy.lengths[bone - 1]}, turnOf({-bend.z * (bone == 1 ? 1 : kLastJointShare), 0, 0})};
}

std::array<mat4, kBonesPerDigit + 1> chainOf(Digit digit, Bend bend) {
    std::array<mat4, kBonesPerDigit + 1> chain{};
    mat4 frame(1);
    for (int bone = 0; bone < kBonesPerDigit; ++bone)
        chain[bone] = frame *= boneOf(digit, bone, bend).matrix();
    chain.back() = translate(frame, {0, 0, -kAnatomy[digit].lengths.back()});
    return chain;
}

vec3 tipOf(Digit digit, Bend bend) {
    return chainOf(digit, bend).back()[3];
}

Bend reach(Digit digit, Bend from, vec3 target) {
    constexpr Bend kLeast{-35, -25, 7};
    constexpr Bend kMost{70, 80, 85};
    constexpr float kDamping = 0.002f;
    constexpr int kSteps = 40;
    // Damped least squares, with the slopes taken over one degree.
    Bend bend = from;
    for (int step = 0; step < kSteps; ++step) {
        const vec3 tip = tipOf(digit, bend);
        // The identity's columns serve as the one-degree steps, each read before its slope
        // overwrites it.
        glm::mat3 slopes(1);
        for (int angle = 0; angle < 3; ++angle)
            slopes[angle] = tipOf(digit, bend + slopes[angle]) - tip;
        const glm::mat3 across = transpose(slopes);
        // Damping keeps the matrix invertible when slopes nearly coincide, as in a straight
        // finger. Clamping at every step means a target out of reach leaves a gap, not an
        // impossible bend.
        bend = clamp(bend + inverse(across * slopes + glm::mat3(kDamping)) * across * (target - tip), kLeast, kMost);
    }
    return bend;
}

std::vector<Bone> restBones() {
    std::vector<Bone> bones{{.name = "wrist"}, {.name = "forearm", .parent = kWrist}};
    // The order must match jointOf, where the thumb's first bone is 2, and puts parents before
    // children.
    for (const Digit digit : kDigits)
        for (int bone = 0; bone < kBonesPerDigit; ++bone)
            bones.push_back({.name = fmt::format("{}{}", kAnatomy[digit].name, bone + 1),
                             .parent = bone == 0 ? kWrist : jointOf(digit, bone - 1),
                             .rest = boneOf(digit, bone, kRestBends[digit])});
    return bones;
}

} // namespace art::hand
