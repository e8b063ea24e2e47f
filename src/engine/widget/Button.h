#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A picture that can be pressed. Anchored at its centre; its content box takes the touches, even at opacity 0.
class Button : public Node {
public:
    /// While held, the image is scaled by 1 + `pressZoom`.
    bool init(std::string_view picture, std::function<void()> onClick, float pressZoom = -0.1f);

    /// The node that shows the image and zooms with the press: the parent for a caption.
    Node& getImage();
    /// Stretches the image, as a nine-slice, to `size`.
    void stretchTo(Size size);
    void setOnClick(std::function<void()> onClick) { click = std::move(onClick); }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool value) { enabled = value; }

    void setContentSize(Size size) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    class Image;

    bool accepts(const Touch& touch) const;
    void setPressed(bool value);

    Image* image = nullptr;
    std::function<void()> click;
    float zoom = 0;
    bool enabled = true;
    bool pressed = false;
};

} // namespace engine
