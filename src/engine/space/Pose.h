#pragma once

#include "engine/space/Model.h"

namespace engine {

/// Where the bones of one copy of a model stand. It starts at rest.
class Pose {
public:
    explicit Pose(const Model& model);

    /// Takes the pose of a moment of the model's clip; before its first key and after its last, those hold.
    void seek(float seconds);
    /// From a bone's frame to the model's.
    const Mat4& ofBone(int bone) const { return transforms[bone]; }
    /// From a part's vertices to the model's frame. The joints of a skinned part bring them there themselves.
    Mat4 ofPart(const Model::Part& part) const { return part.skin.empty() ? ofBone(part.bone) : Mat4{1}; }

private:
    void compose();

    const Model& model;
    std::vector<Model::Stance> stances;
    std::vector<Mat4> transforms;
};

} // namespace engine
