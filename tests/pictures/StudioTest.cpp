/*
 * Checks the path from a drawing to a packed sheet of pictures. Templates are filled in, the
 * studio paints SVG with some elements of its own, and the results are packed into one page with a
 * list of cells. The tests compare painted pixels with those of plain SVG, measure the painted
 * area, or look into the packed page. Missing parts must raise an error that names them.
 */
#include "pictures/Studio.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace art {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Bitmap paint(int width, int height, std::string_view body) {
    return Studio(TESSMARK_KIT_DIR)
        .paint(fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height,
                           body));
}

/// The box round what is painted, in design units.
struct Ink {
    // Left and top start at the far edge and right and bottom at 0, so the first painted pixel
    // sets all four. Right and bottom lie just past the ink: at a scale of 2, a lone pixel at x =
    // 41 gives left 20 and right 21.
    explicit Ink(const Bitmap& bitmap) : left(bitmap.width), top(bitmap.height) {
        constexpr uint32_t kFaint = 0x40;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                // The top byte is the opacity. Pixels below about a quarter, such as the soft rim
                // of an edge, do not count as ink.
                if (bitmap.at(x, y) >> 24 < kFaint)
                    continue;
                left = std::min(left, x / kPictureScale);
                top = std::min(top, y / kPictureScale);
                right = std::max(right, x / kPictureScale + 1);
                bottom = std::max(bottom, y / kPictureScale + 1);
            }
        }
    }

    int left, top, right = 0, bottom = 0;
};

TEST(Template, FillsInNamesAndSums) {
    const Values values{{"width", "90"}, {"word", "碰"}};
    // Sums are worked strictly from left to right, without precedence: 90 - 10 * .5 + 90 is (90 -
    // 10) * .5 + 90 = 130, not 175.
    for (const auto& [text, filled] : {std::pair{"<{{word}}{{ word }}>", "<碰碰>"},
                                       {"{{width / 4}}", "22.5"},
                                       {"{{width - 10 * .5 + width}}", "130"},
                                       {"{{width / -2}}", "-45"}})
        EXPECT_EQ(fillIn(text, values), filled);
    // An unknown name, a word in a sum, an unknown operator and unclosed braces must all be
    // refused.
    for (const char* text : {"{{height}}", "{{word + 1}}", "{{width % 2}}", "{{width"})
        EXPECT_THROW(fillIn(text, values), std::runtime_error) << text;
}

TEST(Studio, AdditionsPaintWhatTheirPlainSvgPaints) {
    // The copies of a repeat lie at 0, 9 and 18. A stack adds up the advances of what came before,
    // nested ones included, so 5 + 7 puts the square at 12. Tiles of a hand are 160 apart. In the
    // last case the drawing's own definition takes the place of the kit's tile.
    for (const auto& [addition, plain] : {
             std::pair{R"svg(<repeat count="3" step="translate(9)"><rect width="4" height="4"/></repeat>)svg",
                       R"(<path d="M0 0h4v4h-4zM9 0h4v4h-4zM18 0h4v4h-4z"/>)"},
             {R"(<stack><stack><g advance="5"/><g><g advance="7"/></g></stack><rect width="4" height="4"/></stack>)",
              R"(<rect y="12" width="4" height="4"/>)"},
             {R"(<tiles hand="1p 2s"/>)", R"(<use href="#tile"/><use href="#face-1p"/>
                                             <use href="#tile" x="160"/><use href="#face-2s" x="160"/>)"},
             {R"(<defs><rect id="tile" width="4" height="4"/></defs><use href="#tile"/>)",
              R"(<rect width="4" height="4"/>)"},
         })
        EXPECT_TRUE(paint(300, 60, addition).pixels == paint(300, 60, plain).pixels) << addition;
}

