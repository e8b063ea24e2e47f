#pragma once

#include "engine/widget/Clipper.h"

namespace engine {

/// A vertical list that clips its items and scrolls with inertia and bounce. Anchored at its lower-left corner.
class ListView : public Clipper {
public:
    bool init(Size size, float itemGap = 0);

    /// Adds a plain node of that size below the others.
    Node& addItem(Size size);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { held = false; }
    void onTouchCancelled(const Touch&) override { held = false; }
    bool interceptTouch(TouchPhase phase, const Touch& touch) override;

private:
    void update(float seconds) override;
    void coast(float seconds);
    void scrollTo(float value);
    /// How far the list is scrolled past its top (negative) or its bottom.
    float overshoot() const;

    /// Its origin is the top-left corner of the first item.
    Node* items = nullptr;
    float gap = 0;
    float length = 0;

    /// How far the items have moved up.
    float scroll = 0;
    float scrollAtLastFrame = 0;
    float velocity = 0;
    float fingerY = 0;
    bool held = false;
};

} // namespace engine
