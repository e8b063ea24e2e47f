#include "pictures/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace art {

namespace {

constexpr int kPadding = 4;
constexpr int kLargestPage = 4096;

/// Places the cells, tallest first, on shelves of a page this wide. Answers the page's height.
int shelve(std::vector<Cell>& cells, int pageWidth) {
    std::vector<size_t> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](size_t i) { return cells[i].height; });

    int left = 0;
    int top = 0;
    int bottom = 0;
    for (const size_t i : order) {
        Cell& cell = cells[i];
        if (left + cell.width + 2 * kPadding > pageWidth) {
            left = 0;
            top = bottom;
        }
        cell.x = left + kPadding;
        cell.y = top + kPadding;
        left = cell.x + cell.width + kPadding;
        bottom = std::max(bottom, cell.y + cell.height + kPadding);
    }
    return bottom;
}

void paste(const Bitmap& picture, const Cell& cell, Bitmap& page) {
    for (int y = -kPadding; y < cell.height + kPadding; ++y)
        for (int x = -kPadding; x < cell.width + kPadding; ++x)
            page.at(cell.x + x, cell.y + y) =
                picture.at(std::clamp(x, 0, cell.width - 1), std::clamp(y, 0, cell.height - 1));
}

} // namespace

Sheet pack(const std::vector<Picture>& pictures) {
    std::vector<Cell> cells;
    int widest = 0;
    for (const auto& [name, bitmap] : pictures) {
        if (std::ranges::count(pictures, name, &Picture::name) > 1)
            throw std::runtime_error(fmt::format("two pictures are named {}", name));
        cells.push_back({.name = name, .width = bitmap.width, .height = bitmap.height});
        widest = std::max(widest, bitmap.width + 2 * kPadding);
    }
    for (int width = 64; width <= kLargestPage; width *= 2) {
        const int height = shelve(cells, width);
        if (widest > width || height > width)
            continue;
        Bitmap page(width, height);
        for (size_t i = 0; i < cells.size(); ++i)
            paste(pictures[i].bitmap, cells[i], page);
        return {std::move(page), std::move(cells)};
    }
    throw std::runtime_error(fmt::format("the pictures do not fit a page of {0} x {0} pixels", kLargestPage));
}

std::string propertyList(const Sheet& sheet, std::string_view pageName) {
    std::string frames;
    for (const Cell& cell : sheet.cells)
        frames +=
            fmt::format("    <key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string></dict>\n",
                        cell.name, cell.x, cell.y, cell.width, cell.height);
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
{}  </dict>
  <key>metadata</key>
  <dict><key>textureFileName</key><string>{}</string></dict>
</dict>
</plist>
)",
                       frames, pageName);
}

} // namespace art
