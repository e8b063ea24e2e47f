// The classes of winning hands. Each is a test of one decomposition; a variant lists those it knows in its own order.
//
// A meld counts as its centre tile, even where that is a wild tile's stand-in.
#pragma once

#include "rules/Decomposition.h"

#include <utility>

namespace rules {

/// What the hand classes ask of one decomposition.
class HandReading {
public:
    HandReading(const FullHand& hand, const tagAnalyseItem& item);

    /// Pungs and kongs only.
    bool IsPengPeng() const { return pungs > 0 && chows == 0; }
    /// Chows only.
    bool IsPingHu() const { return chows > 0 && pungs == 0; }
    /// Four concealed pungs.
    bool IsSiAnKe() const { return IsPengPeng() && hand.weaves.empty(); }
    /// Four kongs.
    bool IsShiBaLuoHan() const { return kongs == kMeldsPerHand; }

    /// One suit.
    bool IsQingYiSe() const { return oneSuit && !hasHonour; }
    /// One suit with honours.
    bool IsHunYiSe() const { return oneSuit && hasHonour; }
    bool IsQingPeng() const { return IsQingYiSe() && IsPengPeng(); }
    bool IsHunPeng() const { return IsHunYiSe() && IsPengPeng(); }
    /// Four melds of honours, whatever the pair.
    bool IsZiYiSe() const { return windMelds + dragonMelds == kMeldsPerHand; }

    /// Pungs and a pair of terminals and honours.
    bool isHunYaoJiu() const { return IsPengPeng() && onlyOrphans; }
    /// Pungs and a pair of terminals.
    bool isQingYaoJiu() const { return isHunYaoJiu() && !hasHonour; }

    /// A meld of each dragon.
    bool IsDaSanYuan() const { return hasMeldsOf(kRedDragon, kWhiteDragon); }
    /// Two melds of dragons, and a pair of dragons or else two of each dragon among the concealed tiles.
    bool IsXiaoSanYuan() const { return dragonMelds == 2 && (isDragon(eyeCard) || holdsDragonPairs()); }
    /// A meld of each wind.
    bool IsDaSiXi() const { return hasMeldsOf(kEastWind, kNorthWind); }
    /// Three melds of winds and a pair of winds.
    bool IsXiaoSiXi() const { return windMelds == 3 && isWind(eyeCard); }

private:
    bool holdsDragonPairs() const;
    bool hasMeldsOf(int firstHonour, int lastHonour) const;

    const FullHand& hand;
    int eyeCard;
    int chows = 0;
    int pungs = 0; ///< kongs included
    int kongs = 0;
    int windMelds = 0;
    int dragonMelds = 0;
    unsigned honourMelds = 0; ///< a bit for each rank
    bool oneSuit = false;
    bool hasHonour = false;
    bool onlyOrphans = true;
};

/// A hand class, and the right that a variant gives for it.
struct HandClass {
    bool (HandReading::*holds)() const;
    CChiHuRight right;
};

/// Whether the hand is thirteen orphans: the terminals and honours of its set, one of them twice.
bool IsShiSanYao(const FullHand& hand);

/// The right of the first class that the decomposition belongs to, or 0. It is asked of every decomposition, so each
/// variant's list is unrolled into direct calls.
template <std::size_t Count>
CChiHuRight classify(const HandReading& reading, const std::array<HandClass, Count>& classes) {
    CChiHuRight right = 0;
    [&]<std::size_t... At>(std::index_sequence<At...>) {
        (void)(((reading.*classes[At].holds)() && (right = classes[At].right, true)) || ...);
    }
    (std::make_index_sequence<Count>{});
    return right;
}

/// Whether the rights hold a big hand, after which the other decompositions are not looked at.
constexpr bool isBigHand(CChiHuRight rights) {
    return (rights & ~CChiHuRight{0xFF}) != 0;
}

/// The rights of a hand in a variant with wins on a discard. The classes of the decompositions add up until one is a
/// big hand; `basic` is for a hand of no class, and `orphans` for thirteen orphans that do not decompose.
template <std::size_t Count>
CChiHuRight collectClasses(const FullHand& hand, const std::array<HandClass, Count>& classes, CChiHuRight basic,
                           CChiHuRight orphans) {
    CChiHuRight rights = 0;
    const bool decomposes = AnalyseCard(hand, [&](const tagAnalyseItem& item) {
        rights |= classify({hand, item}, classes);
        return isBigHand(rights);
    });
    if (!decomposes)
        return IsShiSanYao(hand) ? orphans : 0;
    return rights != 0 ? rights : basic;
}

/// A row of a price list: what any of these rights is worth.
struct RightsValue {
    CChiHuRight rights;
    int value;
};

/// The value in the first row that shares a right with `rights`, or else the fallback.
int valueOf(CChiHuRight rights, std::span<const RightsValue> rows, int fallback);

} // namespace rules
