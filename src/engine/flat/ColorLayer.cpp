/*
 * Stretches the shared white texture over the layer and tints it at each draw, so a later change
 * of colour or opacity needs no rebuilding.
 */
#include "engine/flat/ColorLayer.h"

#include "engine/flat/Painting.h"

namespace engine {

bool ColorLayer::init(Color color, int opacity) {
    setColor(color);
    setOpacity(opacity);
    return true;
}

void ColorLayer::draw(Renderer& renderer) {
    paintFrame(renderer, *this, SpriteFrame::whole(TextureCache::get().white()), tintOf(*this), kPremultiplied);
}

Ref<ColorLayer> colorLayer(Color color, int opacity) {
    return create<ColorLayer>(color, opacity);
}

} // namespace engine
