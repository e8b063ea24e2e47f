/*
 * Checks how hands are judged: which wins and multipliers each variant gives, how a hand splits
 * into melds and a pair, and which claims, kongs and ready discards it allows. Hands are written
 * in short notation and turned into counts per kind before the logic sees them. The win tables run
 * through one shared template, and a random comparison holds the full search against the quick
 * shape test.
 */
#include "Notation.h"
#include "rules/Shapes.h"
#include "variant1/rules/ServerLogic.h"
#include "variant1/rules/WinRight.h"
#include "variant2/rules/ServerLogic.h"
#include "variant2/rules/WinRight.h"
#include "variant3/rules/ServerLogic.h"
#include "variant3/rules/WinRight.h"

#include <gmock/gmock.h>

#include <random>

namespace rules::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One row of a win table. Rights of 0 mean that the hand does not win, and its multiplier is still
// 1. The last two fields may be left out for a hand with no declared melds and no wild tile.
struct Case {
    std::string_view hand; ///< the winning tile last
    CChiHuRight rights;
    int multiplier;
    std::string_view declared;
    std::string_view wild;
};

// Judges each row with a fresh logic object, so no wild tile or rule carries over to the next one.
template <typename Logic>
void expectRights(std::initializer_list<Case> cases, bool fourWildsWin = true) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        auto logic = withWild<Logic>(c.wild);
        logic.SetUserRule(fourWildsWin);
        Cards cards = tiles(c.hand);
        // The winning tile is handed over apart from the rest, so it must not stay in the counts
        // as well.
        const int card = cards.back();
        cards.pop_back();
        const CChiHuRight rights = logic.AnalyseChiHuCard(logic.SwitchToCardIndex(cards), melds(c.declared), card);
        EXPECT_EQ(rights, c.rights);
        // Uses the rights that were found, not those expected, so a wrong multiplier shows up
        // separately from a wrong win.
        EXPECT_EQ(logic.GetMultiplier(rights), c.multiplier);
    }
}

TEST(Win, Variant1) {
    using R = game1::WinRight;
    // Rights add up here, and only seven pairs raise the multiplier, to 2. 112233m 445566s 99p is
    // both seven pairs and 123m 123m 456s 456s with a pair, so it carries both rights. With 5m
    // wild, 19m 19s 1p ESWN FF CP 5m wins because the wild tile stands in for the missing 9p.
    expectRights<game1::ServerLogic>({
        {"123m 456m 789s 234p 55p", R::JiHu, 1},
        {"123m 456m 789s 234p 56p", 0, 1},
        {"89m 1s 456m 789s 234p 55p", 0, 1},
        {"ESW 456m 789s 234p 55p", 0, 1},
        {"111m 444m 777s 222p 55p", R::JiHu | R::SiAnKe, 1},
        {"444m 777s 222p 55p", R::JiHu | R::PengPengHu, 1, "111m"},
        {"55p", R::JiHu | R::ShiBaLuoHan, 1, "1111m 4444m 7777s EEEE"},
        {"EEE SSS WWW NNN PP", R::JiHu | R::SiAnKe, 1},
        {"CCC FFF PPP 123m 55p", R::JiHu | R::DaSanYuan, 1},
        {"CCC FFF 123m 456s PP", R::JiHu | R::XiaoSanYuan, 1},
        {"EEE SSS WWW 123m NN", R::JiHu | R::XiaoSiXi, 1},
        {"123m 456m 789m 111m 55m", R::JiHu | R::QingYiSe, 1},
        {"123m 456m 789m EEE 55m", R::JiHu | R::HunYiSe, 1},
        {"1111m 33m 77s 99s EE NN", R::QiDui, 2},
        {"112233m 445566s 99p", R::QiDui | R::JiHu, 2},
        {"11m 44m 77s 99s EE N 5p CC", R::QiDui, 2, "", "C"},
        {"19m 19s 19p ESWN FF CP", R::ShiSanYao, 1},
        {"19m 19s 1p ESWN FF CP 5m", R::ShiSanYao, 1, "", "5m"},
        {"19m 19s 1p ESWN FCP 3s 5m", 0, 1, "", "5m"},
        {"159m 159s 159p E CCCC", R::SiGuiHu, 1, "", "C"},
        {"CC", R::JiHu | R::PengPengHu, 1, "111m 444m 777s EEE", "C"},
        {"13m 456m 789s 234p 5p CC", R::JiHu, 1, "", "C"},
        {"13m 456m 789s 234p 59p C", 0, 1, "", "C"},
    });
    // The same tiles as in the SiGuiHu row above: with the rule off they are no win at all, so
    // that win rests on the rule alone.
    expectRights<game1::ServerLogic>({{"159m 159s 159p E CCCC", 0, 1, "", "C"}}, false);
}

