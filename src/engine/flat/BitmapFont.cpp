/*
 * Reads a bitmap font's text description and the image it names. The page is loaded first, because
 * its scale is needed to turn the file's numbers into design units. Any failed demand leaves
 * parseAsset to return a font without page or glyphs.
 */
#include "engine/flat/BitmapFont.h"

#include "engine/asset/AssetReading.h"

#include <charconv>
#include <sstream>

namespace engine {

namespace {

/// What follows `key` in a line of key=value pairs.
std::string_view textAfter(std::string_view line, std::string_view key) {
    // Callers pass keys with the space before and the equals sign after, so that " x=" can't match
    // inside another field's name.
    const std::size_t at = line.find(key);
    demand(at != std::string_view::npos, "a line lacks a field");
    return line.substr(at + key.size());
}

int numberAfter(std::string_view line, std::string_view key) {
    const std::string_view text = textAfter(line, key);
    int number = 0;
    // Parsing stops at the first character that is no digit, so "12 y=3" reads as 12.
    demand(std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc{}, "a field is no number");
    return number;
}

BitmapFont::Glyph parseGlyph(std::string_view line, float scale) {
    // At scale 2, a width of 64 in the file is 32 design units.
    const auto field = [&](std::string_view key) { return numberAfter(line, key) / scale; };
    return {.rect = {field(" x="), field(" y="), field(" width="), field(" height=")},
            .offset = {field(" xoffset="), field(" yoffset=")},
            .advance = field(" xadvance=")};
}

} // namespace

BitmapFont BitmapFont::load(std::string_view path) {
    return parseAsset(path, [&](const std::string& content) {
        BitmapFont font;
        // The search runs over the whole content and takes the first match, so one page is used.
        const std::string_view file = textAfter(content, " file=\"");
        font.page = demandImage(path, file.substr(0, file.find('"')));
        font.lineHeight = numberAfter(content, " lineHeight=") / font.page->getScale();

        std::istringstream lines(content);
        // The space in "char " keeps out lines that start with "chars".
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("char "))
                font.glyphs[numberAfter(line, " id=")] = parseGlyph(line, font.page->getScale());
        demand(!font.glyphs.empty(), "it has no characters");
        return font;
    });
}

} // namespace engine
