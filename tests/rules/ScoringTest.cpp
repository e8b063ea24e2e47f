/*
 * Tests what a win, a kong and the horses pay. Most cases put a Position on a table, answer for
 * the seats and read the score of each seat from the result; the payment of the horses is also
 * computed directly by maiMaCalc on a record made by hand. Each list of scores runs from seat 0 to
 * seat 3 and sums to zero, since what one seat wins the others pay.
 */
#include "TestTable.h"
#include "rules/Horses.h"

#include <gmock/gmock.h>

namespace rules::testing {
namespace {

using ::testing::ElementsAre;
using A = ActionCode;

// Horses are off, so the scores show the win alone.
constexpr CustomRule kRedWild{.maiMaMode = MaiMaMode::None, .magicMode = MagicMode::RedDragon};
// Both hands wait for 5s to complete 345s. kBasic has the pung 999s in place of 789s, so it is not
// all chows and earns half as much in game 2.
constexpr std::string_view kChows = "34s 789s 123p 456p 88p";
constexpr std::string_view kBasic = "34s 999s 123p 456p 88p";

TEST(Score, OfASelfDrawnWin) {
    const auto south = [](std::string_view hand, std::string_view declared = "") {
        return Position{.hands = {"", hand}, .melds = {"", declared}, .draws = "5s", .drawer = 1};
    };
    // Takes the position by value, so the change stays in the copy that it returns.
    const auto with = [](Position position, auto field, auto value) {
        position.*field = value;
        return position;
    };
    // In game 2 a doubling turns 200 into 400: all chows, the seat's own wind or a dragon. S
    // counts for seat 1 and E does not. The capped hand has three such pungs, which would make
    // 1600, but pays 800. In game 1 a win without a wild tile pays double where red is wild, and
    // the unknown mode 9 pays like no wild tile.
    const struct {
        std::string_view what;
        int gameId;
        CustomRule rule;
        Position position;
        // What each of the three losers pays; the winner gets three times as much.
        int share;
    } cases[] = {
        {"plain", 1, kPlainRule, south(kChows), 400},
        {"high stake", 1, {.cellMode = CellMode::High, .maiMaMode = 0, .magicMode = 3}, south(kChows), 4000},
        {"no wild tile used", 1, kRedWild, south(kChows), 800},
        {"wild tile used", 1, kRedWild, south("34s 789s 123p 456p 8p C"), 400},
        {"unknown wild mode", 1, {.maiMaMode = 0, .magicMode = 9}, south(kChows), 400},
        {"seven pairs", 1, kRedWild, south("5s 11s 99s 22p 77p EE NN"), 1600},
        {"basic, self-drawn", 2, kPlainRule, south(kBasic), 200},
        {"chows, self-drawn", 2, kPlainRule, south(kChows), 400},
        {"seat wind", 2, kPlainRule, south("34s SSS 123p 456p 88p"), 400},
        {"another wind", 2, kPlainRule, south("34s EEE 123p 456p 88p"), 200},
        {"declared dragon", 2, kPlainRule, south("34s 123p 456p 88p", "FFF"), 400},
        {"capped", 2, kPlainRule, south("34s SSS PPP 88p", "FFF"), 800},
        {"last tile", 2, kPlainRule, with(south(kBasic), &Position::wallSize, 15), 800},
        {"one suit", 2, kPlainRule, south("34s 111s 678s 999s 22s"), 1600},
        {"earthly", 2, kPlainRule, with(south(kBasic), &Position::firstRound, true), 6400},
        {"chows", 4, kRedWild, south(kChows), 800},
        {"last tile", 4, kPlainRule, with(south(kBasic), &Position::wallSize, 1), 200},
        {"earthly", 4, kPlainRule, with(south(kBasic), &Position::firstRound, true), 6400},
    };
    for (const auto& c : cases) {
        TestTable table(c.gameId, c.rule, c.position);
        table.answer(1, A::Hu);
        EXPECT_THAT(table.result().gameScore, ElementsAre(-c.share, 3 * c.share, -c.share, -c.share)) << c.what;
        // The winning tile is kept out of the hand shown. Thirteen tiles, or ten beside a declared
        // meld, leave one over when divided by three; with the winning tile it would be two.
        EXPECT_EQ(table.result().handCards[1].size() % 3, 1U);
        EXPECT_EQ(table.result().nextBankerSeat, 1);
    }
}

TEST(Score, ABankerWhoWinsOnTheDealIsHeavenlyAndStays) {
    // The banker wins with the tile drawn at dispatchCount 0, before any discard, and gets 6400
    // from each seat.
    TestTable table(2, {.hands = {kBasic}, .draws = "5s", .dispatchCount = 0});
    table.answer(0, A::Hu);
    EXPECT_THAT(table.result().gameScore, ElementsAre(19200, -6400, -6400, -6400));
    EXPECT_EQ(table.result().nextBankerSeat, 0);
}

TEST(Score, ADiscarderPaysEachWinnerAndThreeWinnersGetTheLimit) {
    CustomRule rule = kPlainRule;
    rule.yiPaoDuoXiang = true;
    // The third answer decides. On a pass seat 0 pays 200 to each of two winners; a third winner
    // raises every share to 800, so seat 0 pays 2400.
    for (const auto& [lastAnswer, scores] :
         {std::pair(A::Pass, Scores{-400, 200, 200, 0}), {A::Hu, {-2400, 800, 800, 800}}}) {
        TestTable table(2, rule, {.hands = {"", kChows, kChows, kChows}, .draws = "5s"});
        table.discard(0, "5s");
        table.answer(1, A::Hu);
        table.answer(2, A::Hu);
        table.answer(3, lastAnswer);
        EXPECT_EQ(table.result().gameScore, scores);
    }
}

TEST(Score, OfAnExposedKongAndAWinOnItsReplacement) {
    // The discarder alone pays for the kong. For the win on the replacement tile each loser pays
    // in games 1 and 2, but in game 4 seat 0, which fed the kong, pays all three shares of 200.
    for (const auto& [gameId, scores] :
         {std::pair(1, Scores{-400, -400, 1200, -400}), {2, {-800, -800, 2400, -800}}, {4, {-600, 0, 600, 0}}}) {
        TestTable table(gameId, {.hands = {"", "", kBasic}, .draws = "9s 5s"});
        table.discard(0, "9s");
        table.answer(2, A::Gang);
        EXPECT_THAT(table.last<CMD_S_GangResult>().gangScore, ElementsAre(-300, 0, 300, 0));
        table.answer(2, A::Hu);
        EXPECT_EQ(table.result().gameScore, scores);
    }
}

TEST(Score, OfAConcealedKongAndAWinOnItsReplacement) {
    TestTable table(4, {.hands = {kBasic}, .draws = "9s 5s"});
    table.answer(0, A::Gang, "9s");
    // Nobody fed this kong, so all three others pay, both for it and for the win that follows.
    EXPECT_THAT(table.last<CMD_S_GangResult>().gangScore, ElementsAre(600, -200, -200, -200));
    table.answer(0, A::Hu);
    EXPECT_THAT(table.result().gameScore, ElementsAre(600, -200, -200, -200));
}

TEST(Horses, CountRoundTheTableFromTheBanker) {
    // The row number is the count of turns from the banker: 1, 5, 9 and E point at the banker, 2,
    // 6, S and C at the next seat, and so on.
    const PerSeat<std::string_view> pointing{"159m 159p E", "26s S C", "37m W F", "48p N P"};
    for (int turns = 0; turns < kSeatCount; ++turns)
        for (const int card : tiles(pointing[turns]))
            EXPECT_EQ(horseSeat(card, 3), nextSeat(3, turns)) << card;
}

TEST(Horses, ArePaid) {
    // In the first row 3m and W point at the winner, seat 2, and two hits double the win. In the
    // third, seat 0 backs the winner and takes 400 from each of seats 1 and 3, but pays 400 for
    // the horse that seat 2 has on itself, which leaves it 400.
    const struct {
        int mode;
        Scores huScore;
        std::string_view cards;
        Scores maiMaScore;
    } cases[] = {
        {MaiMaMode::Four, {-400, -400, 1200, -400}, "3m 1m W 2m", {-800, -800, 2400, -800}},
        // Seat 0 backs the winner and seat 1 a loser; the second tile of each seat does not count.
        {MaiMaMode::OnePerSeat, {0, 0, 400, -400}, "33m 43m 13m 23m", {400, -400, 400, -400}},
        {MaiMaMode::OnePerSeat, {-400, -400, 1200, -400}, "31m 41m 31m 21m", {400, -1200, 2000, -1200}},
        {MaiMaMode::TwoPerSeat, {-600, 200, 400, 0}, "44m 44m 44m 14m", {0, 200, 400, -600}},
        // 1000 cannot be shared by three winners, which voids every horse.
        {MaiMaMode::OnePerSeat, {-1000, 200, 400, 400}, "22m 22m 22m 11m", {}},
    };
    for (const auto& c : cases) {
        CMD_S_GameConclude record{.huScore = c.huScore};
        maiMaCalc(record, orderHorses(c.mode, false), tiles(c.cards), 0);
        EXPECT_EQ(record.maiMaScore, c.maiMaScore) << c.cards;
    }
}

TEST(Horses, ComeFromTheWallOnlyWhereTheVariantAllows) {
    const CustomRule rule{.magicMode = MagicMode::RedDragon, .maiMaPaiMode = MaiMaPaiMode::Wall};
    const auto horsesOf = [&](int gameId, std::string_view hand) {
        TestTable table(gameId, rule, {.hands = {hand}, .draws = "5s 123456p"});
        table.answer(0, A::Hu);
        return table.result().maiMaCards;
    };
    // The horses are the tiles due to be drawn next, in the order of the wall's vector, so 1p, the
    // first of them, stands last. Game 4 does not take them from the wall even though the rule
    // asks for it.
    EXPECT_EQ(horsesOf(1, kChows), tiles("654321p"));
    EXPECT_EQ(horsesOf(2, "34s 789s 123p 456p 8p C"), tiles("4321p"));
    EXPECT_NE(horsesOf(4, kChows), tiles("654321p"));
}

// A seed replays a run of hands only while each win takes the same random numbers.
TEST(Horses, TheirSourceAndNotTheirNumberDecidesWhetherASetIsShuffled) {
    // Returns the random number that follows the win, which is the same only if the win used up
    // equally many. The seed is set after the table is built, so that the setup does not count.
    const auto randomAfterWin = [](int mode, int source) {
        TestTable table(1, {.maiMaMode = mode, .maiMaPaiMode = source}, {.hands = {kChows}, .draws = "5s"});
        std::srand(1);
        table.answer(0, A::Hu);
        return std::rand();
    };
    const int afterShuffle = randomAfterWin(MaiMaMode::Four, MaiMaPaiMode::FreshSet);
    // Even with no horses to turn over, the fresh set is shuffled.
    EXPECT_EQ(randomAfterWin(MaiMaMode::None, MaiMaPaiMode::FreshSet), afterShuffle);
    EXPECT_NE(randomAfterWin(MaiMaMode::Four, MaiMaPaiMode::Wall), afterShuffle);
}

} // namespace
} // namespace rules::testing
