#include "engine/flat/TextLayout.h"

#include "engine/core/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

using Text = std::u32string_view;

/// From here on, scripts are written without spaces.
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr Text kNeverFirst = U" ，。、；：？！）》」』”’…,.;:?!)%";
constexpr Text kNeverLast = U"（《「『“‘(";

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != Text::npos || kNeverLast.find(before) != Text::npos)
        return false;
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

struct Line {
    Text text;
    float width = 0;
};

/// As much of the text as its first line holds: at least one character. A space may hang over the edge.
Line firstLine(Text text, const TextStyle& style, Font& font) {
    Line line;
    Line atLastBreak;
    for (std::size_t i = 0; i < text.size() && text[i] != '\n'; ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i]))
            atLastBreak = line;
        const float width = line.width + font.advanceOf(text[i]) * style.size;
        if (i > 0 && style.width > 0 && width > style.width && text[i] != ' ')
            return atLastBreak.text.empty() ? line : atLastBreak;
        line = {text.substr(0, i + 1), width};
    }
    return line;
}

std::vector<Line> breakLines(Text text, const TextStyle& style, Font& font) {
    std::vector<Line> lines;
    while (true) {
        lines.push_back(firstLine(text, style, font));
        text.remove_prefix(lines.back().text.size());
        if (text.empty())
            return lines;
        if (text.front() == '\n')
            text.remove_prefix(1);
    }
}

float indent(Align align, float room) {
    return align == Align::Left ? 0 : align == Align::Centre ? room / 2 : room;
}

} // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style, Font& font) {
    const std::u32string codes = decodeUtf8(text);
    const std::vector<Line> lines = breakLines(codes, style, font);
    const float lineHeight = font.getLineHeight() * style.size;

    TextLayout layout;
    layout.size.width = style.width > 0 ? style.width : std::ranges::max(lines, {}, &Line::width).width;
    for (const Line& line : lines) {
        const float top = layout.size.height;
        float x = indent(style.align, layout.size.width - line.width);
        for (const char32_t code : line.text) {
            layout.glyphs.push_back({code, {x, top + font.getAscent() * style.size}});
            x += font.advanceOf(code) * style.size;
        }
        layout.end = {x, top, 0, lineHeight};
        layout.size.height += lineHeight;
    }
    return layout;
}

} // namespace engine
