#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

/// A glTF model. Its opacity and colour reach the child sprites that are parts of the model, and nothing else.
class Sprite3D : public Node {
public:
    enum class CullFace { Back, Front };

    /// A model that is missing or malformed is reported, and leaves the sprite empty.
    bool init(std::string_view modelPath);

    /// Sets the model's parts too. A sprite that no light reaches is drawn unlit.
    void setLightMask(unsigned mask);
    /// Narrows and dims the toon program's rim light.
    void setLightScale(float scale);
    void setTexture(std::string_view imagePath);
    void setCullFace(CullFace face);
    /// In world space.
    Box getAABB() const;
    /// The child that follows a bone, made on first use. Its own transform applies beneath the bone's.
    Node& getAttachNode(std::string_view bone);
};

/// The rate at which the frames of a model's clip are counted and played.
inline constexpr float kClipFramesPerSecond = 30;

/// Plays a range of the clip of the `Sprite3D` that runs it, which then keeps the last pose.
Action playClip(int firstFrame, int lastFrame);

} // namespace engine
