#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A picture that can be pressed. Anchored at its centre; its content box takes the touches, even at opacity 0.
class Button : public Node {
public:
    /// While held, the image is scaled by 1 + `pressZoom`.
    bool init(std::string_view image, std::function<void()> onClick, float pressZoom = -0.1f);

    /// The node that shows the image and zooms with the press: the parent for a caption.
    Node& getImage();
    /// Stretches the image, as a nine-slice, to `size`.
    void stretchTo(Size size);
    void setOnClick(std::function<void()> onClick);
    bool isEnabled() const;
    void setEnabled(bool enabled);
};

} // namespace engine
