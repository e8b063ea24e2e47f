#include "pictures/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace art {

namespace {

constexpr int kPadding = 4;
constexpr int kLargestPage = 4096;
/// Page widths are multiples of this, so that they halve evenly for the mipmaps.
constexpr int kWidthStep = 64;

/// The first free row below whatever has been placed in the columns from `left` up to `right`.
int floorOf(const std::vector<Cell*>& placed, int left, int right) {
    int floor = 0;
    for (const Cell* cell : placed)
        if (cell->x - kPadding < right && cell->x + cell->width + kPadding > left)
            floor = std::max(floor, cell->y + cell->height + kPadding);
    return floor;
}

/// Places the cells, tallest first, each as high as it will go on a page this wide. Answers the page's height.
int arrange(std::vector<Cell>& cells, int pageWidth) {
    std::vector<Cell*> order;
    std::ranges::transform(cells, std::back_inserter(order), [](Cell& cell) { return &cell; });
    std::ranges::stable_sort(order, std::greater{}, &Cell::height);

    std::vector<Cell*> placed;
    std::set<int> edges{0};
    for (Cell* cell : order) {
        const int width = cell->width + 2 * kPadding;
        const auto topAt = [&](int left) { return floorOf(placed, left, left + width); };
        const int left = *std::ranges::min_element(edges.begin(), edges.upper_bound(pageWidth - width), {}, topAt);
        cell->x = left + kPadding;
        cell->y = topAt(left) + kPadding;
        placed.push_back(cell);
        edges.insert(left + width);
    }
    return floorOf(placed, 0, pageWidth);
}

/// The width that gives the page with the fewest pixels: the game holds every one of them in memory.
int thriftiestWidth(std::vector<Cell> cells, int narrowest) {
    std::map<int, int> widthsByArea;
    for (int width = kWidthStep; width <= kLargestPage; width += kWidthStep)
        if (width >= narrowest)
            if (const int height = arrange(cells, width); height <= kLargestPage)
                widthsByArea.emplace(width * height, width);
    if (widthsByArea.empty())
        throw std::runtime_error(fmt::format("the pictures do not fit a page of {0} x {0} pixels", kLargestPage));
    return widthsByArea.begin()->second;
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
        cells.push_back(
            {.name = name, .width = bitmap.width, .height = bitmap.height, .zoom = kPictureScale / bitmap.scale});
        widest = std::max(widest, bitmap.width + 2 * kPadding);
    }
    const int width = thriftiestWidth(cells, widest);
    Bitmap page(width, arrange(cells, width));
    for (size_t i = 0; i < cells.size(); ++i)
        paste(pictures[i].bitmap, cells[i], page);
    return {std::move(page), std::move(cells)};
}

std::string propertyList(const Sheet& sheet, std::string_view pageName) {
    std::string frames;
    for (const Cell& cell : sheet.cells)
        frames += fmt::format("    <key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string>"
                              "<key>zoom</key><integer>{}</integer></dict>\n",
                              cell.name, cell.x, cell.y, cell.width, cell.height, cell.zoom);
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
