/*
 * Lays out text when it changes and paints it into a texture only when it is drawn, at the
 * window's current pixel density. A new string replaces the layout and drops the texture; the next
 * draw paints it again, as it does when the density changes. The texture holds white letters above
 * an optional outline layer, and drawing tints the two as separate quads.
 */
#include "engine/flat/Label.h"

#include "engine/flat/FontCache.h"
#include "engine/flat/Painting.h"
#include "engine/scene/Director.h"

#include <glm/common.hpp>

#include <array>
#include <cmath>

namespace engine {

namespace {

/// Room for the strokes that reach out of their cells, in ems.
constexpr float kOverhang = 0.15f;
/// Text this close to its own resolution is shown pixel for pixel.
constexpr float kSnapTolerance = 0.01f;

Vec2 pixelsPerUnit() {
    const Size frame = Director::get().getFrameSize();
    const Size design = Director::get().getWinSize();
    return {frame.width / design.width, frame.height / design.height};
}

/// Puts upright text onto whole pixels, where filtering cannot blur it. `corner` is its lower-left one.
Mat4 snapped(Mat4 transform, Vec2 corner, Vec2 size, float textureScale) {
    const Vec2 density = pixelsPerUnit();
    // The node scale at which one texel covers one pixel. With densities of 2 and 1.5 the texture
    // scale is 1.5, so this is 0.75 across and 1 up.
    const Vec2 exact = textureScale / density;
    if (std::abs(transform[0].x - exact.x) > kSnapTolerance * exact.x ||
        std::abs(transform[1].y - exact.y) > kSnapTolerance * exact.y || transform[0].y != 0 || transform[1].x != 0)
        return transform;

    // The middle stays put while the scale is corrected, and the corner found from it is rounded
    // to a pixel; subtracting corner * exact makes the local corner land there.
    const Vec2 middle = transform * Vec4{corner + size / 2.0f, 0, 1};
    const Vec2 snappedCorner = glm::round((middle - size / 2.0f * exact) * density) / density;
    transform[0].x = exact.x;
    transform[1].y = exact.y;
    transform[3] = {snappedCorner - corner * exact, transform[3].z, 1};
    return transform;
}

int toPixels(float units, float scale) {
    return static_cast<int>(std::ceil(units * scale));
}

} // namespace

bool Label::init(std::string_view text, const TextStyle& textStyle) {
    string = text;
    style = textStyle;
    font = FontCache::get().trueType(style.font);
    setAnchorPoint(anchor::kCentre);
    layOut();
    return true;
}

void Label::setString(std::string_view text) {
    if (text == string)
        return;
    string = text;
    layOut();
}

Rect Label::getCaret() const {
    return {layout.end.x, 0, 0, layout.end.height};
}

void Label::layOut() {
    // Without a font the layout stays empty, and draw returns before it would need one.
    if (font)
        layout = TextLayout::of(string, style, *font);
    setContentSize(layout.size);
    texture.reset();
}

void Label::rasterise(float scale) {
    const int size = std::max(1, static_cast<int>(std::lround(style.size * scale)));
    // An outline never rounds away to zero: draw counts two layers from the style alone, so the
    // texture must hold both.
    const int outline = style.outline > 0 ? std::max(1, static_cast<int>(std::lround(style.outline * scale))) : 0;
    // For size 24, outline 1 and scale 2 this is 2 + 8 = 10, so a 100 by 30 text takes 220 by 80
    // pixels, or 160 high with both layers.
    margin = outline + toPixels(style.size * kOverhang, scale);
    const int width = toPixels(layout.size.width, scale) + 2 * margin;
    const int height = toPixels(layout.size.height, scale) + 2 * margin;

    std::vector<Font::Glyph> glyphs = layout.glyphs;
    for (Font::Glyph& glyph : glyphs)
        glyph.pen = glyph.pen * scale + static_cast<float>(margin);

    std::vector<std::uint8_t> rgba;
    const auto addLayer = [&](int stroke) {
        Font::Coverage canvas{width, height, std::vector<std::uint8_t>(width * height)};
        font->paint(canvas, glyphs, size, stroke);
        for (const std::uint8_t ink : canvas.ink)
            rgba.insert(rgba.end(), {ink, ink, ink, ink});
    };
    addLayer(0);
    if (outline > 0)
        addLayer(outline);
    texture =
        std::make_unique<const Texture>(mipmapsOf({width, outline > 0 ? 2 * height : height, std::move(rgba), scale}));
}

void Label::draw(Renderer& renderer) {
    if (layout.glyphs.empty() || getDisplayedOpacity() == 0)
        return;
    // Screens undo the stretch of the design area by shrinking the axis that has more pixels.
    const Vec2 density = pixelsPerUnit();
    const float scale = std::min(density.x, density.y);
    if (!texture || texture->getScale() != scale)
        rasterise(scale);

    const std::size_t layers = style.outline > 0 ? 2 : 1;
    const Vec2 size{texture->getSize().width, texture->getSize().height / layers};
    // Rounding up can leave spare pixels; measuring from the top keeps them at the bottom, so the
    // letters stay aligned with the content box.
    const Vec2 corner{-margin / scale, layout.size.height + margin / scale - size.y};
    const Rect area{corner.x, corner.y, size.x, size.y};
    // The outline comes first so that the letters cover it; last(layers) leaves it out when the
    // style has none.
    const std::array quads{
        quadOf(*texture, {0, size.y, size.x, size.y}, area, tint(style.outlineColor, kOpaque) * tintOf(*this)),
        quadOf(*texture, {0, 0, size.x, size.y}, area, tint(style.color, kOpaque) * tintOf(*this))};

    const bool flat = renderer.getCameraFlag() == CameraFlag::kDefault;
    renderer.drawQuads(*texture, kPremultiplied,
                       flat ? snapped(getWorldTransform(), corner, size, scale) : getWorldTransform(),
                       std::span(quads).last(layers));
}

Ref<Label> label(std::string_view text, const TextStyle& style) {
    return create<Label>(text, style);
}

} // namespace engine
