#pragma once

#include "engine/core/Types.h"
#include "engine/render/GlName.h"
#include "engine/render/Image.h"

#include <optional>

namespace engine {

/// A rectangle of the window in pixels, from its lower-left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport&) const = default;
};

/// The pixels that are drawn into: the window's own, or for a while a multisampled stand-in that smooths edges.
class Frame {
public:
    /// Clears the whole window to black, and aims drawing at `area`.
    void begin(Viewport area);
    /// What is drawn between these two has smooth edges. It replaces all that the frame held.
    void beginSmoothing();
    void endSmoothing();
    void clearDepth();
    /// Confines drawing to a part of the frame, given in fractions of it from the lower left.
    void setClip(std::optional<Rect> part);
    /// Waits until all that was submitted has been drawn.
    void finish();
    Image read() const;

private:
    struct Multisampled {
        explicit Multisampled(Viewport area);

        GlName framebuffer{GlName::Kind::Framebuffer};
        GlName color{GlName::Kind::Renderbuffer};
        GlName depth{GlName::Kind::Renderbuffer};
    };

    void clear(unsigned buffers);

    Viewport viewport;
    std::optional<Multisampled> multisampled;
};

} // namespace engine
