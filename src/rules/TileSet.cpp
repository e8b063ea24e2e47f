/*
 * Converts between tile lists and counts per kind, builds shuffled decks, and answers two lookups
 * on melds and claims. The TileSet methods share firstSuit, which shifts the indices. Counts made
 * with one TileSet must therefore be read with an equal one.
 */
#include "rules/TileSet.h"

#include "rules/Random.h"

#include <numeric>

namespace rules {

Counts TileSet::SwitchToCardIndex(std::span<const int> cards) const {
    Counts counts{};
    for (const int card : cards)
        ++counts[SwitchToCardIndex(card)];
    return counts;
}

Cards TileSet::SwitchToCardData(const Counts& counts, int leadingIndex) const {
    Cards cards;
    cards.reserve(kHandSize + 1);
    const auto append = [&](int index) { cards.insert(cards.end(), counts[index], SwitchToCardData(index)); };

    // kNoIndex is one past the end of Counts, so it must not reach append.
    if (leadingIndex != kNoIndex)
        append(leadingIndex);
    for (int index = 0; index < kindCount(); ++index)
        if (index != leadingIndex)
            append(index);
    return cards;
}

Cards TileSet::RandCardList() const {
    Cards cards;
    cards.reserve(cardCount());
    // The inner loop stops at the first rank that the set lacks, 10 in a suit and 8 among the
    // honours. With firstSuit 0 that gives 34 kinds times 4, or 136 tiles.
    for (int suit = firstSuit; suit <= kHonourSuit; ++suit)
        for (int copy = 0; copy < kCopiesPerKind; ++copy)
            for (int card = makeCard(suit, 1); IsValidCard(card); ++card)
                cards.push_back(card);
    return RandCardListByChange(std::move(cards));
}

Cards RandCardListByChange(Cards cards) {
    Cards shuffled(cards.size());
    for (int& place : shuffled) {
        int& picked = cards[randomBelow(static_cast<int>(cards.size()))];
        place = picked;
        // The last tile fills the hole, so a removal takes constant time and moves no other tile.
        picked = cards.back();
        cards.pop_back();
    }
    return shuffled;
}

int GetCardCount(const Counts& counts) {
    return std::reduce(counts.begin(), counts.end());
}

std::array<int, 4> GetWeaveCard(int weaveKind, int centerCard) {
    const int c = centerCard;
    switch (weaveKind) {
    case ActionCode::ChiLeft: return {c, c + 1, c + 2};
    case ActionCode::ChiCenter: return {c - 1, c, c + 1};
    case ActionCode::ChiRight: return {c - 2, c - 1, c};
    case ActionCode::Peng: return {c, c, c};
    case ActionCode::Gang: return {c, c, c, c};
    default: return {};
    }
}

// Tests from the strongest claim down: Peng | Gang gives 3. A mask of Ting alone gives 0.
int GetUserActionRank(int actionMask) {
    if (actionMask & ActionCode::Hu)
        return 4;
    if (actionMask & ActionCode::Gang)
        return 3;
    if (actionMask & ActionCode::Peng)
        return 2;
    return actionMask & ActionCode::AnyChi ? 1 : 0;
}

} // namespace rules
