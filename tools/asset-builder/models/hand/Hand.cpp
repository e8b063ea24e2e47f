#include "models/hand/Hand.h"

#include "models/hand/Gesture.h"

namespace art::hand {

namespace {

/// Plays the gestures one after another into the bones. Each holds its last pose until the next begins.
void animate(std::vector<Bone>& bones, const std::vector<Gesture>& gestures) {
    auto gesture = gestures.begin();
    for (int frame = 0; frame <= gestures.back().keys.back().frame; ++frame) {
        if (gesture + 1 != gestures.end() && frame == (gesture + 1)->keys.front().frame)
            ++gesture;
        for (auto bone = bones.begin(); const Transform& place : poseAt(*gesture, frame))
            (bone++)->frames.push_back(place);
    }
}

Material toon(std::string texture, bool blended) {
    return {std::move(texture), blended, "shou_specular.png", "shou_ramp.png"};
}

} // namespace

void makeHand(Workshop& workshop) {
    // "Shou dongzuo" means hand movements.
    Model model{.pieces = {{"shou",
                            {{skin(), toon("", false)},
                             {sleeve(), toon("shou_sleeve.png", false)},
                             {sleeveEnd(), toon("shou_sleeve.png", true)}}}},
                .bones = restBones(),
                .jointCount = kJointCount};
    model.bones.push_back({.name = "Dummy001"});
    animate(model.bones, repertoire());
    writeModel(workshop, "shoudongzuo.c3b", model);
}

} // namespace art::hand
