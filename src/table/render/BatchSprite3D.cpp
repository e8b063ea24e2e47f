/*
 * Places a model in the scene but leaves the drawing to the batch of its material. init splits the
 * model into one sprite per mesh, and draw passes each visible one to the batch with its colour,
 * matrix and, if transparent, its depth. The setters for light and shading write straight into the
 * shared batch, so init must have run before any of them is called.
 */
#include "table/render/BatchSprite3D.h"

#include "engine/render/Renderer.h"
#include "engine/space/ModelCache.h"
#include "engine/space/Pose.h"
#include "table/render/BatchMesh.h"

using namespace engine;

bool BatchSprite3D::init(std::string_view modelPath, std::string_view materialPath) {
    batch = &BatchMesh::of(materialPath);
    const Model* model = ModelCache::get().load(modelPath);
    // The batch is already set here, so the setters still work on an empty sprite.
    if (!model)
        return true;

    // This sprite takes the model's first mesh, and a child each of the others.
    const Pose rest(*model);
    for (const Model::Part& part : model->parts) {
        // Geometry is null only until the first mesh is taken, so later meshes go to children.
        BatchSprite3D& sprite = geometry ? *add(std::make_shared<BatchSprite3D>()) : *this;
        sprite.batch = batch;
        sprite.geometry = &part;
        sprite.placement = rest.ofPart(part);
        sprite.bounds = part.bounds.transformed(sprite.placement);
        // The top sprite's bounds grow to cover every mesh, while a child keeps just its own.
        bounds = bounds.merged(sprite.bounds);
    }
    return true;
}

Box BatchSprite3D::getAABB() const {
    const Mat4& transform = getWorldTransform();
    // The box is worked out again only when the world transform has changed since the last call.
    if (!worldBounds || worldBounds->transform != transform)
        worldBounds = {transform, bounds.transformed(transform)};
    return worldBounds->box;
}

void BatchSprite3D::clear() {
    batch->setDirty();
}

void BatchSprite3D::updateVisual() {
    Node::updateVisual();
    // A hidden sprite adds nothing to the merged geometry, so its changes need no new merge.
    if (isVisible())
        clear();
}

void BatchSprite3D::setLightMask(unsigned mask) {
    batch->settings.lightMask = mask;
}

void BatchSprite3D::setLightKinds(LightKinds kinds) {
    batch->settings.lightKinds = kinds;
}

void BatchSprite3D::setPerVertexLighting(bool on) {
    batch->settings.perVertexLighting = on;
}

void BatchSprite3D::setTransparentDepthWrite(bool on) {
    batch->settings.transparentDepthWrite = on;
}

void BatchSprite3D::setRealTimeBRDFVariables(const RealTimeBRDFVariables& variables) {
    batch->settings.brdf = variables;
}

void BatchSprite3D::setViewPosition(Vec3 position) {
    batch->settings.viewPosition = position;
}

void BatchSprite3D::setTransparentEnable(bool on) {
    BatchMesh::setTransparentEnable(on);
}

void BatchSprite3D::draw(Renderer& renderer) {
    const int opacity = getDisplayedOpacity();
    // A fully faded sprite is left out altogether, even when it is forced transparent.
    if (!geometry || opacity == 0)
        return;
    OneSprite3D sprite{.geometry = geometry,
                       .color = {toVector(getColor()), float(opacity) / kOpaque},
                       .matrix = getWorldTransform() * placement};
    const bool transparent = forcedTransparent || opacity < kOpaque;
    // Depth is measured at the origin of the placed mesh, the matrix's last column. Opaque draws
    // skip this, so getDepth keeps its earlier value.
    if (transparent)
        sprite.depth = depth = renderer.getView().depthOf(sprite.matrix[3]);
    batch->onMeshDraw(sprite, transparent);
}
