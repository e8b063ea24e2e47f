/*
 * Keeps a frame and sizes the node to it whenever the frame or its rectangle changes, so that
 * paintFrame, which fills the content box, shows it unstretched until the size is set otherwise.
 */
#include "engine/flat/Sprite.h"

#include "engine/flat/Painting.h"

namespace engine {

bool Sprite::init(std::string_view image) {
    return init(SpriteFrameCache::get().find(image));
}

bool Sprite::init(SpriteFrame picture) {
    setAnchorPoint(anchor::kCentre);
    setSpriteFrame(std::move(picture));
    return true;
}

void Sprite::setImage(std::string_view image) {
    setSpriteFrame(SpriteFrameCache::get().find(image));
}

void Sprite::setSpriteFrame(SpriteFrame picture) {
    frame = std::move(picture);
    setContentSize(frame.size());
}

// The texture and the zoom stay; only the rectangle changes.
void Sprite::setTextureRect(Rect rect) {
    frame.rect = rect;
    setContentSize(frame.size());
}

void Sprite::draw(Renderer& renderer) {
    paintFrame(renderer, *this, frame, tintOf(*this), blend);
}

Ref<Sprite> sprite(std::string_view image) {
    return create<Sprite>(image);
}

Ref<Sprite> sprite(std::string_view file, Rect rect) {
    return create<Sprite>(SpriteFrame{TextureCache::get().load(file), rect});
}

} // namespace engine
