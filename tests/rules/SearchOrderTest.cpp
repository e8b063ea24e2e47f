// The decomposition search prunes and skips, but the class of a win depends on the order in which the readings come.
// Here it meets the plain search that it replaces: every candidate meld listed, every choice of them tried in turn.
#include "rules/Decomposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace rules::testing {
namespace {

// A meld that the hand could form. places names the kind that each of the three tiles is taken
// from, with the wild kind where a wild tile stands in, and magicCount counts those. With wild
// index 20, a chow from index 3 that lacks its middle tile has places 3, 20, 5 and magicCount 1;
// centerIndex stays 3.
struct Candidate {
    int weaveKind;
    int centerIndex;
    std::array<int, 3> places;
    int magicCount;
};

/// The candidate list: kind by kind its pungs, then its chows, without the variants that spend wild tiles alike.
class PlainCandidates {
public:
    PlainCandidates(const TileSet& tiles, const Counts& counts, int wild) : wild(wild) {
        const int wilds = wild == kNoIndex ? 0 : counts[wild];
        for (int i = 0; i < tiles.kindCount(); ++i) {
            addPungs(i, counts[i], wilds);
            // A chow starts no higher than the third rank from the top, which also keeps i + 2
            // inside the suit.
            if (i < tiles.suitedKindCount() && i % kRanksPerSuit <= kRanksPerSuit - 3)
                addChows(i, {counts[i], counts[i + 1], counts[i + 2]}, wilds);
        }
    }

    std::vector<Candidate> items;

private:
    void addPungs(int i, int held, int wilds) {
        // The wild kind needs three tiles of its own, since adding wilds to held would count the
        // same tiles twice.
        if (!(held >= 3 || (held + wilds >= 3 && i != wild)))
            return;
        const auto pung = [&](int naturals) {
            add(ActionCode::Peng, i, {naturals >= 1 ? i : wild, naturals >= 2 ? i : wild, naturals >= 3 ? i : wild});
        };
        // Each round spends three tiles of the kind. With four held and two wild, the natural pung
        // is listed three times, then one natural with two wilds. The repeats matter: two natural
        // pungs can be chosen together, and the wilds fill in for the missing tiles.
        for (int k = held;;) {
            pung(k);
            if (k >= 3 && wilds > 0) {
                pung(k == 3 ? 2 : 3);
                if (wilds >= 2)
                    pung(k == 3 ? 2 : 3);
            }
            if (i == wild)
                return;
            // After exactly three the next pung would be all wild; a negative k means that the
            // kind has run out.
            k -= 3;
            if (k == 0 || k + wilds <= 2)
                return;
        }
    }

    void addChows(int i, std::array<int, 3> left, int wilds) {
        // With none of the three kinds in hand, only wilds would be left to form the chow.
        if (left == std::array{0, 0, 0} || std::reduce(left.begin(), left.end()) + wilds < 3)
            return;
        // Counts of 2, 1, 0 with three wilds give i, i+1 and a wild first, then i with two wilds;
        // after that no tile is left and the loop ends.
        for (int standIns = wilds;;) {
            std::array<int, 3> places{};
            for (int p = 0; p < 3; ++p) {
                if (left[p] > 0) {
                    --left[p];
                    places[p] = i + p;
                } else {
                    --standIns;
                    places[p] = wild;
                }
            }
            // This round needed more wilds than there are, so its chow is dropped and the list
            // ends.
            if (standIns < 0)
                return;
            add(ActionCode::ChiLeft, i, places);
            if (standIns + std::reduce(left.begin(), left.end()) <= 2)
                return;
        }
    }

