#pragma once

namespace engine {

class Renderer;

/// The rounds in which a 3D camera draws.
enum class Stage {
    /// Nearest first, so that what is hidden is never shaded.
    Opaque,
    /// What lies flat on something opaque, such as shadows and lettering, in order of arrival.
    Surface,
    /// Farthest first.
    Blended,
};

/// A place in a camera's drawing order.
struct Order {
    Stage stage = Stage::Surface;
    /// Along the camera's line of sight; larger is farther.
    float depth = 0;

    bool operator==(const Order&) const = default;
};

/// Whatever makes draw calls of its own when the renderer submits its record.
class Drawable {
public:
    /// Draws what it queued for `stage`.
    virtual void render(Renderer& renderer, Stage stage) = 0;

protected:
    ~Drawable() = default;
};

} // namespace engine
