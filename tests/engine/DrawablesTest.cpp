/*
 * Draws flat nodes into the test window and reads the pixels back. The constants describe a small
 * sprite sheet, bitmap font, particle effect and armature, which tests write to files and load
 * again, so that parsing, placing and drawing are checked together. A typical test adds nodes,
 * lets time go by with pass() where something moves, calls draw(), and compares pixel() or count()
 * with colours worked out by hand. Window y counts up from the bottom, but coordinates within a
 * picture count down from its top.
 */
#include "engine/flat/Armature.h"
#include "engine/flat/BitmapLabel.h"
#include "engine/flat/ColorLayer.h"
#include "engine/flat/Label.h"
#include "engine/flat/NineSlice.h"
#include "engine/flat/ParticleSystem.h"
#include "engine/flat/Poster.h"
#include "engine/flat/Sprite.h"
#include "engine/widget/Clipper.h"
#include "support/FlatTest.h"

namespace engine {
namespace {

using DrawablesTest = FlatTest;

constexpr std::string_view kSheet = R"(<plist><dict><key>frames</key><dict>
    <key>green.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string></dict>
    <key>blue.png</key><dict><key>frame</key><string>{{0,10},{10,10}}</string></dict>
    <key>soft.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string><key>zoom</key><real>2</real></dict></dict>
    <key>metadata</key><dict><key>textureFileName</key><string>quarters.png</string></dict></dict></plist>)";

constexpr std::string_view kBitmapFont = R"(common lineHeight=20
page id=0 file="quarters.png"
char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=15
char id=19975 x=0 y=10 width=10 height=10 xoffset=5 yoffset=10 xadvance=25)";

// One birth every half second, 1.2 seconds of life and 100 units a second: a particle climbs at
// most 120 units.
constexpr std::string_view kParticles = R"(<plist><dict><key>textureFileName</key><string>white.png</string>
    <key>rate</key><integer>2</integer> <key>life</key><real>1.2</real> <key>angle</key><real>90</real>
    <key>speed</key><real>100</real> <key>spin</key><array><real>0</real><real>90</real></array>
    <key>startColor</key><array><real>0</real><real>255</real><real>0</real><real>255</real></array></dict></plist>)";

// Keys are pairs of time and value: x goes from 0 to 100 over the second, and opacity falls from
// 255 to 0 in its second half.
constexpr std::string_view kArmature = R"({"animations": {"slide": {"duration": 1, "loop": true, "layers": [
    {"image": "white.png", "y": 20, "scale": 2, "x": [[0, 0], [1, 100]], "opacity": [[0.5, 255], [1, 0]]}]}}})";

TEST_F(DrawablesTest, SpritesShowTheirPictureUprightRoundTheirPosition) {
    scene().add(sprite(quarters)).at(100, 100);
    // A positive turn is clockwise, so the red quarter moves from the top left to the top right.
    scene().add(sprite(quarters)).at(200, 100).turned(90);
    scene().add(sprite(quarters, {0, 10, 10, 10})).at(300, 100);
    draw();
    EXPECT_EQ(pixel(95, 105), kRed);
    EXPECT_EQ(pixel(105, 95), kWhite);
    EXPECT_EQ(pixel(111, 95), kBlack);
    EXPECT_EQ(pixel(205, 105), kRed);
    EXPECT_EQ(count(kBlue, {280, 80, 40, 40}), 100);
}

TEST_F(DrawablesTest, TintOpacityBlendAndOrderCombine) {
    Node& layer = scene().add(colorLayer(kBlue, 128));
    // Order -1 puts this sprite behind its parent's own colour, so the half-opaque blue covers it
    // and leaves 127 of the red.
    layer.add(sprite(white), -1).at(100, 100).tinted(kRed);
    layer.add(sprite(white)).at(200, 100).tinted(kRed).faded(128);
    layer.add(sprite(white)).at(300, 100).tinted(kRed).faded(128).blended(kAdditive);
    draw();
    EXPECT_THAT(pixel(kWidth - 1, kHeight - 1), LooksLike(Color{0, 0, 128}));
    EXPECT_THAT(pixel(100, 100), LooksLike(Color{127, 0, 128}));
    // Red at 128 leaves 128 * 127 / 255 = 64 of the blue beneath it. The additive sprite leaves
    // the whole 128.
    EXPECT_THAT(pixel(200, 100), LooksLike(Color{128, 0, 64}));
    EXPECT_THAT(pixel(300, 100), LooksLike(Color{128, 0, 128}));
}

