/*
 * Draws a glTF model, poses its bones and lets other nodes follow them. A model with one part is
 * drawn by the sprite itself; with more, init adds a child sprite for each part, all sharing one
 * pose. The style setters copy their value to the children that exist, so init comes first. In
 * draw a sprite only queues itself for the stages its surfaces need, and render issues the draw
 * calls. showFrame moves the shared pose, which the parts read afresh when they render.
 */
#include "engine/space/Sprite3D.h"

#include "engine/core/MissingAssets.h"
#include "engine/render/Renderer.h"
#include "engine/space/Lighting.h"
#include "engine/space/ModelCache.h"
#include "engine/space/ModelPrograms.h"
#include "engine/space/Pose.h"

#include <algorithm>

namespace engine {

namespace {

Stage stageOf(const Model::Surface& surface, float opacity) {
    return surface.look.blended || opacity < 1 ? Stage::Blended : Stage::Opaque;
}

const Mesh& meshOf(const Model::Surface& surface) {
    using enum Attribute;
    // Built on first use and kept in the surface, so sprites that share the surface share one
    // upload.
    if (!surface.mesh)
        surface.mesh.emplace({Position, Normal, TexCoord, Color, Joints, Weights})
            .upload<Model::Vertex>(surface.vertices, surface.indices);
    return *surface.mesh;
}

} // namespace

class Sprite3D::AttachNode : public Node {
public:
    /// Without a pose, it follows nothing.
    bool init(std::string_view boneName, std::shared_ptr<const Pose> skeleton, int boneIndex) {
        setName(std::string(boneName));
        pose = std::move(skeleton);
        bone = boneIndex;
        return true;
    }

    using Node::invalidateTransform;

private:
    Mat4 getLocalTransform() const override {
        return pose ? pose->ofBone(bone) * Node::getLocalTransform() : Node::getLocalTransform();
    }

