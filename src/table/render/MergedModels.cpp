/*
 * Packs models into shared meshes, so that an unchanged frame costs matrices and draw calls but no
 * upload of vertices. The assign method takes the frame's models and notes whether they differ
 * from the last ones; draw then sorts and packs them again if need be, before it issues the calls.
 * The sorted index list links both steps: a slot written into the vertices finds its matrix
 * through it, so it has to stay as the last merge left it.
 */
#include "table/render/MergedModels.h"

#include "engine/render/Renderer.h"
#include "engine/space/Lighting.h"

#include <algorithm>
#include <numeric>

using namespace engine;

void MergedModels::assign(std::span<const OneSprite3D> shown) {
    // Matrices and depths are not compared. A model that merely moves keeps its place from the
    // last merge, while its new matrix still reaches the next draw.
    dirty |= !std::ranges::equal(models, shown, [](const OneSprite3D& before, const OneSprite3D& now) {
        return before.geometry == now.geometry && before.color == now.color;
    });
    models.assign(shown.begin(), shown.end());
}

// There must be at least one model, as std::ranges::max needs a range that is not empty.
float MergedModels::farthestDepth() const {
    return std::ranges::max(models, {}, &OneSprite3D::depth).depth;
}

void MergedModels::merge() {
    order.resize(models.size());
    std::iota(order.begin(), order.end(), 0);
    // Negated depth puts the farthest first, and the arrival index settles ties, which the sort
    // alone would not keep in order. Depths 2, 5, 5 give the order 1, 2, 0.
    std::ranges::sort(order, {}, [&](std::size_t arrival) { return std::pair(-models[arrival].depth, arrival); });

    callCount = 0;
    for (std::size_t next = 0; next < models.size();) {
        using enum Attribute;
        if (callCount == calls.size())
            calls.push_back({Mesh{Position, Normal, TexCoord, Id, Attribute::Alpha}});
        OnceDraw& call = calls[callCount++];
        call.firstModel = next;
        fill(call);
        next += call.modelCount;
    }
}

void MergedModels::fill(OnceDraw& call) {
    vertices.clear();
    indices.clear();
    call.modelCount = 0;
    for (const std::size_t arrival : std::span(order).subspan(call.firstModel)) {
        const OneSprite3D& model = models[arrival];
        // Whichever limit is met first closes the call, and the next one starts at this model. 70
        // small models make calls of 30, 30 and 10.
        if (call.modelCount == kModelsPerDraw || vertices.size() + model.geometry->vertexCount() > Model::kMaxVertices)
            break;
        append(model, call.modelCount++);
    }
    call.mesh.upload<Vertex>(vertices, indices);
}

void MergedModels::append(const OneSprite3D& model, std::size_t slot) {
    for (const Model::Surface& surface : model.geometry->surfaces) {
        // Indexes count from the start of their own surface, so they are shifted by the vertices
        // already packed. This has to happen before the surface's own vertices are added.
        for (const std::uint16_t index : surface.indices)
            indices.push_back(vertices.size() + index);
        for (const Model::Vertex& vertex : surface.vertices)
            vertices.push_back({vertex.position, vertex.normal, vertex.texCoord, float(slot), model.color});
    }
}

void MergedModels::draw(Renderer& renderer, const Program& program, const DrawState& state) {
    if (std::exchange(dirty, false)) {
        merge();
        renderer.countMerge();
    }
    std::array<Mat4, kModelsPerDraw> matrices;
    std::array<glm::mat3, kModelsPerDraw> normalMatrices;
    for (const OnceDraw& call : std::span(calls).first(callCount)) {
        for (std::size_t slot = 0; slot < call.modelCount; ++slot) {
            matrices[slot] = models[order[call.firstModel + slot]].matrix;
            normalMatrices[slot] = normalMatrix(matrices[slot]);
        }
        program.set("u_models", std::span(matrices).first(call.modelCount));
        program.set("u_nMats", std::span(normalMatrices).first(call.modelCount));
        renderer.draw(call.mesh, state);
    }
}
