#pragma once

#include "engine/flat/BitmapFont.h"
#include "engine/flat/Font.h"

namespace engine {

/// Opens each font once.
class FontCache : public Service<FontCache> {
public:
    /// Null, and reported, when the file is missing or malformed.
    Font* trueType(std::string_view path);
    const BitmapFont& bitmap(std::string_view path);

private:
    std::map<std::string, std::unique_ptr<Font>, std::less<>> trueTypeFonts;
    std::map<std::string, BitmapFont, std::less<>> bitmapFonts;
};

} // namespace engine
