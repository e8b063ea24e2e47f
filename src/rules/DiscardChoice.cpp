/*
 * Picks a discard by running a fixed list of searches over the hand's counts; the first that finds
 * a tile decides. Singles go before pairs, and among the singles honours and lone terminals go
 * first. Several searches begin at a random place, so equally good tiles do not always leave in
 * the same order. Wild tiles are passed over throughout.
 */
#include "rules/DiscardChoice.h"

#include "rules/Random.h"

namespace rules {
namespace {

constexpr int kOne = 0;
constexpr int kNine = kRanksPerSuit - 1;
/// The random starts are drawn for three suits also where the set has two.
constexpr int kFullSuitCount = 3;

/// The ways to find a tile that a hand can spare. Each answers a card index, and never the wild one.
class Spares {
public:
    using Choice = std::optional<int>;

    Spares(const ServerLogic& logic, const Counts& hand) : logic(logic), hand(hand) {}

    // The search runs over offsets within the honours, so the first honour's index is added back:
    // after 27 suited kinds, offset 2 is index 29.
    Choice singleHonour() const {
        const int first = logic.suitedKindCount();
        const Choice honour =
            findRoundFrom(randomBelow(kHonourKinds), kHonourKinds, [&](int i) { return holds(first + i, 1); });
        return honour ? Choice(first + *honour) : std::nullopt;
    }

    Choice loneTerminal() const {
        const bool ninesFirst = randomBelow(2) == 1;
        const Choice choice = loneTerminalAt(ninesFirst ? kNine : kOne);
        return choice ? choice : loneTerminalAt(ninesFirst ? kOne : kNine);
    }

    Choice isolatedTile() const {
        return findRoundFrom(randomBelow(kFullSuitCount * kRanksPerSuit), logic.suitedKindCount(),
                             [&](int index) { return holds(index, 1) && hasNoNeighbour(hand, index); });
    }

    Choice anySingle() const { return anyHeld(1); }

    Choice terminalPair() const {
        for (int one = 0; one < logic.suitedKindCount(); one += kRanksPerSuit) {
            if (logic.IsMagicCardIndex(one))
                continue;
            for (const int index : {one, one + kNine})
                if (holds(index, 2))
                    return index;
        }
        return std::nullopt;
    }

    Choice anyPair() const { return anyHeld(2); }

    Choice lowestTile() const {
        return findRoundFrom(0, logic.kindCount(),
                             [&](int index) { return hand[index] > 0 && !logic.IsMagicCardIndex(index); });
    }

private:
    // The count must match exactly, so a search for singles or pairs does not break up a set of
    // three. Only lowestTile() accepts any count.
    bool holds(int index, int copies) const { return hand[index] == copies && !logic.IsMagicCardIndex(index); }

    Choice anyHeld(int copies) const {
        const int kinds = logic.kindCount();
        return findRoundFrom(randomBelow(kinds), kinds, [&](int index) { return holds(index, copies); });
    }

    /// A single 1 or 9 that has no single 2 or 8 beside it.
    Choice loneTerminalAt(int end) const {
        // The neighbour lies towards the middle of the suit: for the 9 at index 17 it is the 8 at
        // index 16. A pair of 8s there does not stop the 9 from counting as lone.
        const int inwards = end == kOne ? 1 : -1;
        const Choice suit = findRoundFrom(randomBelow(kFullSuitCount) + logic.firstSuit, logic.suitCount(), [&](int s) {
            const int index = s * kRanksPerSuit + end;
            return holds(index, 1) && hand[index + inwards] != 1;
        });
        return suit ? Choice(*suit * kRanksPerSuit + end) : std::nullopt;
    }

    // Both are references, so the object must not outlive the call that made it.
    const ServerLogic& logic;
    const Counts& hand;
};

// The order is the robot's whole policy. lowestTile() has to stay last, since it takes any tile
// that is not wild and would leave the later searches nothing to do.
constexpr std::array kPreference{&Spares::singleHonour, &Spares::loneTerminal, &Spares::isolatedTile,
                                 &Spares::anySingle,    &Spares::terminalPair, &Spares::anyPair,
                                 &Spares::lowestTile};

} // namespace

int chooseDiscard(const ServerLogic& logic, const Counts& hand) {
    const Spares spares(logic, hand);
    for (const auto find : kPreference)
        if (const auto index = (spares.*find)())
            return logic.SwitchToCardData(*index);
    return kNoCard;
}

// The test of the place comes first, so that a suit's end does not look beyond its suit. Index 9
// is a 1 and ignores the 9 at index 8; index 0 would otherwise read before the array.
bool hasNoNeighbour(const Counts& hand, int index) {
    const int place = index % kRanksPerSuit;
    return (place == kOne || hand[index - 1] == 0) && (place == kNine || hand[index + 1] == 0);
}

} // namespace rules
