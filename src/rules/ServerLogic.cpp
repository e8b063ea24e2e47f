/*
 * Answers what a hand may claim, whether it wins and what it waits for, working on counts that the
 * caller passes in. Every win test goes through AnalyseChiHuCard, where the cheap mayWin screens
 * the hand before the variant's GetHandRights judges it. The searches for waits try each kind as
 * the winning tile, after one call of mayWin with an unknown tile.
 */
#include "rules/ServerLogic.h"

#include "rules/Shapes.h"

namespace rules {

int ServerLogic::EstimatePengCard(const Counts& hand, int card) const {
    // The claimer has to discard next, so the pung must leave it a tile that is not wild.
    const bool may = !IsMagicCard(card) && hand[SwitchToCardIndex(card)] >= 2 && GetDiscardableCount(hand) > 2;
    return may ? ActionCode::Peng : 0;
}

// Needs no spare tile to discard, unlike a pung, because a kong draws a replacement.
int ServerLogic::EstimateGangCard(const Counts& hand, int card) const {
    return !IsMagicCard(card) && hand[SwitchToCardIndex(card)] == 3 ? ActionCode::Gang : 0;
}

Cards ServerLogic::AnalyseGangCard(const Counts& hand, Weaves weaves, int drawnCard) const {
    Cards kongs;
    for (int index = 0; index < kindCount(); ++index)
        if (hand[index] == kCopiesPerKind && !IsMagicCardIndex(index))
            kongs.push_back(SwitchToCardData(index));
    // A pung is extended only by the tile just drawn, while a concealed four counts whenever it
    // was completed.
    for (const tagWeaveItem& weave : weaves)
        if (weave.weaveKind == ActionCode::Peng && weave.centerCard == drawnCard)
            kongs.push_back(drawnCard);
    return kongs;
}

CChiHuRight ServerLogic::AnalyseChiHuCard(const Counts& hand, Weaves weaves, int card) const {
    if (card == kNoCard)
        return 0;
    FullHand full{.tiles = *this, .counts = hand, .weaves = weaves, .magicIndex = magicIndex};
    ++full.counts[SwitchToCardIndex(card)];
    return mayWin(full.counts, weaves, 0) ? GetHandRights(full) : 0;
}

bool ServerLogic::AnalyseTingCard(const Counts& hand, Weaves weaves) const {
    // A remainder of 2 means that the hand has to discard: 14 tiles, or 11 after a claimed pung.
    // With 13 or 10 it is tested as it stands.
    if (GetCardCount(hand) % 3 != 2)
        return isWaiting(hand, weaves);

    Counts rest = hand;
    for (int& held : rest) {
        if (held == 0)
            continue;
        --held;
        if (isWaiting(rest, weaves))
            return true;
        // Puts the tile back, so that each trial lacks exactly one tile of the hand.
        ++held;
    }
    return false;
}

std::vector<TingOption> ServerLogic::GetTingDataEx(const Counts& hand, Weaves weaves) const {
    std::vector<TingOption> options;
    if (GetCardCount(hand) % 3 != 2)
        return options;

    Counts rest = hand;
    for (int index = 0; index < kindCount(); ++index) {
        if (hand[index] == 0 || IsMagicCardIndex(index))
            continue;
        --rest[index];
        // Only discards that leave some wait are kept. The remain list is not filled here.
        if (TingOption option = findWaits(rest, weaves); !option.huCard.empty()) {
            option.outCard = SwitchToCardData(index);
            options.push_back(std::move(option));
        }
        ++rest[index];
    }
    return options;
}

/// A quick test that turns away nearly every hand that does not win in any variant, and none that does. A tile not
/// yet known is as good as a wild one.
bool ServerLogic::mayWin(Counts hand, Weaves weaves, int unknownTiles) const {
    // The wild tiles are counted before their entry is cleared; otherwise they would be placed as
    // ordinary tiles as well.
    const int wilds = GetMajicCount(hand) + unknownTiles;
    if (magicIndex != kNoIndex)
        hand[magicIndex] = 0;
    // Four wild tiles pass at once, as they may win by themselves. Pairs and orphans need a hand
    // without open melds.
    return wilds >= kCopiesPerKind || formsMeldsAndPair(*this, hand, wilds) ||
           (weaves.empty() && (formsPairs(hand, wilds) || formsOrphans(*this, hand, wilds)));
}

TingOption ServerLogic::findWaits(const Counts& hand, Weaves weaves) const {
    TingOption waits;
    // The unknown tile stands for any winning tile, so one failure here spares a full test of
    // every kind.
    if (!mayWin(hand, weaves, 1))
        return waits;
    for (int index = 0; index < kindCount(); ++index) {
        const int card = SwitchToCardData(index);
        if (const CChiHuRight rights = AnalyseChiHuCard(hand, weaves, card)) {
            waits.huCard.push_back(card);
            waits.multiplier.push_back(GetMultiplier(rights));
        }
    }
    return waits;
}

// Does the search of findWaits but stops at the first winning tile, for callers that need no list.
bool ServerLogic::isWaiting(const Counts& hand, Weaves weaves) const {
    if (!mayWin(hand, weaves, 1))
        return false;
    for (int index = 0; index < kindCount(); ++index)
        if (AnalyseChiHuCard(hand, weaves, SwitchToCardData(index)) != 0)
            return true;
    return false;
}

} // namespace rules
