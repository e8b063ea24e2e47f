#pragma once

#include "models/Model.h"

namespace art::hand {

/// The bare hand and wrist with their nails, weighted to the skeleton, with the light baked into their colours.
Mesh skin();
/// The part of the sleeve that is solid, from its cuff on.
Mesh sleeve();
/// The rest of the sleeve, which dissolves toward the elbow.
Mesh sleeveEnd();
/// The joints and, last, the grip, with every frame of the clip.
std::vector<Bone> animatedBones();
/// Writes the hand with all its gestures.
void makeHand(Workshop& workshop);

/// Where the baked light comes from, in the wrist's frame.
constexpr vec3 kTowardLight{-0.28f, 0.95f, -0.14f};

} // namespace art::hand
