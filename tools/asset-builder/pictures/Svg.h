#pragma once

#include "pictures/Bitmap.h"

#include <string_view>

namespace art {

/// The file of the one typeface that all lettering is set in.
std::filesystem::path brushFont();

/// Paints a standard SVG document, whose width and height are in design units, at `scale` pixels to the unit.
Bitmap renderSvg(std::string_view svg, int scale);

} // namespace art
