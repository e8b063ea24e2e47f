#pragma once

#include "table/TableFrame.h"

#include <span>

/// One discard that leaves the local hand ready ("ting"), and the tiles that would then win.
struct TingItem {
    int outCard = 0;
    int huCount = 0;
    Cards huCards;
    /// For each winning tile: its unseen copies, and what a win on it is worth.
    std::vector<int> remain;
    std::vector<int> multiplier;
};

enum class TingMarker {
    Plain,
    /// No other discard waits for more tiles.
    MostTiles,
    /// Nor is any worth more.
    Best,
};

/// Singles out the discards that are better than the others. Answers one marker for each item.
std::vector<TingMarker> chooseTingMarkers(std::span<const TingItem> items);