TEST_F(DrawablesTest, ASheetsFramesAreOneDrawCallAndOutliveTheSheet) {
    const std::string sheet = writeFile("sheet.plist", kSheet);
    engine.spriteFrames.addSheet(sheet);
    scene().add(sprite("green.png")).at(100, 100);
    scene().add(sprite("blue.png")).at(200, 100);
    // The sprites already hold their frames, so they go on showing them; a later lookup by name
    // finds no texture.
    engine.spriteFrames.removeSheet(sheet);
    EXPECT_FALSE(engine.spriteFrames.find("blue.png").texture);
    EXPECT_EQ(draw().drawCalls, 1);
    EXPECT_EQ(pixel(100, 100), kGreen);
    EXPECT_EQ(pixel(200, 100), kBlue);
}

TEST_F(DrawablesTest, AZoomedFrameIsShownLargerThanItIsStored) {
    engine.spriteFrames.addSheet(writeFile("sheet.plist", kSheet));
    EXPECT_EQ(scene().add(sprite("soft.png")).at(100, 100)->getContentSize(), (Size{20, 20}));
    draw();
    EXPECT_EQ(pixel(108, 108), kGreen);
    EXPECT_EQ(pixel(111, 108), kBlack);
}

TEST_F(DrawablesTest, APosterTallerThanAnyBandLooksLikeOneSprite) {
    constexpr int kRows = 1500;
    Image stripes{4, kRows};
    for (int texel = 0; texel < stripes.width * kRows; ++texel) {
        const int row = texel / stripes.width;
        // Red flips from row to row, so a band that is one row off, or filtered wrongly at its
        // seam, shows up. Row / 6 is at most 249 and fits a byte.
        stripes.rgba.insert(stripes.rgba.end(), {std::uint8_t(row % 2 * 255), std::uint8_t(row / 6), 255, 200});
    }
    const std::string path = writeImage("stripes.png", stripes);
    // Between pixels, so that the filter mixes rows of neighbouring bands.
    for (const float y : {-449.7f, 250.3f, 750.3f}) {
        scene().removeAllChildren();
        scene().add(create<Poster>(path)).at(100, y);
        scene().add(sprite(path)).at(200, y);
        draw();
        for (int row = 0; row < kHeight; ++row)
            ASSERT_THAT(pixel(100, row), LooksLike(pixel(200, row))) << y << ", row " << row;
    }

    const std::string whole = *engine.files.read(path);
    // Half a PNG still has a readable header, yet the poster must not take its size from it.
    const std::string cut = writeFile("cut.png", whole.substr(0, whole.size() / 2));
    EXPECT_EQ(create<Poster>(cut)->getContentSize(), Size{});
    EXPECT_TRUE(missingAssets().contains(cut));
}

TEST_F(DrawablesTest, AScrolledPosterHoldsOnlyTheBandsNearItsWindowAndLooksTheSameAllTheWay) {
    constexpr int kRows = 3000;
    Image stripes{2, kRows};
    for (int texel = 0; texel < stripes.width * kRows; ++texel) {
        const int row = texel / stripes.width;
        stripes.rgba.insert(stripes.rgba.end(), {std::uint8_t(row % 3 * 120), std::uint8_t(row / 12), 255, 255});
    }
    const std::string path = writeImage("stripes.png", stripes);
    // A clipped view from y 200 to 350. The rows compared below go ten beyond it at both ends, so
    // spilling out would show too.
    const auto window = [&](float x) -> Node& { return scene().add(create<Clipper>()).at(x, 200).sized({10, 150}); };
    // Anchored at its top left, the picture hangs down from its position: at 150.3 the first rows
    // fill the view, and at 3100.3 the last row has risen about 100 above the view's foot.
    Poster& poster = window(100).add(create<Poster>(path)).anchored({0, 1});
    Node& copy = window(200).add(sprite(path)).anchored({0, 1});
    // Down through every band, then back up to the top, which the file has to be read again for.
    for (const float top : {150.3f, 700.3f, 1500.3f, 3100.3f, 2000.7f, 900.7f, 150.7f}) {
        poster.setPosition({0, top});
        copy.setPosition({0, top});
        draw();
        for (int row = 190; row < 360; ++row)
            ASSERT_THAT(pixel(102, row), LooksLike(pixel(202, row))) << top << ", row " << row;
        // A poster that kept all its bands would pass the pixel comparison too, so it takes this
        // count to prove that distant ones are let go.
        EXPECT_LE(poster.countHeldBands(), 3) << top;
    }
    EXPECT_TRUE(missingAssets().empty());
}

