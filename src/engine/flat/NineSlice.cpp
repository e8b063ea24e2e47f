/*
 * Looks the picture up once and hands its frame, stretchable middle and tint to paintNineSlice at
 * every draw, which cuts it by the node's current content size.
 */
#include "engine/flat/NineSlice.h"

#include "engine/flat/Painting.h"

namespace engine {

bool NineSlice::init(std::string_view image, Rect capInsets, Size size) {
    frame = SpriteFrameCache::get().find(image);
    middle = capInsets;
    setAnchorPoint(anchor::kCentre);
    setContentSize(size);
    return true;
}

void NineSlice::draw(Renderer& renderer) {
    paintNineSlice(renderer, *this, frame, middle, tintOf(*this));
}

Ref<NineSlice> nineSlice(std::string_view image, Rect capInsets, Size size) {
    return create<NineSlice>(image, capInsets, size);
}

} // namespace engine
