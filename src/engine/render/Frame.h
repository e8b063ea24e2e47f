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
    /// Whether the window is larger.
    bool hasBars = false;

    bool operator==(const Viewport&) const = default;
};

/// The pixels that are drawn into: the window's own, or for a while a multisampled stand-in that smooths edges.
class Frame {
public:
    /// Starts a black frame in `area`, with black bars round it. If `smooth`, what is drawn until `endSpace` gets
    /// smooth edges.
    void begin(Viewport area, bool smooth);
    /// Starts one of `count` layers of 3D drawing, each in front of all that the earlier ones hold.
    void beginLayer(int layer, int count);
    /// Ends the 3D drawing.
    void endSpace();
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
    bool smoothing = false;
    std::optional<Multisampled> multisampled;
};

} // namespace engine
