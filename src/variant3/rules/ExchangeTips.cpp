/*
 * Chooses the tiles to give away in passes over a working copy of the counts, from the least
 * useful singles to whatever is left. The player's tip and the robots' choice share the same
 * routine and differ only in whether single honours must go first.
 */
#include "variant3/rules/ExchangeTips.h"

#include "rules/DiscardChoice.h"
#include "rules/Random.h"

namespace game4 {
using namespace rules;
namespace {

ExchangeCards chooseThree(const rules::ServerLogic& logic, Counts left, bool honoursFirst) {
    ExchangeCards chosen{};
    std::size_t count = 0;
    // Takes as many of one kind as still fit, skipping wild tiles, and tells whether the choice is
    // full.
    const auto take = [&](int index) {
        for (; left[index] > 0 && count < chosen.size() && !logic.IsMagicCardIndex(index); --left[index])
            chosen[count++] = logic.SwitchToCardData(index);
        return count == chosen.size();
    };
    const auto takeSingles = [&](auto wanted) {
        for (int index = 0; index < logic.kindCount(); ++index)
            if (left[index] == 1 && wanted(logic.SwitchToCardData(index), index))
                take(index);
    };

    if (honoursFirst)
        takeSingles([](int card, int) { return isHonour(card); });
    takeSingles([&](int card, int index) { return isTerminal(card) && hasNoNeighbour(left, index); });
    takeSingles(
        [&](int card, int index) { return !isHonour(card) && !isTerminal(card) && hasNoNeighbour(left, index); });
    takeSingles([](int, int) { return true; });
    // With too few singles, pairs and larger groups are broken up from a random kind onwards:
    // after one single, the next pair met fills both open places.
    if (count < chosen.size())
        findRoundFrom(randomBelow(logic.kindCount()), logic.kindCount(), take);
    return chosen;
}

} // namespace

ExchangeCards GetH3zTipCard(const rules::ServerLogic& logic, const Counts& hand) {
    return chooseThree(logic, hand, true);
}

ExchangeCards GetH3zTipCardByRobot(const rules::ServerLogic& logic, const Counts& hand) {
    return chooseThree(logic, hand, randomBelow(2) == 1);
}

} // namespace game4
