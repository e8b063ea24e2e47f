#pragma once

#include "pictures/Studio.h"

namespace art {

/// A font whose glyphs are pictures.
struct BitmapFont {
    /// The path of its two files, without their endings.
    std::string name;
    Bitmap page;
    /// In BMFont's text format.
    std::string description;
};

/// Paints `drawing` once for each glyph of each `<font>` in its family, as docs/assets.md describes.
std::vector<BitmapFont> paintFonts(const Studio& studio, std::string_view drawing);

} // namespace art
