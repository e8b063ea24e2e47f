#pragma once

#include "models/Model.h"

namespace art {

/// The height of the playing surface in the world.
constexpr float kTableTop = 13.1f;

/// Writes the table with its lifts, the floor beneath it and the marker that hovers over the newest discard.
void makeTable(Workshop& workshop);
/// Writes what stands in the middle of the table: the wind box, the dice in their well, and the well's lid.
void makeCentrePiece(Workshop& workshop);

} // namespace art
