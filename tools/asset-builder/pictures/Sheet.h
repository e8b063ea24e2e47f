#pragma once

#include "pictures/Bitmap.h"

#include <string>

namespace art {

/// A painted picture under the name by which the game asks for it.
struct Picture {
    std::string name;
    Bitmap bitmap;
};

/// Where a picture lies on a page, in pixels from the top-left corner.
struct Cell {
    std::string name;
    int x, y, width, height;
    /// How many times the page's scale exceeds the picture's own.
    int zoom = 1;
};

/// Many pictures on one page.
struct Sheet {
    Bitmap page;
    /// In the order of the pictures.
    std::vector<Cell> cells;
};

/// Lays the pictures out closely. Each is ringed by copies of its edge, so that filtering never reaches a neighbour.
Sheet pack(const std::vector<Picture>& pictures);

/// The property list that describes a sheet whose page is the file `pageName`.
std::string propertyList(const Sheet& sheet, std::string_view pageName);

} // namespace art
