#pragma once

#include "engine/core/Types.h"

#include <random>

namespace playtest {

class Driver;

/// A player who touches at random. It has its own generator, so it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random(seed) {}

    /// One tap or drag, and a short rest.
    void act(Driver& driver);
    /// The same at a table, but only on what belongs to the hand: a button that is on offer, or a tile, mostly twice.
    void play(Driver& driver);

    /// From 0 to 1.
    float fraction();
    /// From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(random() % count); }
    bool oneIn(int count) { return below(count) == 0; }
    /// A point of the screen.
    engine::Vec2 anywhere();
    /// A live button or a tile.
    engine::Vec2 aim(const Driver& driver);

private:
    std::mt19937 random;
};

} // namespace playtest
