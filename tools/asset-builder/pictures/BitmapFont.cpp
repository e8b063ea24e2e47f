/*
 * Paints fonts whose glyphs are pictures. For each font it gathers the glyphs, paints the drawing
 * once for each with that glyph's values, packs the pictures into one page and describes the page
 * in text. The order of the glyph list holds this together: pack keeps its cells in the order of
 * the pictures, so glyph and cell are matched by index alone.
 */
#include "pictures/BitmapFont.h"

#include "pictures/Xml.h"

#include <fmt/format.h>
#include <glib.h>

namespace art {

using pugi::xml_node;

namespace {

struct Glyph {
    gunichar code;
    /// What the drawing is filled in with.
    Values values;
};

// Splits by code point, so a letter and a combining mark after it count as two. The text must be
// valid UTF-8, because each step trusts the leading byte for the length.
std::vector<std::string> charactersOf(const char* text) {
    std::vector<std::string> characters;
    for (; *text != '\0'; text = g_utf8_next_char(text))
        characters.emplace_back(text, static_cast<const char*>(g_utf8_next_char(text)));
    return characters;
}

void addGlyphs(xml_node set, xml_node font, std::vector<Glyph>& glyphs) {
    const char* typed = set.attribute("characters").value();
    const auto characters = charactersOf(typed);
    // Without "reads" each character is drawn as itself. With characters "ab" and reads "xy", the
    // glyph for "a" is painted with the text "x".
    const auto texts = charactersOf(set.attribute("reads").as_string(typed));
    if (texts.size() != characters.size())
        throw std::runtime_error(fmt::format("'{}' needs one reading for each character", typed));

    Values values = valuesOf(set, font);
    // A merge adds only the keys that are not there yet, so the family's values give way to those
    // of the set and the font.
    values.merge(valuesOf(font.parent(), {}));
    for (size_t i = 0; i < characters.size(); ++i) {
        values["text"] = texts[i];
        glyphs.push_back({g_utf8_get_char(characters[i].c_str()), values});
    }
}

/// The font's own glyphs, and those that its whole family shares.
std::vector<Glyph> glyphsOf(xml_node font) {
    std::vector<Glyph> glyphs;
    // A character listed by both the font and its family is not overridden: it yields two pictures
    // of the same name, which pack refuses.
    for (const xml_node owner : {font, font.parent()})
        for (const xml_node set : owner.children("glyphs"))
            addGlyphs(set, font, glyphs);
    if (glyphs.empty())
        throw std::runtime_error(fmt::format("{} has no glyphs", font.attribute("name").value()));
    return glyphs;
}

std::string describe(const std::string& face, const std::vector<Glyph>& glyphs, const Sheet& sheet) {
    // The first cell sets the line height and the base for the whole font. There is always a first
    // one, since glyphsOf refuses an empty font.
    const int lineHeight = sheet.cells.front().height;
    std::string text = fmt::format("info face=\"{0}\" size={1} unicode=1\n"
                                   "common lineHeight={1} base={1} scaleW={2} scaleH={3} pages=1\n"
                                   "page id=0 file=\"{0}.png\"\n"
                                   "chars count={4}\n",
                                   face, lineHeight, sheet.page.width, sheet.page.height, glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Cell& cell = sheet.cells[i];
        // The advance is in design units, the cells are in pixels. An advance of 40 becomes 80,
        // and a picture 100 wide then gets an xoffset of (80 - 100) / 2 = -10.
        const int advance = std::stoi(fillIn("{{advance}}", glyphs[i].values)) * kPictureScale;
        // A picture is wider than its advance by its outline and glow, which overhang equally on both sides.
        text +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset=0 xadvance={} page=0 chnl=15\n",
                        glyphs[i].code, cell.x, cell.y, cell.width, cell.height, (advance - cell.width) / 2, advance);
    }
    return text;
}

BitmapFont paintFont(const Studio& studio, std::string_view drawing, xml_node font) {
    const std::vector<Glyph> glyphs = glyphsOf(font);
    std::vector<Picture> pictures;
    pictures.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs)
        pictures.push_back({std::to_string(glyph.code), studio.paint(drawing, glyph.values)});

    Sheet sheet = pack(pictures);
    const std::filesystem::path name = font.attribute("name").value();
    // This reads the page's size, so it has to come before the page is moved away. Only the last
    // part of the name goes in, so the description expects its page in the same folder.
    std::string description = describe(name.filename(), glyphs, sheet);
    return {name, std::move(sheet.page), std::move(description)};
}

} // namespace

std::vector<BitmapFont> paintFonts(const Studio& studio, std::string_view drawing) {
    // The nodes below are handles into this document, which has to outlive them.
    const pugi::xml_document document = parse(drawing);
    std::vector<BitmapFont> fonts;
    for (const xml_node font : document.document_element().child("family").children("font"))
        fonts.push_back(paintFont(studio, drawing, font));
    return fonts;
}

} // namespace art
