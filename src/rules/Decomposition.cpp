#include "rules/Decomposition.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <utility>

namespace rules {
namespace {

/// The card indexes that fill the three places of a meld; the wild index where a wild tile stands in.
using Places = std::array<int, 3>;

/// A meld that the concealed tiles might form.
struct tagKindItem {
    int weaveKind;
    int centerIndex; ///< no place but a wild one holds a lower index
    Places cardIndex;
    int magicCount;
    bool opensMeld = true; ///< the first candidate of its kind of meld and centre
};

/// The candidate melds of a hand: kind by kind, first its pungs, then the chows that start on it.
class CandidateList {
public:
    explicit CandidateList(const FullHand& hand) : counts(hand.counts), wild(hand.magicIndex), wilds(hand.wildCount()) {
        items.reserve(kUsualCapacity);
        for (int index = 0; index < hand.tiles.kindCount(); ++index) {
            addPungs(index);
            if (index < hand.tiles.suitedKindCount() && index % kRanksPerSuit < kRanksPerSuit - 2)
                addChows(index);
        }
    }

    std::span<const tagKindItem> getItems() const { return items; }

private:
    static constexpr int kUsualCapacity = 40;

    void addPungs(int index) {
        const auto addPung = [&](int naturals) {
            const auto place = [&](int number) { return number < naturals ? index : wild; };
            AddKindItem(ActionCode::Peng, index, {place(0), place(1), place(2)});
        };

        const int standIns = index == wild ? 0 : wilds;
        for (int left = counts[index]; left + standIns >= 3;) {
            addPung(left);
            // With wild tiles a kind can serve twice. The search fills a repeated pung from what is left.
            if (left == 3 && wilds > 0)
                addPung(2);
            for (int repeat = 0; left > 3 && repeat < std::min(wilds, 2); ++repeat)
                addPung(3);
            left -= 3;
            if (left == 0)
                break;
        }
    }

    void addChows(int start) {
        std::array left{counts[start], counts[start + 1], counts[start + 2]};
        if (left == std::array{0, 0, 0})
            return;
        for (int standIns = wilds; standIns + left[0] + left[1] + left[2] >= 3;) {
            Places places{};
            for (int place = 0; place < 3; ++place) {
                const bool held = left[place] > 0;
                places[place] = held ? start + place : wild;
                --(held ? left[place] : standIns);
            }
            if (standIns < 0)
                return;
            AddKindItem(ActionCode::ChiLeft, start, places);
        }
    }

    /// Of the candidates that spend wild tiles on the same natural ones, only the first is kept.
    void AddKindItem(int weaveKind, int centerIndex, const Places& places) {
        Places naturals{};
        const int magicCount =
            static_cast<int>(naturals.end() - std::ranges::remove_copy(places, naturals.begin(), wild).out);
        const int lead = naturals[0];

        if (magicCount == 3) {
            if (std::exchange(hasAllWild, true))
                return;
        } else if (magicCount == 2) {
            if (lead != 0 && leads[lead]) // the lowest kind of the set is exempt
                return;
        } else if (magicCount == 1) {
            auto& sameGap = pairsByGap[naturals[1] - lead];
            if (sameGap[lead])
                return;
            sameGap[lead] = true;
        }
        if (magicCount < 3)
            leads[lead] = true;
        const bool opensMeld =
            items.empty() || items.back().weaveKind != weaveKind || items.back().centerIndex != centerIndex;
        items.push_back({weaveKind, centerIndex, places, magicCount, opensMeld});
    }

    const Counts& counts;
    int wild;
    int wilds;

    std::vector<tagKindItem> items;
    bool hasAllWild = false;
    std::bitset<kMaxKinds> leads;                     ///< the first natural tile of every candidate
    std::array<std::bitset<kMaxKinds>, 3> pairsByGap; ///< the two natural tiles of those with one wild tile
};

/// Tries every choice of candidates, in the order of the list, and gives up on one as soon as it cannot work out.
class Search {
public:
    Search(const FullHand& hand, int meldsToFind, const DecompositionVisitor& seenEnough)
        : hand(hand), meldsToFind(meldsToFind), seenEnough(seenEnough), naturals(hand.naturals()) {
        std::ranges::transform(hand.weaves, item.weaveKind.begin(), &tagWeaveItem::weaveKind);
        std::ranges::transform(hand.weaves, item.centerCard.begin(), &tagWeaveItem::centerCard);
    }

    bool run() {
        Stock stock{.wilds = hand.wildCount()};
        for (int index = 0; index < kMaxKinds; ++index)
            stock.kinds |= Kinds{naturals[index] > 0} << index;
        choose(CandidateList(hand).getItems(), std::span(chosen).first(meldsToFind), stock);
        return foundAny;
    }

private:
    using Kinds = std::uint64_t; ///< a bit for each card index

    /// What the melds chosen so far have left.
    struct Stock {
        Kinds kinds = 0; ///< those of which `naturals` still has a tile
        int wilds = 0;
    };

