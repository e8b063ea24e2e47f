/*
 * Samples the gestures frame by frame into the bones' tracks, then writes those bones with the
 * skin and sleeve meshes as one model. The rest skeleton plus the grip fixes the bone order that
 * every sampled pose has to follow.
 */
#include "models/hand/Hand.h"

#include "models/hand/Gesture.h"

namespace art::hand {

namespace {

Material toon(std::string texture, bool blended) {
    return {std::move(texture), blended, "shou_specular.png", "shou_ramp.png"};
}

} // namespace

std::vector<Bone> animatedBones() {
    std::vector<Bone> bones = restBones();
    bones.push_back({.name = "Dummy001"});
    // Each gesture holds its last pose until the next begins.
    const std::vector<Gesture> gestures = repertoire();
    auto gesture = gestures.begin();
    for (int frame = 0; frame <= gestures.back().keys.back().frame; ++frame) {
        // Equality is enough because frames advance by one, so the gestures must be listed in
        // ascending order of first frame.
        if (gesture + 1 != gestures.end() && frame == (gesture + 1)->keys.front().frame)
            ++gesture;
        // Bones and transforms are paired by position alone: 17 joints, then the grip.
        for (auto bone = bones.begin(); const Transform& place : poseAt(*gesture, frame))
            (bone++)->frames.push_back(place);
    }
    return bones;
}

void makeHand(Workshop& workshop) {
    const Piece hand{"shou",
                     {{skin(), toon("", false)},
                      {sleeve(), toon("shou_sleeve.png", false)},
                      {sleeveEnd(), toon("shou_sleeve.png", true)}}};
    // "Shou dongzuo" means hand movements.
    writeModel(workshop, "shoudongzuo.c3b", {.pieces = {hand}, .bones = animatedBones(), .jointCount = kJointCount});
}

} // namespace art::hand
