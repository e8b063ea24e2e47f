#pragma once

#include "models/hand/Skeleton.h"

#include <optional>

namespace art::hand {

/// How the hand holds a subject that is centred on the origin. Contacts are the centres of the fingertips.
struct Grasp {
    /// The turn of the palm, as for `turnOf`.
    vec3 turn;
    Bends bends;
    /// The index finger always touches, and so places the hand.
    vec3 index;
    /// Digits without a contact keep their bends.
    std::optional<vec3> thumb;
    std::optional<vec3> middle;
    std::optional<vec3> ring;
};

/// How the hand gets to a key from the one before.
enum class Pace {
    /// On a curve through the neighbouring keys, easing into every stop.
    Flowing,
    /// Ever faster, to hit the table.
    Striking,
    /// With the exponential ease-in by which a meld slides.
    Shoving,
};

struct Key {
    int frame;
    Grasp grasp;
    /// The subject's place and turn. The hand goes with it.
    vec3 at{0};
    vec3 tilt{0};
    /// How far the hand is from holding the subject.
    vec3 away{0};
    /// The subject's turn between the fingers.
    vec3 twirl{0};
    Pace pace = Pace::Flowing;
};

/// One range of the clip, in a frame whose origin is the spot where the game puts the hand.
struct Gesture {
    std::vector<Key> keys;
    /// The turn and the stretch of the tile in the grip before any tilt, from a tile that lies face down.
    Transform tile;
    vec3 shoulder{20, 24, 60};
    /// The game leaves the hand standing after this gesture, so it shrinks to nothing once it is out of sight.
    bool vanishes = false;
};

/// The bones in one frame of a gesture: the joints in their order, and then the grip.
std::vector<Transform> poseAt(const Gesture& gesture, int frame);

/// Everything that the hand does, in the order of the clip.
std::vector<Gesture> repertoire();

} // namespace art::hand
