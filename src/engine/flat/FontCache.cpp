/*
 * Loads a font at the first request for its path and answers later ones from the maps. Failures
 * stay too, as a null TrueType font or an empty bitmap font, so a bad file isn't read again.
 */
#include "engine/flat/FontCache.h"

#include "engine/asset/AssetReading.h"

namespace engine {

Font* FontCache::trueType(std::string_view path) {
    const auto [entry, isNew] = trueTypeFonts.try_emplace(std::string(path));
    if (isNew) {
        entry->second = parseAsset(path, [](std::string bytes) {
            auto font = Font::open(std::move(bytes));
            demand(font != nullptr, "not a TrueType font");
            return font;
        });
    }
    return entry->second.get();
}

const BitmapFont& FontCache::bitmap(std::string_view path) {
    const auto [entry, isNew] = bitmapFonts.try_emplace(std::string(path));
    if (isNew)
        entry->second = BitmapFont::load(path);
    return entry->second;
}

} // namespace engine
