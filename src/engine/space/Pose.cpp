/*
 * Samples a model's clip and turns it into one matrix for each bone. The constructor copies the
 * rest stances; seek overwrites the members that the clip has channels for, and compose rebuilds
 * the transforms. Members without a channel stay at rest, and a seek does not depend on earlier
 * ones. The model is held by reference and must outlive the pose.
 */
#include "engine/space/Pose.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace engine {

namespace {

glm::quat quaternionOf(Vec4 rotation) {
    return glm::normalize(glm::quat{rotation.w, rotation.x, rotation.y, rotation.z});
}

Mat4 matrixOf(const Model::Stance& stance) {
    Mat4 matrix = glm::scale(glm::mat4_cast(quaternionOf(stance.rotation)), Vec3{stance.scale});
    matrix[3] = Vec4{Vec3{stance.translation}, 1};
    return matrix;
}

Vec4 valueAt(const Model::Channel& channel, float seconds) {
    const auto& [bone, member, times, values] = channel;
    // The first key later than `seconds`. With keys at 0, 1 and 3, a time of 2 gives index 2 and a
    // share of (2 - 1) / (3 - 1) = 0.5.
    const std::size_t next = std::ranges::upper_bound(times, seconds) - times.begin();
    if (next == 0 || next == times.size())
        return next == 0 ? values.front() : values.back();

    const float share = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    if (member != &Model::Stance::rotation)
        return glm::mix(values[next - 1], values[next], share);
    const glm::quat turn = glm::slerp(quaternionOf(values[next - 1]), quaternionOf(values[next]), share);
    return {turn.x, turn.y, turn.z, turn.w};
}

} // namespace

Pose::Pose(const Model& model) : model(model), transforms(model.bones.size()) {
    for (const Model::Bone& bone : model.bones)
        stances.push_back(bone.rest);
    compose();
}

void Pose::seek(float seconds) {
    for (const Model::Channel& channel : model.clip)
        stances[channel.bone].*channel.member = valueAt(channel, seconds);
    compose();
}

void Pose::compose() {
    // A parent must come before its children in `bones`, because its transform is read here as
    // already updated.
    for (std::size_t bone = 0; bone < stances.size(); ++bone) {
        const int parent = model.bones[bone].parent;
        const Mat4 local = matrixOf(stances[bone]);
        transforms[bone] = parent == Model::kNone ? local : transforms[parent] * local;
    }
}

} // namespace engine
