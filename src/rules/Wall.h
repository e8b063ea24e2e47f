#pragma once

#include "rules/Types.h"

namespace rules {

/// The tiles still to be drawn. Every draw, a kong's replacement too, takes the top one: the last of the list.
class Wall {
public:
    Wall() = default;
    explicit Wall(Cards cards) : cards(std::move(cards)) {}

    int size() const { return static_cast<int>(cards.size()); }
    bool empty() const { return cards.empty(); }
    const Cards& getCards() const { return cards; }
    /// The `count` tiles on top, the topmost last.
    std::span<const int> top(int count) const { return std::span(cards).last(count); }

    /// Takes the top tile.
    int draw();
    /// Puts tiles back and shuffles the whole wall.
    void shuffleIn(const Cards& returned);
    /// Swaps the deepest copy of a tile with the top one; false if there is no copy.
    bool bringToTop(int card);
    /// Puts `given` in the place of the topmost copy of `wanted`; false if there is no copy.
    bool trade(int given, int wanted);
    /// Brings up to two tiles from the depths so that they make pairs in the first hand to be dealt.
    void arrangeOpeningPairs();

private:
    Cards cards;
};

} // namespace rules
