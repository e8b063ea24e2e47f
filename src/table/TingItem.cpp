/*
 * Compares the discards that leave the hand ready: each item is reduced to its best multiplier and
 * its tile total, and the markers follow from the extremes of both over all items.
 */
#include "table/TingItem.h"

#include <algorithm>

namespace {

struct Prospect {
    /// The highest multiplier that can still come.
    int best = 0;
    /// The unseen copies of all winning tiles.
    int total = 0;

    bool operator==(const Prospect&) const = default;
};

Prospect prospectOf(const TingItem& item) {
    Prospect prospect;
    for (int i = 0; i < item.huCount; ++i) {
        // A tile without unseen copies cannot come, so its multiplier must not count.
        if (item.remain[i] > 0) {
            prospect.best = std::max(prospect.best, item.multiplier[i]);
            prospect.total += item.remain[i];
        }
    }
    return prospect;
}

} // namespace

std::vector<TingMarker> chooseTingMarkers(std::span<const TingItem> items) {
    std::vector<TingMarker> markers(items.size(), TingMarker::Plain);
    if (items.empty())
        return markers;

    std::vector<Prospect> prospects(items.size());
    std::ranges::transform(items, prospects.begin(), prospectOf);
    const auto bests = std::ranges::minmax(prospects, {}, &Prospect::best);
    const auto totals = std::ranges::minmax(prospects, {}, &Prospect::total);
    // Equal totals leave every marker plain, even if the multipliers differ. A single item ends
    // here too.
    if (totals.min.total == totals.max.total)
        return markers;

    const Prospect ideal{bests.max.best, totals.max.total};
    // With best and total of (4, 3) and (2, 6), the ideal (4, 6) matches no item, so the second
    // becomes MostTiles.
    const bool hasBest = bests.min.best < ideal.best && std::ranges::count(prospects, ideal) > 0;
    for (size_t i = 0; i < prospects.size(); ++i) {
        if (hasBest && prospects[i] == ideal)
            markers[i] = TingMarker::Best;
        else if (!hasBest && prospects[i].total == ideal.total)
            markers[i] = TingMarker::MostTiles;
    }
    return markers;
}
