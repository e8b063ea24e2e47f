/*
 * Checks fonts made of pictures: the page that holds the glyphs and the text that describes where
 * they lie. Small families of flat coloured squares are painted, and their descriptions are parsed
 * back into numbers that are compared with the page. The last test reads the font files among the
 * game's assets instead and holds them against the language table.
 */
#include "pictures/BitmapFont.h"

#include "core/Recipe.h"

#include <fmt/format.h>
#include <glib.h>
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <sstream>

namespace art {
namespace {

const std::filesystem::path kAssets = TESSMARK_ASSET_DIR;

using Fields = std::map<std::string, int>;

/// The numbers of each `char` line of a description, by the character's code.
std::map<gunichar, Fields> glyphsIn(const std::string& description) {
    std::map<gunichar, Fields> glyphs;
    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        // The space after the word matters: it leaves out a line that begins with chars.
        if (!line.starts_with("char "))
            continue;
        // What follows the first space is read as pairs of key and number, so "char id=49 x=3"
        // gives id 49 and x 3.
        std::istringstream words(line.substr(line.find(' ')));
        Fields fields;
        for (std::string key; std::getline(words >> std::ws, key, '=');)
            words >> fields[key];
        glyphs[fields.at("id")] = fields;
    }
    return glyphs;
}

/// Each glyph is a flat colour, with its text for the last hexadecimal digit.
std::vector<BitmapFont> swatches(std::string_view family) {
    // The picture is 4 units wider than the advance, which lets the test see how a glyph that
    // overhangs its advance is placed. The square is larger than the picture and so fills it to
    // the corners.
    return paintFonts(Studio(TESSMARK_KIT_DIR),
                      "<svg xmlns='http://www.w3.org/2000/svg' width='{{advance + 4}}' height='9'>" +
                          std::string(family) + "<rect width='99' height='99' fill='#{{tint}}{{text}}'/></svg>");
}

TEST(BitmapFont, DescribesWhereEachGlyphLiesAndHowItSitsInTheLine) {
    // The first font sets its own tint and one group its own advance, while the rest comes from
    // the family. The glyph 1 stands outside the fonts and so belongs to both. The group with
    // reads is painted with the text a and b in place of its characters.
    const auto fonts = swatches(R"(<family advance="6" tint="00">
        <font name="a/red" tint="f0"><glyphs characters="中Z" reads="ab" advance="10"/></font>
        <font name="a/plain"/>
        <glyphs characters="1"/></family>)");
    ASSERT_EQ(fonts.size(), 2);
    EXPECT_THAT(fonts[0].description, testing::HasSubstr("file=\"red.png\""));
    EXPECT_EQ(glyphsIn(fonts[1].description).size(), 1);

    // A three-digit colour doubles its digits, so tint f0 with text a is #f0a, or 0xffff00aa. An
    // advance of 10 units becomes 20 pixels and the picture, 14 units wide, becomes 28. The 8
    // extra pixels are split evenly, hence the offset of -4.
    const struct {
        size_t font;
        gunichar code;
        uint32_t colour;
        int advance;
    } cases[] = {
        {0, U'中', 0xffff00aa, 20}, {0, 'Z', 0xffff00bb, 20}, {0, '1', 0xffff0011, 12}, {1, '1', 0xff000011, 12}};
    for (const auto& [font, code, colour, advance] : cases) {
        SCOPED_TRACE(code);
        const Fields glyph = glyphsIn(fonts[font].description).at(code);
        EXPECT_EQ(fonts[font].page.at(glyph.at("x"), glyph.at("y")), colour);
        EXPECT_EQ(glyph.at("xadvance"), advance);
        EXPECT_EQ(glyph.at("width"), advance + 8);
        EXPECT_EQ(glyph.at("xoffset"), -4);
    }
}

TEST(BitmapFont, RefusesAFontThatIsEmptyOrMisread) {
    // The first family leaves its font without any glyph; the second gives two characters but only
    // one reading.
    for (const char* glyphs : {"", "<glyphs characters='12' reads='a'/>"})
        EXPECT_THROW(swatches(fmt::format("<family advance='6' tint='00'><font name='a'/>{}</family>", glyphs)),
                     std::runtime_error);
}

TEST(BitmapFont, TheFeltCanSpellTheLanguageTablesTexts) {
    rapidjson::Document language;
    language.Parse(readFile(kAssets / "game_common/config/zh.json").c_str());
    // Each pair is a font and the key of the text that it has to spell. Three fonts share one key,
    // so a change to that text concerns all three.
    const std::pair<const char*, const char*> cases[] = {{"g1/wz", "MJSarnovi"},
                                                         {"g2/wz", "MJTolvane"},
                                                         {"g1/wz1", "difeng"},
                                                         {"g2/wz1", "difeng"},
                                                         {"g4/wz1", "difeng"}};
    for (const auto& [font, key] : cases) {
        const auto glyphs = glyphsIn(readFile(kAssets / fmt::format("game/{}.fnt", font)));
        // The text is UTF-8, so the pointer moves on by whole characters, not bytes.
        for (const char* text = language[key].GetString(); *text != '\0'; text = g_utf8_next_char(text))
            EXPECT_TRUE(glyphs.contains(g_utf8_get_char(text))) << font << " lacks the start of " << text;
    }
}

} // namespace
} // namespace art
