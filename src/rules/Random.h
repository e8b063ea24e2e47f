#pragma once

#include <cstdlib>
#include <optional>

namespace rules {

/// A random number from 0 to `bound` - 1. One seed of rand() replays a hand, so the order of these calls matters.
inline int randomBelow(int bound) {
    return std::rand() % bound;
}

/// The first of the numbers 0 to `count` - 1 that passes the test, going round from `start`.
template <typename Test>
std::optional<int> findRoundFrom(int start, int count, Test test) {
    for (int step = 0; step < count; ++step)
        if (const int number = (start + step) % count; test(number))
            return number;
    return std::nullopt;
}

} // namespace rules
