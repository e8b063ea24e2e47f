#include "rules/Decomposition.h"

#include <algorithm>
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
        items.push_back({weaveKind, centerIndex, places, magicCount});
    }

    const Counts& counts;
    int wild;
    int wilds;

    std::vector<tagKindItem> items;
    bool hasAllWild = false;
    std::bitset<kMaxKinds> leads;                     ///< the first natural tile of every candidate
    std::array<std::bitset<kMaxKinds>, 3> pairsByGap; ///< the two natural tiles of those with one wild tile
};

/// Tries every choice of candidates, in the order of the list.
class Search {
public:
    explicit Search(const FullHand& hand)
        : tiles(hand.tiles), wild(hand.magicIndex), wilds(hand.wildCount()), candidates(hand) {
        std::ranges::copy(hand.counts, left.begin());
        for (const tagWeaveItem& weave : hand.weaves) {
            item.weaveKind[meldCount] = weave.weaveKind;
            item.centerCard[meldCount] = weave.centerCard;
            item.weaveCards[meldCount++] = GetWeaveCard(weave.weaveKind, weave.centerCard);
        }
    }

    std::vector<tagAnalyseItem> run(int meldsToFind) && {
        choose(candidates.getItems(), meldsToFind, wilds, {});
        return std::move(found);
    }

private:
    /// The natural tiles that the search has left behind: no later candidate reaches them, so they must be the pair.
    struct Behind {
        int end = 0;
        int eyeIndex = kNoIndex;
    };

    void choose(std::span<const tagKindItem> choices, int meldsToFind, int magicBudget, Behind behind) {
        if (meldsToFind == 0) {
            if (leaveBehind(behind, tiles.kindCount()))
                finish(behind.eyeIndex == kNoIndex ? wild : behind.eyeIndex);
            return;
        }
        for (; !choices.empty() && leaveBehind(behind, choices.front().centerIndex); choices = choices.subspan(1)) {
            const tagKindItem& candidate = choices.front();
            if (candidate.magicCount > magicBudget)
                continue;
            const Places taken = take(candidate.cardIndex);
            if (left[wild] >= 0) {
                note(candidate, taken);
                ++meldCount;
                choose(choices.subspan(1), meldsToFind - 1, magicBudget - candidate.magicCount, behind);
                --meldCount;
            }
            for (const int index : taken)
                ++left[index];
        }
    }

    /// Moves on to the kind `end`; false if the tiles left below it cannot be the pair.
    bool leaveBehind(Behind& behind, int end) const {
        for (; behind.end < end; ++behind.end) {
            if (left[behind.end] == 0 || behind.end == wild)
                continue;
            if (behind.eyeIndex != kNoIndex || left[behind.end] > 2)
                return false;
            behind.eyeIndex = behind.end;
        }
        return true;
    }

    /// Takes a tile for each place, a wild one where its own kind has run out; that may overdraw the wild tiles.
    Places take(Places places) {
        for (int& index : places) {
            if (left[index] <= 0)
                index = wild;
            --left[index];
        }
        return places;
    }

    void note(const tagKindItem& candidate, const Places& taken) {
        item.weaveKind[meldCount] = candidate.weaveKind;
        item.centerCard[meldCount] = tiles.SwitchToCardData(candidate.centerIndex);
        std::ranges::transform(taken, item.weaveCards[meldCount].begin(),
                               [this](int index) { return tiles.SwitchToCardData(index); });
    }

    void finish(int eyeIndex) {
        item.eyeCard = tiles.SwitchToCardData(eyeIndex);
        item.magicEye = left[wild] > 0;
        found.push_back(item);
    }

    TileSet tiles;
    int wild;
    int wilds;
    CandidateList candidates;

    std::array<int, kMaxKinds + 1> left{}; ///< one more, so that kNoIndex is a wild kind of which none is held
    tagAnalyseItem item;
    int meldCount = 0;
    std::vector<tagAnalyseItem> found;
};

} // namespace

Counts FullHand::naturals() const {
    Counts result = counts;
    if (magicIndex != kNoIndex)
        result[magicIndex] = 0;
    return result;
}

std::vector<tagAnalyseItem> AnalyseCard(const FullHand& hand) {
    const int cardCount = GetCardCount(hand.counts);
    const int meldsToFind = cardCount / 3;
    if (cardCount % 3 != 2 || meldsToFind + std::ssize(hand.weaves) > kMeldsPerHand)
        return {};
    return Search(hand).run(meldsToFind);
}

} // namespace rules
