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

private:
    float fraction();
    engine::Vec2 anywhere();
    engine::Vec2 aim(const Driver& driver);

    std::mt19937 random;
};

} // namespace playtest