    struct Choice {
        const tagKindItem* candidate;
        std::array<bool, 3> natural; ///< the places that are not filled by a wild tile
    };

    void choose(std::span<const tagKindItem> candidates, std::span<Choice> open, Stock stock) {
        if (open.empty()) {
            if (withoutLowest(stock.kinds) == 0) // the two tiles left are a pair
                report(stock);
        } else if (fewestGroups(stock.kinds) <= std::ssize(open) + 1) {
            tryEach(candidates, open, stock);
        }
    }

    void tryEach(std::span<const tagKindItem> candidates, std::span<Choice> open, Stock stock) {
        Choice& choice = open.front();
        const int limit = lastUsefulCentre(stock);
        // Each way in which the candidates of one meld have taken their tiles. A candidate that takes the same tiles
        // as an earlier one of its meld leaves what that one left, and could only find its decompositions again.
        unsigned waysTaken = 0;
        for (std::size_t at = 0; !done && at < candidates.size() && candidates[at].centerIndex <= limit; ++at) {
            if (candidates[at].opensMeld)
                waysTaken = 0;
            if (candidates[at].magicCount > stock.wilds)
                continue;
            choice.candidate = &candidates[at];
            const Stock rest = take(choice, stock);
            const unsigned way = wayTaken(choice);
            if (rest.wilds >= 0 && (waysTaken & way) == 0)
                choose(candidates.subspan(at + 1), open.subspan(1), rest);
            waysTaken |= way;
            putBack(choice);
        }
    }

    /// One bit of eight: which of the three places took a tile at hand.
    static unsigned wayTaken(const Choice& choice) {
        unsigned places = 0;
        for (unsigned place = 0; place < 3; ++place)
            places |= choice.natural[place] ? 1U << place : 0U;
        return 1U << places;
    }

    static Kinds withoutLowest(Kinds kinds) { return kinds & (kinds - 1); }

    /// How many melds or pairs it takes to cover these kinds, if each may span any three in a row.
    static int fewestGroups(Kinds kinds) {
        int groups = 0;
        for (; kinds != 0; ++groups)
            kinds &= ~(Kinds{0b111} << std::countr_zero(kinds));
        return groups;
    }

    /// No later candidate reaches a tile below its centre, so only the pair's tiles may be left behind.
    int lastUsefulCentre(Stock stock) const {
        if (stock.kinds == 0)
            return kNoIndex;
        const int lowest = std::countr_zero(stock.kinds);
        const bool mayBePair = naturals[lowest] <= 2 && naturals[lowest] + stock.wilds >= 2;
        return mayBePair ? std::countr_zero(withoutLowest(stock.kinds)) : lowest;
    }

    /// Takes a tile for each place, a wild one where its own kind has run out; that may overdraw the wild tiles.
    Stock take(Choice& choice, Stock stock) {
        const auto fill = [&](int index) {
            const bool natural = naturals[index] > 0;
            naturals[index] -= natural;
            stock.wilds -= !natural;
            stock.kinds &= ~(Kinds{naturals[index] == 0} << index);
            return natural;
        };
        const Places& places = choice.candidate->cardIndex;
        choice.natural = {fill(places[0]), fill(places[1]), fill(places[2])};
        return stock;
    }

    void putBack(const Choice& choice) {
        const Places& places = choice.candidate->cardIndex;
        naturals[places[0]] += choice.natural[0];
        naturals[places[1]] += choice.natural[1];
        naturals[places[2]] += choice.natural[2];
    }

    void report(Stock pair) {
        const auto toCard = [this](int index) { return hand.tiles.SwitchToCardData(index); };
        item.eyeCard = toCard(pair.kinds != 0 ? std::countr_zero(pair.kinds) : hand.magicIndex);
        item.magicEye = pair.wilds > 0;
        auto meld = hand.weaves.size();
        for (const Choice& choice : std::span(chosen).first(meldsToFind)) {
            item.weaveKind[meld] = choice.candidate->weaveKind;
            item.centerCard[meld++] = toCard(choice.candidate->centerIndex);
        }
        foundAny = true;
        done = seenEnough(item);
    }

    const FullHand& hand;
    int meldsToFind;
    const DecompositionVisitor& seenEnough;

    Counts naturals;
    tagAnalyseItem item;
    std::array<Choice, kMeldsPerHand> chosen{};
    bool foundAny = false;
    bool done = false;
};

} // namespace

Counts FullHand::naturals() const {
    Counts result = counts;
    if (magicIndex != kNoIndex)
        result[magicIndex] = 0;
    return result;
}

bool AnalyseCard(const FullHand& hand, const DecompositionVisitor& seenEnough) {
    const int cardCount = GetCardCount(hand.counts);
    const int meldsToFind = cardCount / 3;
    if (cardCount % 3 != 2 || meldsToFind + std::ssize(hand.weaves) > kMeldsPerHand)
        return false;
    return Search(hand, meldsToFind, seenEnough).run();
}

} // namespace rules
