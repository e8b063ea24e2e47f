#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/DrawState.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/space/Model.h"

namespace engine {

class Pose;
class Program;

/// A glTF model. Its opacity and colour reach the child sprites that are parts of the model, and nothing else.
class Sprite3D : public Node, private Drawable {
public:
    enum class CullFace { Back, Front };

    /// A model that is missing or malformed is reported, and leaves the sprite empty.
    bool init(std::string_view modelPath);

    /// Sets the model's parts too. A sprite that no light reaches is drawn unlit, as it is until it is given a mask.
    void setLightMask(unsigned mask);
    /// Narrows and dims the toon program's rim light.
    void setLightScale(float scale);
    void setTexture(std::string_view imagePath);
    void setCullFace(CullFace face);
    /// In world space. A skinned mesh counts as it was bound.
    Box getAABB() const;
    /// The child that follows a bone, made on first use. Its own transform applies beneath the bone's.
    Node& getAttachNode(std::string_view bone);
    /// Takes the pose of a frame of the model's clip.
    void showFrame(float frame);

protected:
    void draw(Renderer& renderer) override;

private:
    class AttachNode;

    /// What a sprite hands on to the parts of its model.
    struct Style {
        unsigned lightMask = 0;
        float lightScale = 1;
        TextureRef texture;
        CullFace cullFace = CullFace::Back;
    };

    template <class T>
    void restyle(T Style::*member, const T& value);
    /// Its colour and opacity, under those of the sprite that it is a part of.
    Vec4 getTint() const;
    void render(Renderer& renderer, Stage stage) override;
    void renderSurface(Renderer& renderer, const Model::Surface& surface, DrawState state) const;
    void setPlacement(const Program& program) const;

    const Model* model = nullptr;
    /// What this sprite draws itself: nothing if it leaves that to `parts`.
    const Model::Part* part = nullptr;
    /// Shared with the parts and the attachment nodes.
    std::shared_ptr<Pose> pose;
    Weak<Sprite3D> whole;
    std::vector<Ref<Sprite3D>> parts;
    std::vector<Ref<AttachNode>> attachNodes;
    Style style;
};

/// The rate at which the frames of a model's clip are counted and played.
inline constexpr float kClipFramesPerSecond = 30;

/// Plays a range of the clip of the `Sprite3D` that runs it, which then keeps the last pose.
Action playClip(int firstFrame, int lastFrame);

} // namespace engine
