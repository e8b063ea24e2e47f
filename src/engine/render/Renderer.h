#pragma once

#include "engine/render/DrawState.h"
#include "engine/render/Drawable.h"
#include "engine/render/Frame.h"
#include "engine/render/QuadStream.h"
#include "engine/render/Texture.h"

#include <functional>

namespace engine {

class Camera;
class Scene;

/// What one camera sees from.
struct View {
    unsigned cameraFlag = CameraFlag::kDefault;
    /// From the camera's frame to the world.
    Mat4 pose{1};
    Mat4 viewProjection{1};

    Vec3 position() const { return pose[3]; }
    /// How far a world point lies along the line of sight.
    float depthOf(Vec3 point) const;
};

/// Draws a scene in two halves: the visit records what to draw without touching GL, then the record is submitted.
class Renderer : public Service<Renderer> {
public:
    struct Statistics {
        int drawCalls = 0;
        /// The corners of all triangles drawn.
        int vertices = 0;
        /// How many batches merged their geometry.
        int merges = 0;
    };

    Renderer();

    /// Visits the scene once for each of its cameras, then once for the 2D camera.
    void record(Scene& scene);
    /// Draws what was recorded. The scene must not change in between.
    void submit();
    /// Waits until the submitted frame has been drawn.
    void finish() { frame.finish(); }
    /// The submitted frame, without the window's bars. Read it before the window swaps.
    Image readPixels() const { return frame.read(); }
    /// Of the last frame.
    const Statistics& getStatistics() const { return statistics; }
    void setEdgeSmoothing(bool on) { edgeSmoothing = on; }
    /// Calls `listener` after each camera's visit, while it can still queue for that camera. The renderer keeps it.
    void afterEachVisit(std::function<void(Renderer&)> listener);

    // For the nodes, during the visit

    /// The flag of the camera that is visiting.
    unsigned getCameraFlag() const { return view.cameraFlag; }
    /// Consecutive quads of one texture and blend are one draw call; in 2D so are those that only have quads
    /// elsewhere on the screen between them. Under a 3D camera they are depth-tested.
    void drawQuads(const Texture& texture, Blend blend, const Mat4& transform, std::span<const Quad> quads,
                   Order order = {});
    /// Has `drawable` render itself when its turn comes.
    void queue(Drawable& drawable, Order order);
    /// Confines 2D drawing to a rectangle in design units, until the matching `popClip`.
    void pushClip(Rect area);
    void popClip();
    /// The part of the screen, in design units, that 2D drawing can reach now. Nothing under a 3D camera.
    std::optional<Rect> getVisibleArea() const;

    // For the drawables, during the visit and while they render

    const View& getView() const { return view; }
    const Scene& getScene() const { return *scene; }
    /// One draw call, with the program in use.
    void draw(const Mesh& mesh, const DrawState& state);
    void countMerge() { ++statistics.merges; }

private:
    /// A drawable, or else a run of quads.
    struct Command {
        Order order;
        /// Also the number of its run.
        int arrival = 0;
        std::optional<Rect> clip;
        Drawable* drawable = nullptr;
        const Texture* texture = nullptr;
        Blend blend;
    };
    /// One camera's share of the commands.
    struct Pass {
        View view;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    bool isFlat() const { return view.cameraFlag == CameraFlag::kDefault; }
    std::optional<Rect> currentClip() const;
    Command nextCommand(Order order) const { return {order, int(commands.size()), currentClip()}; }
    /// The recorded run that more quads can join without changing the picture, if there is one.
    const Command* findRun(const Command& wanted, const Mat4& transform, std::span<const Quad> quads) const;
    void recordPass(Scene& root, const View& passView);
    void submitPass(const Pass& pass);
    void submitQuads(const Command& command);

    Frame frame;
    QuadStream quadStream;
    std::vector<std::function<void(Renderer&)>> visitListeners;
    bool edgeSmoothing = true;

    const Scene* scene = nullptr;
    View view;
    std::vector<Pass> passes;
    std::vector<Command> commands;
    /// In fractions of the frame; each lies within the one before.
    std::vector<Rect> clips;
    Statistics statistics;
};

} // namespace engine
