/*
 * Reads one decomposition into counts and flags in a single pass over the pair and the melds,
 * which the hand classes then combine. A reading refers to the hand without copying it, so the
 * hand must outlive it.
 */
#include "rules/HandClasses.h"

#include "rules/Shapes.h"

#include <algorithm>
#include <bit>

namespace rules {
HandReading::HandReading(const FullHand& hand, const tagAnalyseItem& item) : hand(hand), eyeCard(item.eyeCard) {
    unsigned suits = 0;
    const auto meet = [&](int card) {
        if (isHonour(card)) {
            hasHonour = true;
        } else {
            suits |= 1U << suitOf(card);
            onlyOrphans = onlyOrphans && isTerminal(card);
        }
    };

    meet(eyeCard);
    for (int meld = 0; meld < kMeldsPerHand; ++meld) {
        const int kind = item.weaveKind[meld];
        const int card = item.centerCard[meld];
        meet(card);
        chows += (kind & ActionCode::AnyChi) != 0;
        pungs += (kind & ActionCode::PengOrGang) != 0;
        kongs += kind == ActionCode::Gang;
        windMelds += isWind(card);
        dragonMelds += isDragon(card);
        honourMelds |= isHonour(card) ? 1U << rankOf(card) : 0;
    }
    // False when no suit was met, so a hand of honours alone is not taken for one suit with
    // honours.
    oneSuit = std::has_single_bit(suits);
}

bool HandReading::holdsDragonPairs() const {
    return std::ranges::all_of(kDragons, [this](int dragon) { return hand.countOf(dragon) >= 2; });
}

bool HandReading::hasMeldsOf(int firstHonour, int lastHonour) const {
    // Sets a bit for each rank from first to last: for ranks 1 to 3, 16 - 2 = 14, which is bits 1,
    // 2 and 3.
    const unsigned wanted = (2U << rankOf(lastHonour)) - (1U << rankOf(firstHonour));
    return (honourMelds & wanted) == wanted;
}

bool IsShiSanYao(const FullHand& hand) {
    return hand.weaves.empty() && formsOrphans(hand.tiles, hand.naturals(), hand.wildCount());
}

int valueOf(CChiHuRight rights, std::span<const RightsValue> rows, int fallback) {
    // The first match wins, so where a hand holds several rights the order of the rows decides.
    const auto row = std::ranges::find_if(rows, [&](const RightsValue& r) { return (r.rights & rights) != 0; });
    return row == rows.end() ? fallback : row->value;
}

} // namespace rules
