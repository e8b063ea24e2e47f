/*
 * Shows a picture that zooms while a finger holds it, and calls a handler when the finger lifts on
 * it. Touches that begin, move or end go through accepts, which wants the button enabled, shown
 * and under the finger; setPressed turns a change into a zoom. Only the image child is scaled, so
 * the content box that takes the touches keeps its size.
 */
#include "engine/widget/Button.h"

#include "engine/flat/Painting.h"
#include "engine/widget/Bounds.h"

#include <utility>

namespace engine {

namespace {
constexpr float kZoomSeconds = 0.05f;
}

/// The button's picture. It is drawn as a part of the button: in its colour and opacity, cascading or not.
class Button::Image final : public Node {
public:
    bool init(std::string_view picture) {
        frame = SpriteFrameCache::get().find(picture);
        setContentSize(frame.size());
        setAnchorPoint(anchor::kCentre);
        setCascadeOpacityEnabled(true);
        return true;
    }

private:
    void draw(Renderer& renderer) override {
        // This takes the image's own opacity, not the displayed one, because the button's tint is
        // multiplied in separately.
        const Vec4 color = tintOf(*getParent()) * tint(getColor(), getOpacity());
        const Size natural = frame.size();
        // A picture of 90 by 60 keeps corners of 30 by 20 when it is stretched.
        const Rect middleThird{natural.width / 3, natural.height / 3, natural.width / 3, natural.height / 3};
        if (getContentSize() == natural)
            paintFrame(renderer, *this, frame, color, kPremultiplied);
        else
            paintNineSlice(renderer, *this, frame, middleThird, color);
    }

    SpriteFrame frame;
};

bool Button::init(std::string_view picture, std::function<void()> onClick, float pressZoom) {
    click = std::move(onClick);
    zoom = pressZoom;
    // The image must exist before setContentSize runs, because the override moves it to the
    // centre.
    image = add(create<Image>(picture), -1);
    setContentSize(image->getContentSize());
    setAnchorPoint(anchor::kCentre);
    listenForTouches();
    return true;
}

Node& Button::getImage() {
    return *image;
}

void Button::stretchTo(Size size) {
    image->setContentSize(size);
    setContentSize(size);
}

void Button::setContentSize(Size size) {
    Node::setContentSize(size);
    image->setPosition(size.centre());
}

bool Button::accepts(const Touch& touch) const {
    return enabled && isShown() && covers(*this, touch);
}

void Button::setPressed(bool value) {
    // Acts only on a change, so the moves of a held finger do not restart the zoom. A `zoom` of
    // -0.1 scales the image to 0.9.
    if (std::exchange(pressed, value) != value)
        image->run(scaleTo(kZoomSeconds, pressed ? 1 + zoom : 1));
}

bool Button::onTouchBegan(const Touch& touch) {
    setPressed(accepts(touch));
    return pressed;
}

void Button::onTouchMoved(const Touch& touch) {
    // Sliding off the button releases it, and sliding back presses it again.
    setPressed(accepts(touch));
}

void Button::onTouchEnded(const Touch& touch) {
    setPressed(false);
    // A copy, because the handler may set another.
    if (const auto handler = click; handler && accepts(touch))
        handler();
}

void Button::onTouchCancelled(const Touch&) {
    setPressed(false);
}

} // namespace engine
