// Whether tiles have a winning shape, without asking how. `naturals` holds no wild tile; `wilds` stand in for any.
#pragma once

#include "rules/TileSet.h"

namespace rules {

/// Whether the tiles can be laid out as melds and one pair. Far quicker than listing the decompositions.
bool formsMeldsAndPair(const TileSet& tiles, Counts naturals, int wilds);
/// Whether every tile finds a partner.
bool formsPairs(const Counts& naturals, int wilds);
/// Whether every terminal and honour of the set is there, and one of them twice. Other tiles are not looked at.
bool formsOrphans(const TileSet& tiles, const Counts& naturals, int wilds);

} // namespace rules
