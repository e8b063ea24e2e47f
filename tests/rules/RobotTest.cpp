/*
 * Tests what robots choose and how long they wait. Discards and chows are asked of the choosing
 * functions directly, with hands in notation; kongs, wins and delays go through a table, where
 * robot() lets the robot act and returns the time it took. Since discards and delays vary at
 * random, those tests gather many results in a set and judge the set.
 */
#include "TestTable.h"
#include "rules/DiscardChoice.h"
#include "variant2/rules/GameBot.h"
#include "variant2/rules/ServerLogic.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace rules::testing {
namespace {

using A = ActionCode;

TEST(Robot, DiscardsWhatItCanBestSpare) {
    const struct {
        std::string_view hand, wild, choices;
    } cases[] = {
        {"1m 5s E P C NN", "C", "E P"}, {"1m 9s 12p 5m EE", "", "1m 9s"}, {"122m 5s", "", "1m"},
        {"12m 5s 7s 8p", "8p", "57s"},  {"12m 56s 99p", "", "12m 56s"},   {"55m 99m 11s", "", "9m"},
        {"1199m 5599s", "1m", "9s"},    {"55m 99m EE", "9m", "5m E"},     {"111m 555m EEE", "1m", "5m"},
    };
    std::srand(1);
    for (const auto& c : cases) {
        const auto logic = withWild<game2::ServerLogic>(c.wild);
        std::set<int> chosen;
        // Equally good discards are picked at random, so 200 rounds should show them all. The set
        // sorts by tile code, and the expected choices are written in that order.
        for (int round = 0; round < 200; ++round)
            chosen.insert(chooseDiscard(logic, logic.SwitchToCardIndex(tiles(c.hand))));
        EXPECT_EQ(Cards(chosen.begin(), chosen.end()), tiles(c.choices)) << c.hand;
    }
}

// The kind tells where the claimed tile goes: 3m is the low end of 345m, 3s the high end of 123s.
// With 45m the chow is welcome, but 345m is a finished run that it would break up.
TEST(Robot, ChowsOnlyWhereItBreaksNothingUp) {
    const struct {
        std::string_view hand, card;
        int kind;
        bool likes;
    } cases[] = {
        {"45m", "3m", A::ChiLeft, true},      {"345m", "3m", A::ChiLeft, false},  {"456m", "3m", A::ChiLeft, false},
        {"4445m", "3m", A::ChiLeft, false},   {"89m 1s", "7m", A::ChiLeft, true}, {"9m 12s", "3s", A::ChiRight, true},
        {"234m", "5m", A::ChiRight, false},   {"46m", "5m", A::ChiCenter, true},  {"456m", "5m", A::ChiCenter, false},
        {"4666m", "5m", A::ChiCenter, false},
    };
    const TileSet set;
    for (const auto& c : cases)
        EXPECT_EQ(game2::isCanChi(set.SwitchToCardIndex(tiles(c.hand)), set.SwitchToCardIndex(tile(c.card)), c.kind),
                  c.likes)
            << c.hand;
}

TEST(Robot, AddsToAPungBeforeItLaysDownAFour) {
    // The drawn 1m makes four in hand while 5s fits the declared 555s, so both kongs are open to
    // the robot.
    TestTable table(1, {.hands = {"111m 5s 147p ESW"}, .melds = {"555s"}, .draws = "1m"});
    table.robot();
    EXPECT_EQ(table.last<CMD_S_OperateResult>().gangKind, GangKind::Add);
}

TEST(Robot, OfVariant3LeavesEarlyWinsToThePlayer) {
    constexpr std::string_view kWaiting = "34s 789s 123p 456p 88p";
    const struct {
        // In game 4 a robot at seat 1 lets a win go at draw 10 and takes it at draw 11. Seat 0 and
        // game 2 have no such wait.
        int gameId, seat, draw;
        bool wins;
    } cases[] = {{4, 1, 10, false}, {4, 1, 11, true}, {4, 0, 5, true}, {2, 1, 5, true}};
    for (const auto& c : cases) {
        TestTable table(c.gameId,
                        {.hands = {kWaiting, kWaiting}, .draws = "5s", .drawer = c.seat, .dispatchCount = c.draw - 1});
        table.robot();
        EXPECT_EQ(!table->isRunning(), c.wins) << c.draw;
    }
}

TEST(Robot, WaitsForTheDealToBeShown) {
    TestTable table(1);
    std::srand(1);
    table->onGameStart();
    EXPECT_EQ(table.robot(), 7.5f);
    EXPECT_EQ(table.robot(), 1.0f);

    TestTable exchanging(4, CustomRule{.huan3Zhang = true});
    exchanging->onGameStart();
    EXPECT_NEAR(exchanging.robot(), 8.5f, 0.125f);
    // A single robot step has carried the table out of the exchange; the wait of 3 belongs to the
    // turn after it.
    EXPECT_EQ(exchanging.state().gamePhase, GamePhase::Play);
    EXPECT_EQ(exchanging.robot(), 3.0f);
}

TEST(Robot, KeepsItsDeadlineWhenThePlayerActsFirstAndStandsStillWhenStopped) {
    TestTable table(1, Position{});
    table->update(0);
    table->update(0.375f);
    table.discard(0, "N");
    table->setRobotStop(true);
    EXPECT_FALSE(table->update(100));
    // The 100 spent while stopped does not count. 0.375 before the discard, 0.5 and 0.125 make
    // exactly 1, the robot's delay; had the discard restarted the clock, the last update would
    // come too early. Eighths are exact in a float.
    table->setRobotStop(false);
    EXPECT_FALSE(table->update(0.5f));
    EXPECT_TRUE(table->update(0.125f));
    EXPECT_EQ(table.last<CMD_S_OutCard>().outSeat, 1);
}

TEST(Robot, SpreadsItsDelayOverTheConfiguredRange) {
    TestTable table(1, Position{});
    table->setRobotConfig({.outTimeMin = 2, .outTimeMax = 3, .actionTimeMin = 2, .actionTimeMax = 3});
    std::set<float> delays;
    for (int turn = 0; turn < 12; ++turn)
        delays.insert(table.robot());
    EXPECT_GE(*delays.begin(), 2.0f);
    EXPECT_LE(*delays.rbegin(), 3.0f);
    // More than two different delays show that values between the two limits occur.
    EXPECT_GT(delays.size(), 2U);
}

} // namespace
} // namespace rules::testing
