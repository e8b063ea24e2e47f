#pragma once

#include "models/Model.h"

namespace art {

/// Width, height and thickness of a tile that stands with its face toward +z.
constexpr vec3 kTileSize{2.707f, 3.599f, 1.895f};

/// Writes every tile, and the shadow, wild mark and chooser's plate that go with them.
void makeTiles(Workshop& workshop);

} // namespace art