    std::shared_ptr<const Pose> pose;
    int bone = 0;
};

bool Sprite3D::init(std::string_view modelPath) {
    model = ModelCache::get().load(modelPath);
    // An empty sprite still counts as created; later methods test for a missing model or part.
    if (!model)
        return true;
    pose = std::make_shared<Pose>(*model);
    if (model->parts.size() == 1) {
        part = &model->parts.front();
        return true;
    }
    for (const Model::Part& each : model->parts) {
        Sprite3D& child = add(parts.emplace_back(std::make_shared<Sprite3D>())).named(model->bones[each.bone].name);
        // A child gets no `model`, so showFrame does nothing on it: the pose is moved through the
        // whole sprite.
        child.part = &each;
        child.pose = pose;
        child.whole = this;
    }
    return true;
}

template <class T>
void Sprite3D::restyle(T Style::*member, const T& value) {
    style.*member = value;
    for (const Ref<Sprite3D>& child : parts)
        child->style.*member = value;
}

void Sprite3D::setLightMask(unsigned mask) {
    restyle(&Style::lightMask, mask);
}

void Sprite3D::setLightScale(float scale) {
    restyle(&Style::lightScale, std::max(scale, 0.0f));
}

void Sprite3D::setTexture(std::string_view imagePath) {
    restyle(&Style::texture, TextureCache::get().load(imagePath));
}

void Sprite3D::setCullFace(CullFace face) {
    restyle(&Style::cullFace, face);
}

Box Sprite3D::getAABB() const {
    if (part)
        return part->bounds.transformed(getWorldTransform() * pose->ofPart(*part));
    if (parts.empty())
        return Box{}.transformed(getWorldTransform());
    Box box = parts.front()->getAABB();
    for (const Ref<Sprite3D>& child : parts)
        box = box.merged(child->getAABB());
    return box;
}

Node& Sprite3D::getAttachNode(std::string_view bone) {
    // This also finds the node made for an unknown bone, so asking for it again does not report it
    // twice.
    if (const auto known = std::ranges::find(attachNodes, bone, &Node::getName); known != attachNodes.end())
        return **known;

    const std::span<const Model::Bone> bones = model ? model->bones : std::span<const Model::Bone>{};
    const auto found = std::ranges::find(bones, bone, &Model::Bone::name);
    if (model && found == bones.end())
        reportMissingAsset(bone, "the model has no such bone");
    // An unknown bone gets a null pose, and the index one past the end is then not used.
    attachNodes.push_back(create<AttachNode>(bone, found == bones.end() ? nullptr : pose, found - bones.begin()));
    return add(attachNodes.back()).seenBy(getCameraMask());
}

void Sprite3D::showFrame(float frame) {
    if (!model)
        return;
    // Frame 45, for example, is 1.5 seconds into the clip.
    pose->seek(frame / kClipFramesPerSecond);
    // The nodes cannot tell that the pose has changed, so their transforms have to be invalidated
    // from here.
    for (const Ref<AttachNode>& node : attachNodes)
        node->invalidateTransform();
}

Vec4 Sprite3D::getTint() const {
    const Vec4 own{toVector(getColor()), float(getDisplayedOpacity()) / kOpaque};
    if (!whole)
        return own;
    Vec4 inherited = whole->getTint();
    // The displayed opacity of a part already includes the whole's when that cascades. Multiplying
    // it in again would turn a half into a quarter.
    if (whole->isCascadeOpacityEnabled())
        inherited.a = 1;
    return own * inherited;
}

void Sprite3D::draw(Renderer& renderer) {
    const float opacity = getTint().a;
    if (!part || opacity == 0)
        return;
    const Box box = getAABB();
    const float depth = renderer.getView().depthOf((box.min + box.max) / 2.0f);
    // A part with both kinds of surface is queued twice, once for each stage. Below full opacity,
    // stageOf puts each surface in the blended stage, so render runs once and lays down its depth
    // once.
    for (const Stage stage : {Stage::Opaque, Stage::Blended})
        if (std::ranges::any_of(part->surfaces,
                                [&](const auto& surface) { return stageOf(surface, opacity) == stage; }))
            renderer.queue(*this, {stage, depth});
}

void Sprite3D::render(Renderer& renderer, Stage stage) {
    const float opacity = getTint().a;
    // A solid body that fades lays down its depth first, so that only its nearest faces show.
    if (opacity < 1)
        for (const Model::Surface& surface : part->surfaces)
            if (!surface.look.blended)
                renderSurface(renderer, surface, {.colorWrite = false});

    // Blended surfaces write no depth, so that one of them does not hide another drawn after it.
    const DrawState state =
        stage == Stage::Opaque ? DrawState{} : DrawState{.depthWrite = false, .blend = kPremultiplied};
    for (const Model::Surface& surface : part->surfaces)
        if (stageOf(surface, opacity) == stage)
            renderSurface(renderer, surface, state);
}

void Sprite3D::renderSurface(Renderer& renderer, const Model::Surface& surface, DrawState state) const {
    const Model::Look& look = surface.look;
    const TextureRef& texture = style.texture ? style.texture : look.texture;
    // The depth pass writes no colour, so it asks for neither texture nor toon shading. Skinning
    // stays on, because the depth has to fall where the colour will be drawn.
    const Program& program = ModelPrograms::get().find({.skinned = !part->skin.empty(),
                                                        .textured = texture && state.colorWrite,
                                                        .toon = look.isToon() && state.colorWrite});

    program.use();
    setPlacement(program);
    program.set("u_viewProjection", renderer.getView().viewProjection);
    program.set("u_baseColor", look.color);
    program.set("u_color", getTint());
    program.set("u_solid", look.blended ? 0.0f : 1.0f);
    Lighting(renderer.getScene(), style.lightMask).apply(program);
    if (texture)
        program.set("u_texture", *texture, 0);
    if (look.isToon()) {
        program.set("u_specularTex", *look.specularTexture, 1);
        program.set("u_rampTex", *look.rampTexture, 2);
        program.set("u_viewPos", renderer.getView().position());
        program.set("u_lightScale", style.lightScale);
    }

    using enum DrawState::Cull;
    // A double-sided look wins over the sprite's own cull face.
    state.cull = look.doubleSided ? None : style.cullFace == CullFace::Front ? Front : Back;
    renderer.draw(meshOf(surface), state);
}

// For a skinned part, ofPart is the identity, because the joints already end in the model's frame.
// For a rigid part, the bone's transform goes into the placement and the joint list is empty. A
// skin must not have more than `Model::kMaxJoints` joints, the size of the array they are written
// to.
void Sprite3D::setPlacement(const Program& program) const {
    const Mat4 placement = getWorldTransform() * pose->ofPart(*part);
    const glm::mat3 normals = normalMatrix(placement);
    program.set("u_model", placement);
    program.set("u_normalMatrix", std::span(&normals, 1));

    std::array<Mat4, Model::kMaxJoints> joints;
    // The inverse bind takes a vertex from the bind pose into the joint's own frame, and the
    // bone's matrix takes it on to where the bone now stands.
    std::ranges::transform(part->skin, joints.begin(),
                           [&](const Model::Joint& joint) { return pose->ofBone(joint.bone) * joint.inverseBind; });
    program.set("u_joints", std::span<const Mat4>(joints).first(part->skin.size()));
}

// Frames 10 to 40 take one second, and halfway through the sprite shows frame 25. A last frame
// before the first gives no duration and shows the first. A node that is not a `Sprite3D` is left
// alone.
Action playClip(int firstFrame, int lastFrame) {
    const float frames = std::max(lastFrame - firstFrame, 0);
    return tween(frames / kClipFramesPerSecond, [=](Node& node, float progress) {
        if (auto* sprite = dynamic_cast<Sprite3D*>(&node))
            sprite->showFrame(firstFrame + frames * progress);
    });
}

} // namespace engine
