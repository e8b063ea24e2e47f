#pragma once

#include "engine/flat/Font.h"
#include "engine/flat/TextStyle.h"

namespace engine {

/// Text broken into lines and aligned, in design units from the top-left corner.
struct TextLayout {
    static TextLayout of(std::string_view text, const TextStyle& style, Font& font);

    std::vector<Font::Glyph> glyphs;
    Size size;
    /// A line's height at the place of the next character.
    Rect end;
};

} // namespace engine
