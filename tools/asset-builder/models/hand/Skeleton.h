#pragma once

#include "models/Model.h"

#include <array>

// A right hand, in centimetres like the tiles. In the wrist's frame the palm faces down, the fingers point along -z and
// the thumb is on the -x side.
namespace art::hand {

enum Digit { Thumb, Index, Middle, Ring, Little };
constexpr std::array kDigits{Thumb, Index, Middle, Ring, Little};
constexpr int kBonesPerDigit = 3;

struct Anatomy {
    const char* name;
    vec3 root;
    /// How far the nail is turned from the back of the hand toward -x, in degrees.
    float roll;
    std::array<float, kBonesPerDigit> lengths;
    /// At each joint and at the tip.
    std::array<float, kBonesPerDigit + 1> radii;
};
constexpr std::array<Anatomy, kDigits.size()> kAnatomy{{
    {"thumb", {-1.45f, -0.5f, -1.7f}, 62, {4.2f, 3.1f, 2.2f}, {1.45f, 1.08f, 0.92f, 0.72f}},
    {"index", {-2.5f, 0.2f, -8.4f}, 6, {3.95f, 2.3f, 1.65f}, {1.02f, 0.88f, 0.75f, 0.61f}},
    {"middle", {-0.65f, 0.5f, -8.8f}, 0, {4.25f, 2.5f, 1.7f}, {1.02f, 0.89f, 0.76f, 0.62f}},
    {"ring", {1.12f, 0.3f, -8.35f}, -5, {3.95f, 2.35f, 1.65f}, {0.96f, 0.84f, 0.72f, 0.59f}},
    {"little", {2.65f, -0.2f, -7.5f}, -12, {3.2f, 1.8f, 1.45f}, {0.88f, 0.75f, 0.64f, 0.54f}},
}};

constexpr int kWrist = 0;
constexpr int kForearm = 1;
constexpr int jointOf(Digit digit, int bone) {
    return 2 + digit * kBonesPerDigit + bone;
}
constexpr int kJointCount = jointOf(Little, kBonesPerDigit);

/// How a digit is held, in degrees: its swing toward -x, the droop of its first bone, and the curl of the other two.
using Bend = vec3;
using Bends = std::array<Bend, kDigits.size()>;

/// The skin is shaped half way to a grip, with the fingers well apart.
constexpr Bends kRestBends{{{40, 24, 12}, {10, 16, 16}, {0, 16, 16}, {-10, 16, 16}, {-22, 12, 16}}};

/// A turn by (pitch up, yaw toward -x, roll) in degrees: the roll first and the yaw last.
quat turnOf(vec3 degrees);
/// The place of one bone of a digit beneath its parent.
Transform boneOf(Digit digit, int bone, Bend bend);
/// The frames of a digit's bones and of the centre of its tip, in the wrist's frame.
std::array<mat4, kBonesPerDigit + 1> chainOf(Digit digit, Bend bend);
/// The centre of a digit's tip, in the wrist's frame.
vec3 tipOf(Digit digit, Bend bend);
/// The bend, near to the given one, that brings the centre of a digit's tip to a point of the wrist's frame.
Bend reach(Digit digit, Bend from, vec3 target);
/// Every joint at rest, in the order of their numbers.
std::vector<Bone> restBones();

} // namespace art::hand