TEST(Win, Variant2) {
    using R = game2::WinRight;
    // A multiplier belongs to the class of the hand. 111222333m reads as three pungs or three
    // chows: beside 777s the pungs give PengPengHu, beside 789s the chows give PingHu. Seven
    // pairs, a win in the first variant, count for nothing here.
    expectRights<game2::ServerLogic>({
        {"123m 444m 789s 234p 55p", R::JiHu, 1},
        {"456m 789s 234p 55p", R::PingHu, 2, "123m"},
        {"123m 456m 789m EEE 55m", R::HunYiSe, 4},
        {"111m 444m 777s 222p 55p", R::PengPengHu, 4},
        {"111m 444m 777m EEE 55m", R::HunPeng, 16},
        {"123m 456m 789m 111m 55m", R::QingYiSe, 16},
        {"111m 444m 777m 999m 55m", R::QingPeng, 32},
        {"111m 999m 111s 999p EE", R::HunYaoJiu, 32},
        {"CCC FFF 123m 456s PP", R::XiaoSanYuan, 32},
        {"EEE SSS WWW 123m NN", R::XiaoSiXi, 32},
        {"111m 999m 111s 999p 11p", R::QingYaoJiu, 64},
        {"CCC FFF PPP 123m 55p", R::DaSanYuan, 64},
        {"EEE SSS WWW NNN 55p", R::ZiYiSe, 64}, // the pair is not looked at
        {"55p", R::ShiBaLuoHan, 64, "1111m 4444m 7777s EEEE"},
        {"19m 19s 19p ESWN CFP P", R::ShiSanYao, 64},
        {"159m 159s 159p E CCCC", R::SiGuiHu, 64, "", "C"},
        {"1111m 33m 77s 99s EE NN", 0, 1},
        // Small classes add up over the decompositions; the first big one ends the search.
        {"111222333m 777s 55p", R::PengPengHu, 4},
        {"111222333m 789s 55p", R::PingHu, 2},
        {"111222333m 777m EE", R::HunPeng, 16},
        // A wild pair is its own face: here a dragon, so the hand is not of one suit.
        {"CC", R::HunPeng, 16, "111m 333m 555m 777m", "C"},
    });
}