    void add(int weaveKind, int centerIndex, std::array<int, 3> places) {
        std::vector<int> naturals;
        std::ranges::copy_if(places, std::back_inserter(naturals), [&](int index) { return index != wild; });
        const int magicCount = 3 - static_cast<int>(naturals.size());
        // A meld with two wilds is dropped if an earlier one starts with the same natural, except
        // for index 0. With one wild, the two naturals decide: 4 and 5 are first listed as the
        // chow from 3, so the chow from 4 is left out. Melds without a wild all stay.
        const auto duplicates = [&](const Candidate& earlier) {
            // The test for magicCount below 3 must come before firstNatural, which would find
            // nothing in an all-wild meld and dereference the end.
            if (magicCount == 2)
                return naturals[0] != 0 && earlier.magicCount < 3 && firstNatural(earlier) == naturals[0];
            if (magicCount == 1)
                return earlier.magicCount == 1 && naturalPair(earlier) == naturals;
            return false;
        };
        // exchange returns the old flag, so the first all-wild meld passes and later ones stop
        // here.
        if (magicCount == 3 && std::exchange(allWild, true))
            return;
        if (std::ranges::any_of(items, duplicates))
            return;
        items.push_back({weaveKind, centerIndex, places, magicCount});
    }

    int firstNatural(const Candidate& c) const {
        return *std::ranges::find_if(c.places, [&](int i) { return i != wild; });
    }
    std::vector<int> naturalPair(const Candidate& c) const {
        std::vector<int> naturals;
        std::ranges::copy_if(c.places, std::back_inserter(naturals), [&](int index) { return index != wild; });
        return naturals;
    }

