/*
 * Lays out one line of text as textured quads when the string changes, and recolours and draws
 * them each frame.
 */
#include "engine/flat/BitmapLabel.h"

#include "engine/core/Utf8.h"
#include "engine/flat/FontCache.h"
#include "engine/flat/Painting.h"

namespace engine {

bool BitmapLabel::init(std::string_view text, std::string_view fontPath) {
    font = &FontCache::get().bitmap(fontPath);
    setAnchorPoint(anchor::kCentre);
    setString(text);
    return true;
}

void BitmapLabel::setString(std::string_view text) {
    if (text == string)
        return;
    string = text;
    quads.clear();
    float pen = 0;
    for (const char32_t code : decodeUtf8(string)) {
        const auto found = font->glyphs.find(code);
        // A character that the font lacks takes no room.
        if (found == font->glyphs.end())
            continue;
        const auto& [rect, offset, advance] = found->second;
        // The font measures down from the line's top, the node up from its bottom: with line
        // height 40, offset 6 and height 20, the quad starts at 40 - 6 - 20 = 14.
        const Rect area{pen + offset.x, font->lineHeight - offset.y - rect.height, rect.width, rect.height};
        quads.push_back(quadOf(*font->page, rect, area, {}));
        pen += advance;
    }
    setContentSize({pen, font->lineHeight});
}

void BitmapLabel::draw(Renderer& renderer) {
    // This also covers a font that failed to load, which has no glyphs and a null page.
    if (quads.empty())
        return;
    // Tinted at every draw, because colour and opacity can change without a new string.
    for (Quad& quad : quads)
        quad.color = tintOf(*this);
    renderer.drawQuads(*font->page, kPremultiplied, getWorldTransform(), quads);
}

Ref<BitmapLabel> bitmapLabel(std::string_view text, std::string_view fontPath) {
    return create<BitmapLabel>(text, fontPath);
}

} // namespace engine
