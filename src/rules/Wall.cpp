/*
 * Keeps the wall as a list whose back is the top, so a search from the front finds the deepest
 * copy of a tile and one from the back the topmost.
 */
#include "rules/Wall.h"

#include "rules/TileSet.h"

#include <algorithm>

namespace rules {

// The wall must not be empty.
int Wall::draw() {
    const int card = cards.back();
    cards.pop_back();
    return card;
}

void Wall::shuffleIn(const Cards& returned) {
    cards.insert(cards.end(), returned.begin(), returned.end());
    cards = RandCardListByChange(std::move(cards));
}

bool Wall::bringToTop(int card) {
    const auto copy = std::ranges::find(cards, card);
    if (copy == cards.end())
        return false;
    std::swap(*copy, cards.back());
    return true;
}

bool Wall::trade(int given, int wanted) {
    const auto copy = std::find(cards.rbegin(), cards.rend(), wanted);
    if (copy == cards.rend())
        return false;
    *copy = given;
    return true;
}

void Wall::arrangeOpeningPairs() {
    constexpr int kPairs = 2;
    constexpr int kDepth = 65;

    // The lowest two places of the hand receive copies of tiles in its other places.
    const auto depths = std::span(cards).first(kDepth);
    // The two spans stay apart only if the wall holds at least 78 tiles, 65 + 13.
    const auto hand = std::span(cards).last(kHandSize);
    // A tile without a copy in the depths is skipped, so fewer than two may be brought up.
    for (int place = kHandSize - 1, made = 0; place >= kPairs && made < kPairs; --place)
        if (const auto copy = std::ranges::find(depths, hand[place]); copy != depths.end())
            std::swap(*copy, hand[made++]);
}

} // namespace rules
