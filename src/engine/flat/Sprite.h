#pragma once

#include "engine/flat/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre.
class Sprite : public Node {
public:
    bool init(std::string_view image);
    bool init(SpriteFrame picture);

    /// Shows another frame or file, and takes its size.
    void setImage(std::string_view image);
    const SpriteFrame& getSpriteFrame() const { return frame; }
    void setSpriteFrame(SpriteFrame picture);
    /// Shows a part of the texture, in design units from its top-left corner, and takes its size.
    void setTextureRect(Rect rect);
    void setBlend(Blend value) { blend = value; }

private:
    void draw(Renderer& renderer) override;

    SpriteFrame frame;
    Blend blend;
};

/// `image` is a sheet's frame or a file, as `SpriteFrameCache::find` reads it.
Ref<Sprite> sprite(std::string_view image);
/// A part of an image file.
Ref<Sprite> sprite(std::string_view file, Rect rect);

} // namespace engine
