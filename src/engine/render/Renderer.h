#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Scene;

/// A textured rectangle in the xy plane of a node's frame.
struct Quad {
    Rect area;
    /// In texture coordinates, y from the top.
    Rect texture{0, 0, 1, 1};
    /// Premultiplied.
    Vec4 color{1};
};

/// Draws a scene in two halves: the visit records what to draw without touching GL, then the record is submitted.
class Renderer : public Service<Renderer> {
public:
    struct Statistics {
        int drawCalls = 0;
        /// How many batches merged their geometry.
        int merges = 0;
    };

    Renderer();
    ~Renderer();

    /// Visits the scene once for each of its cameras, then once for the 2D camera.
    void record(Scene& scene);
    /// Draws what was recorded.
    void submit();
    /// Of the last frame.
    const Statistics& getStatistics() const;
    void setEdgeSmoothing(bool on);

    // For the nodes, during the visit

    /// The flag of the camera that is visiting.
    unsigned getCameraFlag() const;
    /// Consecutive quads of one texture and blend are one draw call. Under a 3D camera they are depth-tested.
    void drawQuads(const Texture& texture, Blend blend, const Mat4& transform, std::span<const Quad> quads);
    /// Confines 2D drawing to a rectangle in design units, until the matching `popClip`.
    void pushClip(Rect area);
    void popClip();
};

} // namespace engine