TEST(Win, Variant3) {
    using R = game4::WinRight;
    // Seven pairs rise with the fours among them: 16 with none, then 32, 48 and 64. When two
    // rights meet, the higher multiplier counts: QiDui with PingHu is 16, neither 20 nor 64. A
    // wild tile does not complete a pair for QiDui here, so 5p C fails while CC passes.
    expectRights<game4::ServerLogic>({
        {"123s 444s 789s 234p 55p", R::JiHu, 2},
        {"123s 456s 789s 234p 55p", R::PingHu, 4},
        {"89s 1p 123s 456s 234p 55p", 0, 1},
        {"159s 258p ESWN CCCC", R::SiGuiHu, 8, "", "C"},
        {"111s 444s 777s EEE 55s", R::HunPeng, 16},
        {"111222333s 789s 55s", R::QingYiSe, 16},
        {"111s 444s 777s 999s 55s", R::QingPeng, 32},
        {"EEE SSS WWW 111s NN", R::XiaoSiXi, 48},
        {"EEE SSS CCC FFF 55p", R::ZiYiSe, 64},
        {"EEE SSS WWW NNN 55p", R::DaSiXi, 88},
        {"11s 44s 77s 99p EE NN CC", R::QiDui, 16, "", "C"},
        {"11s 44s 77s 99p EE NN 5p C", 0, 1, "", "C"},
        {"112233s 445566p 99p", R::QiDui | R::PingHu, 16},
        {"1111s 77s 99p EE NN PP", R::HaoQiDui, 32},
        {"1111s 7777s EE NN PP", R::ChaoHaoQi, 48},
        {"1111s 7777s EEEE NN", R::Chao2HaoQi, 64},
        {"19s 19p ESWN CFP P 4s 6p", R::ShiSanYao, 88}, // eleven orphans and any two tiles
    });
}

// Collects every split that the search reports; the list is empty if the hand does not form melds
// and a pair.
std::vector<tagAnalyseItem> decompositions(const FullHand& hand) {
    std::vector<tagAnalyseItem> items;
    AnalyseCard(hand, [&](const tagAnalyseItem& item) {
        items.push_back(item);
        // False asks the search to go on, so that later splits are heard too.
        return false;
    });
    return items;
}

TEST(Decomposition, ListsTheDeclaredMeldsFirstAndFillsGapsWithWildTiles) {
    const TileSet set;
    const auto declared = melds("789s 111p EEE");
    const auto items =
        decompositions({set, set.SwitchToCardIndex(tiles("4m 6m 9p CC")), declared, set.SwitchToCardIndex(tile("C"))});

    // There is just one way: one wild tile fills 4m 6m, the other pairs with 9p. Using both as the
    // pair would leave 4m 6m 9p, which is no meld.
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].eyeCard, tile("9p"));
    EXPECT_TRUE(items[0].magicEye);
    // A chow is named by its lowest tile, even one completed by a wild tile: 4m stands for 4m 5m
    // 6m.
    EXPECT_THAT(items[0].centerCard, ElementsAre(tile("7s"), tile("1p"), tile("E"), tile("4m")));
}

// Two separate ways to answer the same question must agree on 10000 random hands of 14 tiles.
TEST(Decomposition, AgreesWithTheQuickShapeTest) {
    std::mt19937 random(1); // NOLINT: a fixed seed is the point
    int wins = 0;
    for (int round = 0; round < 10000; ++round) {
        // Tiles from a narrow range make a win likely.
        FullHand hand{.tiles = {.firstSuit = round % 2}};
        const int kinds = hand.tiles.kindCount();
        const auto base = random();
        // Wild offsets run from 0 to 11 but the fill below uses 0 to 8, so with 9 to 11 the wild
        // tile keeps just the copies it starts with. The remainder wraps a range that runs past
        // the last kind.
        hand.magicIndex = static_cast<int>((base + random() % 12) % kinds);
        hand.counts[hand.magicIndex] = round % 5;
        // A kind that is already full is skipped and another one drawn. Nine kinds hold 36 tiles,
        // so there is always room to reach 14.
        while (GetCardCount(hand.counts) < 14)
            if (int& held = hand.counts[(base + random() % 9) % kinds]; held < kCopiesPerKind)
                ++held;

        const bool decomposes = !decompositions(hand).empty();
        ASSERT_EQ(formsMeldsAndPair(hand.tiles, hand.naturals(), hand.wildCount()), decomposes) << round;
        wins += decomposes ? 1 : 0;
    }
    // If nearly all hands won or lost, two tests that always gave the same answer would agree as
    // well; these bounds keep both outcomes common.
    EXPECT_GT(wins, 2000);
    EXPECT_LT(wins, 8000);
}