TEST_F(DrawablesTest, AFrameAnimationShowsEachFrameForItsTimeThenRestores) {
    const TextureRef page = engine.textures.load(quarters);
    const Animation animation{{{page, {0, 0, 10, 10}}, {page, {10, 0, 10, 10}}}, 0.5f, true};
    scene().add(sprite(white)).at(100, 100).run(animate(animation));
    // Looks at 0.4, 0.8 and 1.2 seconds: the first frame, the second, and, once both have had
    // their half second, the sprite's own picture.
    for (const Color expected : {kRed, kGreen, kWhite}) {
        pass(0.4f);
        draw();
        EXPECT_EQ(pixel(100, 100), expected);
    }
}

TEST_F(DrawablesTest, ANineSliceStretchesOnlyItsMiddle) {
    const auto image = writeCells("nine.png", 3, {kRed, kWhite, kWhite, kWhite, kGreen, kWhite, kWhite, kWhite, kBlue});
    // The slice covers 0 to 200 by 0 to 100. Its corners keep their 10 by 10 size, hence 100 red
    // pixels, while the green middle spans 10 to 190 by 10 to 90.
    scene().add(nineSlice(image, {10, 10, 10, 10}, {200, 100})).at(100, 50);
    draw();
    EXPECT_EQ(count(kRed, {0, 0, 300, 200}), 100);
    EXPECT_EQ(pixel(5, 95), kRed);
    EXPECT_EQ(pixel(195, 5), kBlue);
    EXPECT_EQ(pixel(25, 80), kGreen);
}

TEST_F(DrawablesTest, ABitmapLabelPlacesTheCharactersThatItsFontHas) {
    BitmapLabel& text = scene().add(bitmapLabel("", writeFile("font.fnt", kBitmapFont))).at(100, 100);
    text.setString("1?万");
    // The font has no question mark, which therefore adds no width: 15 + 25 = 40. The second
    // character starts at 80 + 15 + 5 = 100, and 10 below the label's top at 110.
    EXPECT_EQ(text.getContentSize(), (Size{40, 20}));
    draw();
    EXPECT_EQ(count(kRed, {80, 100, 10, 10}), 100);
    EXPECT_EQ(count(kBlue, {100, 90, 10, 10}), 100);
}

TEST_F(DrawablesTest, LabelsWrapBetweenWordsAndIdeographsButNotBeforePunctuation) {
    // An empty label is still one line high, which gives the unit for counting lines.
    const float lineHeight = label("", kTestText)->getContentSize().height;
    // Three ideographs fit into 121 units and four do not. A full stop may not open a line, so it
    // takes the character before it along; an empty line counts; and malformed UTF-8 becomes
    // U+FFFD without swallowing the line break after it.
    const struct {
        const char* text;
        int lines;
        const char* lastLine;
    } cases[] = {{"一二三", 1, "一二三"}, {"一二三四", 2, "四"},    {"一二三。", 2, "三。"},
                 {"一\n\n二", 3, "二"},   {"to table", 2, "table"}, {"一\xe4\n二\xff", 2, "二\uFFFD"}};
    TextStyle narrow = kTestText;
    narrow.width = 121;
    for (const auto& [text, lines, lastLine] : cases) {
        const auto wrapped = label(text, narrow);
        EXPECT_NEAR(wrapped->getContentSize().height, lines * lineHeight, 0.01f) << text;
        // The caret stands behind the last line, so its x equals the width of that line's text set
        // alone.
        EXPECT_NEAR(wrapped->getCaret().x, label(lastLine, kTestText)->getContentSize().width, 0.01f) << text;
    }
}

TEST_F(DrawablesTest, ALabelIsAlignedAndItsOutlineSurroundsItsLetters) {
    // Yellow on cyan, tinted to red on blue.
    const TextStyle style{kTestText.font, 60, {255, 255, 0}, {0, 255, 255}, 4, Align::Right, 300};
    // The label is 300 wide and reaches from x 50 to 350; right alignment leaves everything left
    // of the letter empty.
    scene().add(label("十", style)).at(200, 100).tinted({255, 0, 255});
    draw();
    EXPECT_EQ(count(kBlack, {0, 0, 285, 200}), 285 * 200);
    EXPECT_GT(count(kRed, {290, 65, 60, 70}), 200);
    EXPECT_GT(count(kBlue, {290, 65, 60, 70}), 200);

    // Counts black pixels within two of a red one. A single hit means that the outline has a gap
    // or is too thin.
    int bare = 0;
    for (int y = 60; y < 140; ++y)
        for (int x = 285; x < 355; ++x)
            if (pixel(x, y) == kRed)
                bare += count(kBlack, {x - 2.0f, y - 2.0f, 5, 5});
    EXPECT_EQ(bare, 0);
}

