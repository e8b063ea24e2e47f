#pragma once

#include "engine/core/Types.h"

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// A TrueType face. Its measures are in ems, so that text is laid out alike at every resolution.
class Font {
public:
    /// How much ink each pixel has, in rows from the top.
    struct Coverage {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> ink;
    };
    /// A character, and the left end of its baseline from the top-left corner.
    struct Glyph {
        char32_t code;
        Vec2 pen;
    };

    /// Null when the bytes are not a font.
    static std::unique_ptr<Font> open(std::string bytes);
    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    float getAscent() const { return ascent; }
    float getLineHeight() const { return lineHeight; }
    float advanceOf(char32_t code);

    /// Inks the glyphs, or a stroke of `outline` pixels round their edges. All is in pixels.
    void paint(Coverage& canvas, std::span<const Glyph> glyphs, int size, int outline);

private:
    std::unique_ptr<Face> face;
    float ascent = 0;
    float lineHeight = 0;
    std::unordered_map<char32_t, float> advances;
};

} // namespace engine
