// Breaking a hand into four melds and a pair, with wild tiles standing in for what is missing.
#pragma once

#include "rules/TileSet.h"

#include <functional>

namespace rules {

/// One way to read a winning hand. The declared melds come first; a concealed chow is a ChiLeft of its lowest tile.
struct tagAnalyseItem {
    int eyeCard = kNoCard; ///< the pair; two wild tiles count as their own face
    bool magicEye = false; ///< the pair holds a wild tile
    std::array<int, kMeldsPerHand> weaveKind{};
    std::array<int, kMeldsPerHand> centerCard{};
};

/// A hand to be judged, its winning tile included.
struct FullHand {
    TileSet tiles;
    Counts counts{};
    Weaves weaves;
    int magicIndex = kNoIndex;

    int countOf(int card) const { return counts[tiles.SwitchToCardIndex(card)]; }
    int wildCount() const { return magicIndex == kNoIndex ? 0 : counts[magicIndex]; }
    /// The counts without the wild tiles.
    Counts naturals() const;
};

/// Is shown one decomposition after another, until it answers that it has seen enough.
using DecompositionVisitor = std::function<bool(const tagAnalyseItem&)>;

/// Visits the decompositions of a hand; false if it has none. Their order is part of the rules: it decides which
/// class a win gets.
bool AnalyseCard(const FullHand& hand, const DecompositionVisitor& seenEnough);

} // namespace rules