TEST(Studio, NamesWhatIsMissingInsteadOfLeavingAGap) {
    // In turn a paint, a stencil, a value that a stencil needs and a face are absent; there are
    // seven z faces, so 8z does not exist.
    for (const auto& [body, missing] : {std::pair{R"svg(<rect fill="url(#silver)"/>)svg", "silver"},
                                        {R"(<place stencil="dragon"/>)", "dragon"},
                                        {R"(<place stencil="lettering"/>)", "text"},
                                        {R"(<tiles hand="8z"/>)", "face-8z"}})
        EXPECT_THAT([drawing = body] { paint(10, 10, drawing); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(missing)));
}

// Each face is painted with a margin of 20 round its cell of 110 by 140, so ink that strays
// outside is caught instead of being cut off at the picture's edge. The centre may be off by 5
// sideways, and the ink must be at least 140 * 2 / 3 = 93 high.
TEST(TileFaces, AreLargeAndCentredAndStayInTheirCells) {
    constexpr int kMargin = 20;
    constexpr int kWidth = 110;
    constexpr int kHeight = 140;
    for (const auto& [suit, count] : {std::pair{'m', 9}, {'s', 9}, {'p', 9}, {'z', 7}, {'f', 8}}) {
        for (int rank = 1; rank <= count; ++rank) {
            const std::string face = fmt::format(R"(<use href="#face-{0}{1}" x="{2}" y="{2}"/>)", rank, suit, kMargin);
            SCOPED_TRACE(face);
            const Ink ink(paint(kWidth + 2 * kMargin, kHeight + 2 * kMargin, face));
            EXPECT_GE(std::min(ink.left, ink.top), kMargin);
            EXPECT_LE(ink.right, kMargin + kWidth);
            EXPECT_LE(ink.bottom, kMargin + kHeight);
            EXPECT_NEAR((ink.left + ink.right) / 2.0, kMargin + kWidth / 2.0, 5);
            EXPECT_GE(ink.bottom - ink.top, kHeight * 2 / 3);
        }
    }
}

TEST(Sheet, KeepsEveryPictureWholeAndRingedByItsOwnEdge) {
    std::vector<Picture> pictures;
    for (int i = 1; i <= 40; ++i) {
        // The remainders give mixed sizes of up to 90 by 70; the first picture is 38 by 54. Every
        // picture is filled with its own number, which is also its name, so any pixel of the page
        // tells whose it is.
        Bitmap bitmap(1 + i * 37 % 90, 1 + i * 53 % 70);
        std::ranges::fill(bitmap.pixels, i);
        pictures.push_back({std::to_string(i), bitmap});
    }
    const Sheet sheet = pack(pictures);
    ASSERT_EQ(sheet.cells.size(), pictures.size());
    // The loops run two pixels past each side of the cell. That ring must repeat the picture's own
    // edge, so that smoothing at the border does not pick up a neighbour.
    for (const Cell& cell : sheet.cells)
        for (int y = -2; y < cell.height + 2; ++y)
            for (int x = -2; x < cell.width + 2; ++x)
                ASSERT_EQ(std::to_string(sheet.page.at(cell.x + x, cell.y + y)), cell.name);

    // A second picture with the same name must be refused, as must one that is too wide for a
    // page.
    pictures.push_back(pictures.front());
    EXPECT_THROW(pack(pictures), std::runtime_error);
    EXPECT_THROW(pack({{"too wide", Bitmap(5000, 1)}}), std::runtime_error);
}

TEST(Sheet, ASoftPictureIsStoredAtHalfSizeAndZoomedBack) {
    const Studio studio(TESSMARK_KIT_DIR);
    const Sheet sheet = pack(
        {{"glow", studio.paint(R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" soft="yes"/>)")}});
    // The picture of 30 by 20 units is stored as 30 by 20 pixels, half its usual size, and a zoom
    // of 2 makes up for it.
    EXPECT_NE(propertyList(sheet, "page.png").find("{30,20}}</string><key>zoom</key><integer>2<"), std::string::npos);
}

} // namespace
} // namespace art
