// The classes of winning hands. Each is a test of one decomposition; a variant lists those it knows in its own order.
//
// A meld counts as its centre tile, even where that is a wild tile's stand-in.
#pragma once

#include "rules/Decomposition.h"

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

/// The right of the first class that the decomposition belongs to, or 0.
CChiHuRight classify(const HandReading& reading, std::span<const HandClass> classes);

/// The rights of a hand in a variant with wins on a discard. The classes of the decompositions add up until one is a
/// big hand; `basic` is for a hand of no class, and `orphans` for thirteen orphans that do not decompose.
CChiHuRight collectClasses(const FullHand& hand, std::span<const HandClass> classes, CChiHuRight basic,
                           CChiHuRight orphans);

/// Whether the hand is thirteen orphans: the terminals and honours of its set, one of them twice.
bool IsShiSanYao(const FullHand& hand);

/// A row of a price list: what any of these rights is worth.
struct RightsValue {
    CChiHuRight rights;
    int value;
};

/// The value in the first row that shares a right with `rights`, or else the fallback.
int valueOf(CChiHuRight rights, std::span<const RightsValue> rows, int fallback);

} // namespace rules
