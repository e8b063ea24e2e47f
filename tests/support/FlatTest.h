#pragma once

#include "engine/flat/TextStyle.h"
#include "support/GlTest.h"

namespace engine {

inline constexpr TextStyle kTestText{.font = "font/game.ttf", .size = 40};

/// The engine, with a few small pictures to draw.
class FlatTest : public GlTest {
protected:
    /// Writes square cells of 10 pixels, row by row from the top.
    std::string writeCells(std::string_view name, int columns, const std::vector<Color>& cells) const {
        constexpr int kCell = 10;
        Image image{.width = columns * kCell, .height = static_cast<int>(cells.size()) / columns * kCell};
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color color = cells[y / kCell * columns + x / kCell];
                image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, kOpaque});
            }
        }
        return writeImage(name, image);
    }

    /// How many pixels of the frame drawn last are about that colour.
    int count(Color color, Rect area) const {
        const testing::Matcher<Color> matcher = LooksLike(color);
        int found = 0;
        for (int y = area.y; y < area.y + area.height; ++y)
            for (int x = area.x; x < area.x + area.width; ++x)
                found += matcher.Matches(pixel(x, y));
        return found;
    }

    /// 20 by 20: red and green above blue and white.
    const std::string quarters = writeCells("quarters.png", 2, {kRed, kGreen, kBlue, kWhite});
    const std::string white = writeCells("white.png", 1, {kWhite});
};

} // namespace engine
