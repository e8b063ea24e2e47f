// Breaking a hand into four melds and a pair, with wild tiles standing in for what is missing.
#pragma once

#include "rules/TileSet.h"

namespace rules {

/// One way to read a winning hand. The declared melds come first; a concealed chow is a ChiLeft of its lowest tile.
struct tagAnalyseItem {
    int eyeCard = kNoCard; ///< the pair; two wild tiles count as their own face
    bool magicEye = false; ///< the pair holds a wild tile
    std::array<int, kMeldsPerHand> weaveKind{};
    std::array<int, kMeldsPerHand> centerCard{};
    std::array<std::array<int, 4>, kMeldsPerHand> weaveCards{}; ///< a wild tile shows where it stands in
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

/// The decompositions of a hand. Their order is part of the rules: it decides which hand class a win gets.
std::vector<tagAnalyseItem> AnalyseCard(const FullHand& hand);

} // namespace rules
