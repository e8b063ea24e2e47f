#pragma once

#include "engine/render/DrawState.h"
#include "engine/space/Model.h"

#include <vector>

namespace engine {
class Program;
class Renderer;
} // namespace engine

/// One model, as a frame shows it.
struct OneSprite3D {
    const engine::Model::Part* geometry = nullptr;
    engine::Vec4 color{1};
    engine::Mat4 matrix{1};
    /// Left at 0 where the order does not matter.
    float depth = 0;
};

/// Models whose geometry and colours lie together on the GPU, so that a frame sends only their matrices.
class MergedModels {
public:
    static constexpr std::size_t kModelsPerDraw = 30;

    /// Takes a frame's models. They are merged again unless they are the last frame's, in their order and colours.
    void assign(std::span<const OneSprite3D> shown);
    /// Has the next draw merge them in any case.
    void setDirty() { dirty = true; }

    bool empty() const { return models.empty(); }
    float farthestDepth() const;
    /// Draws with the program in use, farthest first by their depths at the last merge; equal depths as they arrived.
    void draw(engine::Renderer& renderer, const engine::Program& program, const engine::DrawState& state);

private:
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 normal;
        engine::Vec2 texCoord;
        /// The model's slot within its draw call.
        float id;
        engine::Vec4 alpha;
    };
    /// One draw call: a run of `order`.
    struct OnceDraw {
        engine::Mesh mesh;
        std::size_t firstModel = 0;
        std::size_t modelCount = 0;
    };

    void merge();
    /// Fills a draw call with as many models as it can hold, from its first on.
    void fill(OnceDraw& call);
    void append(const OneSprite3D& model, std::size_t slot);

    std::vector<OneSprite3D> models;
    /// Indexes of `models`, in drawing order.
    std::vector<std::size_t> order;
    /// Those past `callCount` keep their buffers for later.
    std::vector<OnceDraw> calls;
    std::size_t callCount = 0;
    bool dirty = true;

    /// Of the draw call being filled; kept for their capacity.
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
};
