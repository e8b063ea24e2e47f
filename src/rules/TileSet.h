#pragma once

#include "rules/Types.h"

namespace rules {

constexpr int kMaxKinds = 3 * kRanksPerSuit + kHonourKinds;
/// The card index that stands for no kind at all.
constexpr int kNoIndex = kMaxKinds;

/// A hand as the number of tiles held of each card index.
using Counts = std::array<int, kMaxKinds>;

/// The tiles that a variant plays with. Their kinds are numbered from 0 in ascending order: the card index.
struct TileSet {
    int firstSuit = 0; ///< the suits below it are left out

    constexpr int suitCount() const { return kHonourSuit - firstSuit; }
    /// Also the index of the first honour.
    constexpr int suitedKindCount() const { return suitCount() * kRanksPerSuit; }
    constexpr int kindCount() const { return suitedKindCount() + kHonourKinds; }
    constexpr int cardCount() const { return kindCount() * kCopiesPerKind; }

    /// Whether the set has a tile of this value.
    constexpr bool IsValidCard(int card) const {
        const int ranks = isHonour(card) ? kHonourKinds : kRanksPerSuit;
        return suitOf(card) >= firstSuit && suitOf(card) <= kHonourSuit && rankOf(card) >= 1 && rankOf(card) <= ranks;
    }
    /// The index of a valid tile.
    constexpr int SwitchToCardIndex(int card) const {
        return (suitOf(card) - firstSuit) * kRanksPerSuit + rankOf(card) - 1;
    }
    /// The tile of an index.
    constexpr int SwitchToCardData(int index) const {
        return makeCard(index / kRanksPerSuit + firstSuit, index % kRanksPerSuit + 1);
    }

    /// A list of valid tiles as counts.
    Counts SwitchToCardIndex(std::span<const int> cards) const;
    /// Counts as a list: the tiles of `leadingIndex` first, the others ascending.
    Cards SwitchToCardData(const Counts& counts, int leadingIndex = kNoIndex) const;
    /// Every tile of the set, shuffled.
    Cards RandCardList() const;
};

/// The same tiles, shuffled.
Cards RandCardListByChange(Cards cards);
/// The number of tiles in a hand.
int GetCardCount(const Counts& counts);
/// The tiles of a meld in ascending order; 0 fills the places that it does not have.
std::array<int, 4> GetWeaveCard(int weaveKind, int centerCard);
/// The priority of the highest claim in a mask: win 4, kong 3, pung 2, chow 1, none 0.
int GetUserActionRank(int actionMask);

} // namespace rules
