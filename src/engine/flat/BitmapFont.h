#pragma once

#include "engine/render/Texture.h"

#include <map>

namespace engine {

/// The characters on one page of pictures. All measures are in design units, y down.
struct BitmapFont {
    struct Glyph {
        Rect rect;
        Vec2 offset;
        float advance;
    };

    /// One that is missing or malformed is reported, and has no page.
    static BitmapFont load(std::string_view path);

    TextureRef page;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
};

} // namespace engine
