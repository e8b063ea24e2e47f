#include "rules/Shapes.h"

#include <algorithm>

namespace rules {
namespace {

/// Places the lowest tile in a chow, a pung or the pair, then the rest likewise. A tile at hand is never worse than
/// a wild one in its place, so each of the three is tried in one way only.
bool placeFrom(int index, const TileSet& tiles, Counts& left, int wilds, bool pairOpen) {
    while (index < tiles.kindCount() && left[index] == 0)
        ++index;
    if (index == tiles.kindCount())
        return true;

    const auto placeAlike = [&](int size, bool pairStillOpen) {
        const int taken = std::min(left[index], size);
        if (size - taken > wilds)
            return false;
        left[index] -= taken;
        const bool placed = placeFrom(index, tiles, left, wilds - (size - taken), pairStillOpen);
        left[index] += taken;
        return placed;
    };
    const auto placeInChow = [&] {
        const int ranksAbove = index < tiles.suitedKindCount() ? kRanksPerSuit - 1 - index % kRanksPerSuit : 0;
        const int second = ranksAbove >= 1 && left[index + 1] > 0 ? 1 : 0;
        const int third = ranksAbove >= 2 && left[index + 2] > 0 ? 1 : 0;
        const int missing = 2 - second - third;
        if (missing == 2 || missing > wilds) // a tile on its own does as well in a pung
            return false;
        const auto move = [&](int sign) {
            left[index] += sign;
            left[index + 1] += sign * second;
            left[index + 2] += sign * third;
        };
        move(-1);
        const bool placed = placeFrom(index, tiles, left, wilds - missing, pairOpen);
        move(+1);
        return placed;
    };
    return placeInChow() || placeAlike(3, pairOpen) || (pairOpen && placeAlike(2, false));
}

} // namespace

bool formsMeldsAndPair(const TileSet& tiles, Counts naturals, int wilds) {
    return placeFrom(0, tiles, naturals, wilds, true);
}

bool formsPairs(const Counts& naturals, int wilds) {
    return std::ranges::count_if(naturals, [](int count) { return count % 2 != 0; }) <= wilds;
}

bool formsOrphans(const TileSet& tiles, const Counts& naturals, int wilds) {
    bool paired = false;
    const auto meet = [&](int index) {
        paired = paired || naturals[index] == 2;
        wilds -= naturals[index] == 0 ? 1 : 0;
    };
    for (int one = 0; one < tiles.suitedKindCount(); one += kRanksPerSuit) {
        meet(one);
        meet(one + kRanksPerSuit - 1);
    }
    for (int honour = tiles.suitedKindCount(); honour < tiles.kindCount(); ++honour)
        meet(honour);
    return wilds > 0 || (wilds == 0 && paired);
}

} // namespace rules
