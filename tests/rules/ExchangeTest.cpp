/*
 * Tests the exchange of three tiles that opens a hand of game 4. The suggestions are checked on
 * the rules engine alone, the rest on a table. There the order is srand, onGameStart, one
 * onUserH3zCard for each seat, and then the end record, which tells seat 0 what it received.
 */
#include "TestTable.h"
#include "variant3/rules/ExchangeTips.h"
#include "variant3/rules/ServerLogic.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace rules::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

constexpr CustomRule kExchangeRule{.magicMode = MagicMode::None, .huan3Zhang = true};

// Gives the third, first and second tile of the hand; receivedCards is later expected in this same
// order.
ExchangeCards lowestThree(TestTable& table, int seat) {
    const Cards hand = table->getHandCards(seat);
    return {hand[2], hand[0], hand[1]};
}

TEST(Exchange, SuggestsWhatTheHandCanSpare) {
    const struct {
        std::string_view hand, suggestion;
    } cases[] = {
        {"1s 5s E W C P NN", "E W P"},
        {"12s 5s 9s 1p EE", "9s 1p 5s"},
        {"12s 45s 8p EE", "8p 1s 2s"},
        {"555s CC", "555s"},
    };
    const auto logic = withWild<game4::ServerLogic>("C");
    // Order counts as well as choice: 8p is named before 1s and 2s. C is wild and is not
    // suggested, even from 555s CC.
    for (const auto& c : cases)
        EXPECT_THAT(game4::GetH3zTipCard(logic, logic.SwitchToCardIndex(tiles(c.hand))),
                    ElementsAreArray(tiles(c.suggestion)));

    // The robot's first tile varies, so fifty rounds are gathered in a set. 5s must not appear,
    // and the set sorts 1s before E.
    std::set<int> robotsFirst;
    for (int round = 0; round < 50; ++round)
        robotsFirst.insert(game4::GetH3zTipCardByRobot(logic, logic.SwitchToCardIndex(tiles("1s 5s E")))[0]);
    EXPECT_THAT(robotsFirst, ElementsAreArray(tiles("1s E")));
}

TEST(Exchange, PassesEachSeatsTilesInTheDirectionAnnounced) {
    std::set<int> directions;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        TestTable table(4, kExchangeRule);
        std::srand(seed);
        table->onGameStart();
        Cards expected = table->getHandCards(0);
        PerSeat<ExchangeCards> given;
        for (int seat = 0; seat < kSeatCount; ++seat) {
            given[seat] = lowestThree(table, seat);
            table->onUserH3zCard(seat, {given[seat]});
        }

        const auto end = table.last<CMD_S_Huan3ZhangEnd>();
        // The giver to seat 0 by direction: 1 means seat 3, 2 means seat 1 and 3 means seat 2.
        // Another value makes at() throw.
        const int giver = std::array{3, 1, 2}.at(end.exchangeDirection - 1);
        // lowestThree took the first three places of the hand, so overwriting them gives the hand
        // after the exchange.
        std::ranges::copy(given[giver], expected.begin());
        EXPECT_EQ(end.receivedCards, given[giver]);
        EXPECT_THAT(end.handCards, UnorderedElementsAreArray(expected));
        EXPECT_EQ(table.state().sendCard, end.handCards.back());
        directions.insert(end.exchangeDirection);
    }
    EXPECT_EQ(directions.size(), 3U);
}

TEST(Exchange, AllowsNothingElseMeanwhile) {
    TestTable table(4, kExchangeRule);
    std::srand(3);
    table->onGameStart();
    table->changeAllCard(0);
    EXPECT_TRUE(table.last<CMD_S_ChangeAllCard>().huan3TipCards);

    // A failed EXPECT does not stop the test, so value_or keeps this line from reading an empty
    // optional.
    const int single = table.last<CMD_S_ChangeAllCard>().huan3TipCards.value_or(ExchangeCards{})[0];
    table->onUserH3zCard(0, {lowestThree(table, 0)});
    // From here on the list must stay empty. Seat 0 has given its tiles, seat 4 does not exist,
    // and even changeAllCard, answered a moment ago, must now leave no record.
    table.records.clear();
    table->onUserH3zCard(0, {{single, single, single}});
    table->onUserH3zCard(0, {{single, 0x01, 0x7F}});
    table->onUserH3zCard(4, {lowestThree(table, 0)});
    table->onUserOutCard(0, {single});
    table->changeOneCard(0, single, table.state().wall.getCards().back());
    table->changeAllCard(0);
    EXPECT_THAT(table.records, IsEmpty());
}

} // namespace
} // namespace rules::testing