    int wild;
    bool allWild = false;
};

/// Every reading of the hand, in the order of the plain search, repeats included.
std::vector<tagAnalyseItem> plainDecompositions(const FullHand& hand) {
    std::vector<tagAnalyseItem> found;
    const int tileCount = GetCardCount(hand.counts);
    // The number of melds still to find: four in 14 tiles, three in 11, none in 2.
    const int m = (tileCount - 2) / 3;
    const int w = hand.magicIndex;
    const int kinds = hand.tiles.kindCount();
    const auto card = [&](int index) { return hand.tiles.SwitchToCardData(index); };

    // Declared melds fill the first slots; those found in the hand follow them.
    tagAnalyseItem declared;
    for (std::size_t meld = 0; meld < hand.weaves.size(); ++meld) {
        declared.weaveKind[meld] = hand.weaves[meld].weaveKind;
        declared.centerCard[meld] = hand.weaves[meld].centerCard;
    }
    // The two tiles left are the pair, or there is none.
    const auto pairOf = [&](const Counts& left) -> std::optional<tagAnalyseItem> {
        tagAnalyseItem item = declared;
        // Two wilds left over are a pair of the wild kind, decided before any other kind is looked
        // at.
        if (w != kNoIndex && left[w] == 2) {
            item.eyeCard = card(w);
            item.magicEye = true;
            return item;
        }
        for (int j = 0; j < kinds; ++j) {
            // j may not be the wild kind here, or a single wild tile would be added to itself and
            // pass for two.
            if (left[j] == 2 || (w != kNoIndex && j != w && left[j] + left[w] == 2)) {
                item.eyeCard = card(j);
                item.magicEye = left[j] != 2;
                return item;
            }
        }
        return std::nullopt;
    };

    if (m == 0) {
        if (const auto item = pairOf(hand.counts))
            found.push_back(*item);
        return found;
    }
    const std::vector<Candidate> items = PlainCandidates(hand.tiles, hand.counts, w).items;
    // With fewer candidates than melds, the first choice would already point past the end of the
    // list.
    if (std::ssize(items) < m)
        return found;

    const int wilds = w == kNoIndex ? 0 : hand.counts[w];
    // Rising positions in items, one for each meld, starting with the first m. The order of these
    // choices is the order of the readings.
    std::vector<int> choice(m);
    std::iota(choice.begin(), choice.end(), 0);
    for (;;) {
        int magic = 0;
        for (const int at : choice)
            magic += items[at].magicCount;
        Counts left = hand.counts;
        // The sum only rules out choices early. Taking the tiles decides: a place whose kind has
        // run out falls back on a wild tile, which magicCount did not count.
        bool fits = magic <= wilds;
        for (const int at : choice)
            for (const int place : items[at].places)
                if (place != kNoIndex && left[place] > 0)
                    --left[place];
                else if (w != kNoIndex && left[w] > 0)
                    --left[w];
                else
                    fits = false;
        if (fits) {
            if (auto item = pairOf(left)) {
                for (int k = 0; k < m; ++k) {
                    item->weaveKind[hand.weaves.size() + k] = items[choice[k]].weaveKind;
                    item->centerCard[hand.weaves.size() + k] = card(items[choice[k]].centerIndex);
                }
                found.push_back(*item);
            }
        }
        // The next choice in lexicographic order.
        int rising = m - 1;
        // Position k can reach size - m + k at most. With five candidates and three melds, 0 1 4
        // has its last place at the limit, so the middle one moves and 0 2 3 follows.
        while (rising >= 0 && choice[rising] == std::ssize(items) - m + rising)
            --rising;
        if (rising < 0)
            return found;
        ++choice[rising];
        for (int k = rising + 1; k < m; ++k)
            choice[k] = choice[k - 1] + 1;
    }
}

// Melds are compared slot by slot, so the same melds in another order make a different reading.
bool sameReading(const tagAnalyseItem& a, const tagAnalyseItem& b) {
    return a.eyeCard == b.eyeCard && a.magicEye == b.magicEye && a.weaveKind == b.weaveKind &&
           a.centerCard == b.centerCard;
}

/// The readings without their repeats, each where it first came.
std::vector<tagAnalyseItem> firstOfEach(const std::vector<tagAnalyseItem>& items) {
    std::vector<tagAnalyseItem> distinct;
    for (const tagAnalyseItem& item : items)
        if (std::ranges::none_of(distinct, [&](const tagAnalyseItem& seen) { return sameReading(seen, item); }))
            distinct.push_back(item);
    return distinct;
}

TEST(Decomposition, FindsEveryReadingInTheOrderOfThePlainSearch) {
    std::mt19937 random(7); // NOLINT: a fixed seed is the point
    int readings = 0;
    for (int round = 0; round < 4000; ++round) {
        // Short stretches of kinds and many wild tiles make many readings, and one kind may be wild or not.
        FullHand hand{.tiles = {.firstSuit = round % 2}};
        const int kinds = hand.tiles.kindCount();
        const auto base = random();
        const bool hasWild = round % 7 != 0;
        // Natural tiles come from eight kinds in a row and the wild one from ten, so it usually
        // lies among them and also takes part in chows as itself.
        hand.magicIndex = hasWild ? static_cast<int>((base + random() % 10) % kinds) : kNoIndex;
        const std::vector<tagWeaveItem> declared(round % 3 == 2 ? 1 : 0,
                                                 {.weaveKind = ActionCode::Peng, .centerCard = kEastWind});
        hand.weaves = declared;
        if (hasWild)
            hand.counts[hand.magicIndex] = static_cast<int>(random() % 5);
        const int size = kHandSize + 1 - 3 * static_cast<int>(declared.size());
        // The wild kind can be drawn here too, up to its four copies. A declared pung makes the
        // hand three tiles smaller.
        while (GetCardCount(hand.counts) < size)
            if (int& held = hand.counts[(base + random() % 8) % kinds]; held < kCopiesPerKind)
                ++held;

        std::vector<tagAnalyseItem> searched;
        AnalyseCard(hand, [&](const tagAnalyseItem& item) {
            searched.push_back(item);
            // False asks for the next reading, so the search runs to its end.
            return false;
        });
        // Repeats are removed on both sides; the place where a reading first comes is what must
        // agree.
        const auto expected = firstOfEach(plainDecompositions(hand));
        const auto actual = firstOfEach(searched);
        // The sizes must match before the loop indexes both lists by the same i.
        ASSERT_EQ(actual.size(), expected.size()) << round;
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_TRUE(sameReading(actual[i], expected[i])) << round << " reading " << i;
        readings += static_cast<int>(expected.size());
    }
    EXPECT_GT(readings, 4000); // the hands are crowded enough to test the order at all
}

} // namespace
} // namespace rules::testing
