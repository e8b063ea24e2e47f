#pragma once

#include "rules/Decomposition.h"
#include "rules/Records.h"

namespace rules {

/// The rules engine: what a hand may claim, whether it wins and what it waits for. It holds no hand of its own.
///
/// A variant supplies its tile set, the rights of a hand and their worth.
class ServerLogic : public TileSet {
public:
    explicit ServerLogic(TileSet tiles) : TileSet(tiles) {}
    virtual ~ServerLogic() = default;

    /// Makes one kind wild, or none with kNoIndex.
    void SetMagicIndex(int index) { magicIndex = index; }
    /// Whether four wild tiles win by themselves.
    void SetUserRule(bool fourWildsWin) { siGuiHuRule = fourWildsWin; }

    int GetMagicIndex() const { return magicIndex; }
    /// The wild tile, or kNoCard.
    int GetMagicCard() const { return magicIndex == kNoIndex ? kNoCard : SwitchToCardData(magicIndex); }
    bool IsMagicCardIndex(int index) const { return index == magicIndex; }
    bool IsMagicCard(int card) const { return card != kNoCard && card == GetMagicCard(); }
    /// The wild tiles in a hand.
    int GetMajicCount(const Counts& hand) const { return magicIndex == kNoIndex ? 0 : hand[magicIndex]; }
    /// The tiles that a hand could discard: all but the wild ones.
    int GetDiscardableCount(const Counts& hand) const { return GetCardCount(hand) - GetMajicCount(hand); }

    /// Peng if the hand may pung this discard, else 0.
    int EstimatePengCard(const Counts& hand, int card) const;
    /// Gang if the hand may kong this discard, else 0.
    int EstimateGangCard(const Counts& hand, int card) const;
    /// The chows that the hand may make with this discard; none unless the variant has them.
    virtual int EstimateEatCard(const Counts& /*hand*/, int /*card*/) const { return 0; }
    /// The tiles of the kongs open on the own turn: concealed fours, then a pung that `drawnCard` extends.
    Cards AnalyseGangCard(const Counts& hand, Weaves weaves, int drawnCard) const;

    /// The win test: the rights of the hand together with `card`, empty unless it wins.
    CChiHuRight AnalyseChiHuCard(const Counts& hand, Weaves weaves, int card) const;
    /// Whether the hand is ready, or, if it has to discard, can be made so.
    bool AnalyseTingCard(const Counts& hand, Weaves weaves) const;
    /// The discards that leave a hand ready, with their winning tiles and multipliers.
    std::vector<TingOption> GetTingDataEx(const Counts& hand, Weaves weaves) const;
    /// The multiplier that the ready-hand hints show for a win with these rights.
    virtual int GetMultiplier(CChiHuRight rights) const = 0;

protected:
    /// Whether the hand wins by its wild tiles alone.
    bool IsSiGuiHu(const FullHand& hand) const { return siGuiHuRule && hand.wildCount() >= kCopiesPerKind; }

private:
    /// The rights that the tiles alone give. A variant that adds a new shape of hand must add it to mayWin too.
    virtual CChiHuRight GetHandRights(const FullHand& hand) const = 0;

    bool mayWin(Counts hand, Weaves weaves, int unknownTiles) const;
    TingOption findWaits(const Counts& hand, Weaves weaves) const;
    bool isWaiting(const Counts& hand, Weaves weaves) const;

    int magicIndex = kNoIndex;
    bool siGuiHuRule = true;
};

} // namespace rules
