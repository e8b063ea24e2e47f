/*
 * Tests what steers a player's luck and what advises the player: the turned-up tile, the arranged
 * pairs, the good draws, the hints and the two props. A wall is drawn from its back, so the "top"
 * is the end of its vector and a tile put there is the next one drawn. Table tests start from a
 * seeded deal or a fixed Position and read the records; the others use Wall and the helpers
 * directly.
 */
#include "TestTable.h"
#include "variant1/rules/ServerLogic.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace rules::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Deal, TurnsUpTheTileBeforeTheWildOne) {
    // Each cycle repeats its first tile at the end, so the successor is one step on even after the
    // last: 9m gives 1m, N gives C and P gives E. find stops at the first match, so 1m gives 2m.
    const Cards ring = tiles("1234567891m 1234567891s 1234567891p ESWNCFPE");
    TestTable table(1, CustomRule{.magicMode = MagicMode::TurnedUp});
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::srand(seed);
        table->onGameStart();
        const auto start = table.last<CMD_S_GameStart>();
        EXPECT_EQ(start.magicCard, *(std::ranges::find(ring, start.magicIndicator) + 1));
        // 136 tiles less 53 dealt and the one turned up.
        EXPECT_EQ(start.leftCardCount, 82);
        table.records.clear();
    }
}

TEST(Help, GivesANewcomerTwoPairsFromTheDepthsOfTheWall) {
    // The top thirteen lie at 87 to 99. Matches for 9s, 3s and 3p lie deep enough, 64 being the
    // last such index here, but only two are fetched: 3p and 9s replace 1s and 2s, and the 3s at
    // 20 stays.
    Cards cards(100, tile("N"));
    std::ranges::copy(tiles("123456789s 1234p"), cards.end() - kHandSize);
    cards[10] = tile("9s");
    cards[20] = tile("3s");
    cards[64] = tile("3p");
    cards[65] = tile("4p"); // too near the top
    Wall wall(cards);
    wall.arrangeOpeningPairs();
    EXPECT_THAT(wall.top(kHandSize), ::testing::ElementsAreArray(tiles("3p 9s 3456789s 1234p")));
}

TEST(Help, DependsOnThePlayersFortune) {
    // Each of the first four rows has one cause for certain help: no games played, 50000 coins,
    // csl of 2, or a dispatchCount of 55. In the fifth, csw of 3 outweighs both few coins and a
    // late draw. The last row stays one short of every limit and leaves 31 percent.
    const struct {
        GameStat stat;
        std::int64_t coin;
        int dispatchCount;
        int percent;
    } cases[] = {
        {{.play = 0}, 90000, 1, 100},           {{.play = 9}, 50000, 1, 100},
        {{.play = 9, .csl = 2}, 90000, 1, 100}, {{.play = 9}, 90000, 55, 100},
        {{.play = 9, .csw = 3}, 1, 55, 0},      {{.play = 9, .csw = 2, .csl = 1}, 50001, 54, 31},
    };
    std::srand(1);
    for (const auto& c : cases) {
        int helped = 0;
        for (int draw = 0; draw < 10000; ++draw)
            helped += isCanDispatchGood(c.stat, c.coin, c.dispatchCount, {}) ? 1 : 0;
        // Of 10000 draws, a hundredth is the percentage. At 31 percent the standard deviation is
        // about 0.46, so 1.5 leaves over three of them.
        EXPECT_NEAR(helped / 100.0, c.percent, 1.5);
    }
}

TEST(Help, PicksOnEveryOtherCallAndNoTileTwice) {
    const game1::ServerLogic logic;
    const Counts hand = logic.SwitchToCardIndex(tiles("5m 9p"));
    Wall wall(tiles("555m ESWN"));
    GoodCardPicker picker;
    picker.choiceGoodCard(logic, hand, wall);
    EXPECT_EQ(wall.draw(), tile("5m"));

    // The picker keeps its state from the first wall. Call one rests and draws W; call two swaps
    // 9p with S at the top; call three rests and draws E; call four could pick only 5m, which it
    // has picked before, so S comes.
    wall = Wall(tiles("55m 9p ESW"));
    Cards drawn;
    for (int call = 0; call < 4; ++call) {
        picker.choiceGoodCard(logic, hand, wall);
        drawn.push_back(wall.draw());
    }
    EXPECT_EQ(drawn, tiles("W 9p E S"));
}

TEST(Hints, CountTheWallAndTheOtherHandsAsUnseen) {
    TestTable table(2, {.hands = {"34s 789s 123p 456p 88p", "55s 147p ESW FP 9p 19s"}, .draws = "E 5s"});
    const auto options = table.last<CMD_S_TING_DATA>().options;
    ASSERT_EQ(options.size(), 1U);
    EXPECT_EQ(options[0].huCard, tiles("25s"));
    // No 2s is left unseen. The three 5s are the two in seat 1's hand and the one next in the
    // wall.
    EXPECT_THAT(options[0].remain, ElementsAre(0, 3));
}

TEST(Hints, ListAnAddedKongBeforeConcealedOnesWhileTheOfferStands) {
    TestTable table(1, {.hands = {"1111m 147p ESW"}, .melds = {"555s"}, .draws = "5s"});
    Cards kongs;
    table->getGangList(kongs);
    // 5s extends the declared pung and 1m is held four times; the added kong comes first.
    EXPECT_EQ(kongs, tiles("5s 1m"));
    table.answer(0, ActionCode::Pass);
    table->getGangList(kongs);
    EXPECT_THAT(kongs, IsEmpty());
}

TEST(Props, ChangeOneTradesWithTheWall) {
    TestTable table(4, {.hands = {"34s 789s 123p 456p 88p"}, .draws = "E 5s"});
    table.records.clear();
    table->changeOneCard(0, tile("P"), tile("5s"));
    table->changeOneCard(0, 0x0A, tile("5s"));
    table->changeOneCard(0, tile("E"), tile("5m"));
    table->changeOneCard(1, tile("E"), tile("5s"));
    EXPECT_THAT(table.records, IsEmpty());

    // Unlike the four requests above, this one is answered, with success false.
    table->changeOneCard(0, tile("E"), tile("2s"));
    EXPECT_FALSE(table.last<CMD_S_ChangeOneCard>().success);

    // 5s completes 345s, so the win is offered at once, and E takes the place in the wall that 5s
    // had.
    table->changeOneCard(0, tile("E"), tile("5s"));
    EXPECT_EQ(table.last<CMD_S_ChangeOneCard>().actionMask, ActionCode::Hu);
    EXPECT_EQ(table.state().wall.getCards().back(), tile("E"));
    table.answer(0, ActionCode::Hu);
    EXPECT_EQ(table.result().huCard, tile("5s"));
}

TEST(Props, ChangeAllDealsAgainUntilTheFirstDiscard) {
    TestTable table(2);
    std::srand(22);
    table->onGameStart();
    const Cards dealt = table->getHandCards(0);
    table->changeAllCard(0);
    const auto record = table.last<CMD_S_ChangeAllCard>();
    EXPECT_NE(record.handCards, dealt);
    EXPECT_EQ(record.handCards.size(), dealt.size());
    EXPECT_THAT(record.handCards, ::testing::Contains(record.sendCard));

    // A claim window after the first discard is too late, although nobody has drawn.
    TestTable late(2, {.hands = {"55s 147p ESW FP 9p 19s"}, .draws = "5s", .drawer = 1, .dispatchCount = 0});
    late.discard(1, "5s");
    late->changeAllCard(0);
    EXPECT_THAT(late.all<CMD_S_ChangeAllCard>(), IsEmpty());
}

} // namespace
} // namespace rules::testing
