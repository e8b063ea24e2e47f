/*
 * Gathers the models of one material and draws them merged. While a camera visits the scene,
 * sprites report through onMeshDraw. When the visit ends, endVisit hands the arrivals to that
 * camera's own sight and queues the batch for the stages it needs, and render later draws the
 * sight found by the same camera flag. Settings are shared by the whole batch and read when it
 * draws, except transparentEnable, which filters models as they arrive.
 */
#include "table/render/BatchMesh.h"

#include "engine/render/Renderer.h"

#include <limits>

using namespace engine;

namespace {

constexpr std::size_t kReservedModels = 200;
constexpr Blend kStraightAlpha{Blend::Factor::SourceAlpha, Blend::Factor::OneMinusSourceAlpha};
/// Tiles hide the table, and little hides them.
constexpr float kBeforeAllElse = std::numeric_limits<float>::lowest();

// Weak, so that this map does not keep a batch alive; the renderer's callback does.
std::map<std::string, std::weak_ptr<BatchMesh>, std::less<>> pGlobalBatchMeshMap;

} // namespace

BatchMesh& BatchMesh::of(std::string_view materialPath) {
    std::weak_ptr<BatchMesh>& entry = pGlobalBatchMeshMap[std::string(materialPath)];
    if (entry.expired()) {
        const auto batch = std::make_shared<BatchMesh>(materialPath);
        // The callback owns the batch. It must be registered before the local pointer goes, or the
        // entry would expire at once and the lock below would yield null.
        Renderer::get().afterEachVisit([batch](Renderer& renderer) { batch->endVisit(renderer); });
        entry = batch;
    }
    return *entry.lock();
}

void BatchMesh::setTransparentEnable(bool on) {
    // Reaches the batches that exist now; one made later starts with its default.
    for (const auto& [path, entry] : pGlobalBatchMeshMap)
        if (const auto batch = entry.lock())
            batch->settings.transparentEnable = on;
}

BatchMesh::BatchMesh(std::string_view materialPath)
    : materialPath(materialPath), material(Material::load(materialPath)) {
    opaqueArrivals.reserve(kReservedModels);
    transparentArrivals.reserve(kReservedModels);
}

void BatchMesh::onMeshDraw(const OneSprite3D& sprite, bool transparent) {
    // Without a material nothing is ever recorded, and endVisit relies on this: it finds both
    // lists empty and returns before it uses the material.
    if (material && (!transparent || settings.transparentEnable))
        (transparent ? transparentArrivals : opaqueArrivals).push_back(sprite);
}

void BatchMesh::setDirty() {
    // Each camera has its own merged geometry, so all of them must be marked.
    for (auto& [flag, sight] : sights) {
        sight.opaque.setDirty();
        sight.transparent.setDirty();
    }
}

void BatchMesh::endVisit(Renderer& renderer) {
    auto& [opaque, transparent] = sights[renderer.getCameraFlag()];
    // Assigned even when nothing arrived, so models that have gone are dropped from this sight.
    // The arrivals are then cleared for the next camera.
    opaque.assign(opaqueArrivals);
    transparent.assign(transparentArrivals);
    opaqueArrivals.clear();
    transparentArrivals.clear();

    if (opaque.empty() && transparent.empty())
        return;
    // A decal queues once, and the Surface stage draws its opaque and transparent models in one
    // go.
    if (material->isDecal()) {
        renderer.queue(*this, {Stage::Surface});
        return;
    }
    if (!opaque.empty())
        renderer.queue(*this, {Stage::Opaque, kBeforeAllElse});
    // By its farthest model, so that a mark on any of them is drawn after it.
    if (!transparent.empty())
        renderer.queue(*this, {Stage::Blended, transparent.farthestDepth()});
}

void BatchMesh::reloadMaterial() {
    std::vector<std::string> defines;
    if (compiledPerVertex)
        defines.emplace_back("USE_VERTEX_LIGHTING");
    // If loading fails the old material stays in use.
    if (auto reloaded = Material::load(materialPath, defines))
        material = std::move(reloaded);
}

const Program& BatchMesh::prepare(const Renderer& renderer) {
    // The exchange stores the new choice before the reload reads it. A failed reload is therefore
    // not tried again on each frame, only when the setting changes.
    if (std::exchange(compiledPerVertex, settings.perVertexLighting) != settings.perVertexLighting)
        reloadMaterial();

    const Program& program = material->use();
    program.set("u_viewProjection", renderer.getView().viewProjection);
    program.set("u_viewPos", settings.viewPosition.value_or(renderer.getView().position()));
    Lighting(renderer.getScene(), settings.lightMask, settings.lightKinds).apply(program);
    // The variables are passed only to a program that was compiled to take them.
    if (material->isCompiledWith(RealTimeBRDFVariables::kDefine))
        settings.brdf.apply(program);
    return program;
}

void BatchMesh::render(Renderer& renderer, Stage stage) {
    const Program& program = prepare(renderer);
    auto& [opaque, transparent] = sights[renderer.getCameraFlag()];
    switch (stage) {
    case Stage::Opaque: opaque.draw(renderer, program, {}); break;
    case Stage::Surface:
        // Both lists are blended here and leave the depth buffer unwritten, whatever
        // transparentDepthWrite says.
        for (MergedModels* models : {&opaque, &transparent})
            if (!models->empty())
                models->draw(renderer, program, {.depthWrite = false, .onSurface = true, .blend = kStraightAlpha});
        break;
    case Stage::Blended:
        transparent.draw(renderer, program, {.depthWrite = settings.transparentDepthWrite, .blend = kStraightAlpha});
    }
}