TEST(Claims, AreEstimatedFromTheHand) {
    constexpr int kLeft = ActionCode::ChiLeft;
    constexpr int kRight = ActionCode::ChiRight;
    // In 3467m the tile 5m can be low, middle or high in a chow; with 3m wild, 345m drops out
    // because a wild tile is not used to claim. 89m 23s shows that a chow does not run on from 9m
    // to 1s.
    const struct {
        std::string_view hand, card, wild;
        int claims;
    } cases[] = {
        {"55m 1s 9s", "5m", "", ActionCode::Peng},
        {"555m C", "5m", "C", ActionCode::PengOrGang},
        {"55m CC", "5m", "C", 0}, // nothing would be left to discard
        {"34m CC", "5m", "C", 0},
        {"3467m", "5m", "", ActionCode::AnyChi},
        {"3467m", "5m", "3m", kLeft | ActionCode::ChiCenter},
        {"89m 23s", "1s", "", kLeft},
        {"78m 12s", "9m", "", kRight},
        {"ES 12s", "W", "", 0},
    };
    for (const auto& c : cases) {
        const auto logic = withWild<game2::ServerLogic>(c.wild);
        const Counts hand = logic.SwitchToCardIndex(tiles(c.hand));
        const int card = tile(c.card);
        // The three estimates are joined into one mask, so a claim that should not be there fails
        // the row as much as a missing one.
        EXPECT_EQ(logic.EstimatePengCard(hand, card) | logic.EstimateGangCard(hand, card) |
                      logic.EstimateEatCard(hand, card),
                  c.claims)
            << c.hand;
    }
}

TEST(Kongs, AreConcealedFoursAndThePungOfTheTileJustDrawn) {
    const auto logic = withWild<game1::ServerLogic>("C");
    const Counts hand = logic.SwitchToCardIndex(tiles("5m 7777s CCCC 12p"));
    // The four wild tiles make no kong. The concealed four comes first, then the declared pung
    // that the drawn 5m extends.
    EXPECT_EQ(logic.AnalyseGangCard(hand, melds("555m"), tile("5m")), tiles("7s 5m"));
    // The 5m is still in hand, but the tile just drawn is 1p, so the pung cannot be extended now.
    EXPECT_EQ(logic.AnalyseGangCard(hand, melds("555m"), tile("1p")), tiles("7s"));
}

TEST(ReadyHand, ListsEachDiscardWithItsWaits) {
    const game1::ServerLogic logic;
    // Six pairs and two single tiles: throwing either one waits for the other, and the win would
    // be seven pairs, hence the multiplier of 2.
    const auto options = logic.GetTingDataEx(logic.SwitchToCardIndex(tiles("11m 44m 77s 99s EE NN 5p P")), {});
    ASSERT_EQ(options.size(), 2U);
    EXPECT_EQ(options[0].outCard, tile("5p"));
    EXPECT_EQ(options[0].huCard, tiles("P"));
    EXPECT_THAT(options[0].multiplier, ElementsAre(2));
    EXPECT_EQ(options[1].outCard, tile("P"));

    const auto nineGates = logic.GetTingDataEx(logic.SwitchToCardIndex(tiles("1112345678999m E")), {});
    // Without E, the hand 1112345678999m is completed by any tile of its suit. That discard is the
    // last option, as options follow the order of the tiles.
    EXPECT_EQ(nineGates.back().huCard, tiles("123456789m"));
}

TEST(ReadyHand, NeverSuggestsAWildDiscard) {
    const auto logic = withWild<game1::ServerLogic>("C");
    const Counts hand = logic.SwitchToCardIndex(tiles("CC"));
    // With four melds declared, the hand is a wild pair. It is ready, but each possible discard is
    // wild, so the list of suggestions stays empty.
    const auto declared = melds("111m 444m 777s EEE");
    EXPECT_TRUE(logic.AnalyseTingCard(hand, declared));
    EXPECT_THAT(logic.GetTingDataEx(hand, declared), IsEmpty());
}

} // namespace
} // namespace rules::testing