TEST_F(DrawablesTest, ALabelIsAsSharpInAWindowOfTwiceTheDesignSize) {
    Node& text = scene().add(label("麻将", kTestText)).at(100, 100);
    draw();
    const int solid = count(kWhite, {0, 0, 200, 200});
    ASSERT_GT(solid, 100);

    text.removeFromParent();
    engine.director.setDesignResolution({kWidth / 2.0f, kHeight / 2.0f});
    // Half the size at twice the scale must give the same letters. 50.2 comes to 100.4 window
    // pixels, so the equal count also needs letters that are not blurred between pixels.
    scene().add(label("麻将", {.font = kTestText.font, .size = kTestText.size / 2})).at(50.2f, 50.2f);
    draw();
    EXPECT_EQ(count(kWhite, {0, 0, 200, 200}), solid);
}

TEST_F(DrawablesTest, ParticlesAreBornFlyAndDieWithoutTouchingTheGamesRandomNumbers) {
    // Notes the first number of a seed and then seeds again, so that a rand() call inside the
    // particle system would shift the number compared at the end.
    std::srand(7);
    const int expected = std::rand();
    std::srand(7);
    scene().add(create<ParticleSystem>(writeFile("sparks.plist", kParticles))).at(100, 100);
    pass(2.1f);
    draw();
    // Height is 100 + 100 * age. After 2.1 seconds, ages 0.1, 0.6 and 1.1 stand at 110, 160 and
    // 210. The one aged 1.6 would be at 260 but has died, and 135 lies in a gap.
    for (const auto& [y, color] : {std::pair{110, kGreen}, {135, kBlack}, {160, kGreen}, {210, kGreen}, {260, kBlack}})
        EXPECT_EQ(pixel(100, y), color) << y;
    EXPECT_EQ(std::rand(), expected);
}

TEST_F(DrawablesTest, AnArmatureFollowsItsKeysAndLoops) {
    scene().add(create<Armature>(writeFile("slide.ExportJson", kArmature))).at(100, 100)->play("slide");
    pass(0.25f);
    draw();
    // A quarter of the way x is 25, and the opacity already has its first key's 255 before that
    // key's time.
    EXPECT_EQ(count(kWhite, {115, 110, 20, 20}), 400);
    pass(1.5f);
    draw();
    EXPECT_EQ(pixel(125, 120), kBlack);
    // 1.75 seconds is 0.75 of the second round: x is 75, and the opacity is half way from 255 to
    // 0.
    EXPECT_THAT(pixel(175, 120), LooksLike(Color{127, 127, 127}));
}

TEST_F(DrawablesTest, BadFilesAreReportedAndLeftOut) {
    const struct {
        std::string kind;
        std::string sound;
        // The text to look for in the sound file and what replaces it. The first has to occur
        // there, or replace() throws std::out_of_range.
        std::pair<std::string_view, std::string_view> damage;
        std::function<void(const std::string&)> use;
    } kinds[] = {
        {"sheet",
         std::string(kSheet),
         {"{{0,10}", "{{0,nan}"},
         [&](auto& path) { engine.spriteFrames.addSheet(path); }},
        {"fnt",
         std::string(kBitmapFont),
         {"quarters", "gone"},
         [&](auto& path) { scene().add(bitmapLabel("1", path)); }},
        {"ttf",
         *engine.files.read(kTestText.font),
         {"head", "gone"},
         [&](auto& path) { scene().add(label("一", {.font = path})); }},
        {"particles",
         std::string(kParticles),
         {"1.2", "long"},
         [&](auto& path) { scene().add(create<ParticleSystem>(path)); }},
        {"armature",
         std::string(kArmature),
         {"[1, 100]", "[1]"},
         [&](auto& path) { scene().add(create<Armature>(path))->play("slide"); }},
    };
    for (const auto& [kind, sound, damage, use] : kinds) {
        std::string damaged = sound;
        damaged.replace(damaged.find(damage.first), damage.first.size(), damage.second);
        // No file, an empty one, the first 70 bytes, and the whole with one piece spoiled: each
        // must be reported under its own path.
        for (const std::string& path :
             {kind + "/absent", writeFile(kind + ".empty", ""), writeFile(kind + ".cut", sound.substr(0, 70)),
              writeFile(kind + ".damaged", damaged)}) {
            use(path);
            EXPECT_THAT(missingAssets(), testing::Contains(path));
        }
    }
    // The damaged sheet has a sound green.png beside its bad frame, and still nothing may be
    // drawn: a sheet is taken whole or not at all.
    scene().add(sprite("green.png"));
    scene().add(nineSlice("absent/frame.png", {1, 1, 1, 1}, {50, 50}));
    pass(1);
    EXPECT_EQ(draw().drawCalls, 0);
}

} // namespace
} // namespace engine
