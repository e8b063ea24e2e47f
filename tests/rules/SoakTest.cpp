// Robot hands mixed with random requests, most of them wrong, under random options.
#include "TestTable.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <numeric>
#include <random>

namespace rules::testing {
namespace {

// Ids 1, 2 and 4 each play this many hands, every one on a new table with its own options.
constexpr int kHands = 400;
// A hand still running after this many steps fails the test, so one that can never end shows up as
// a failure and not as a hang.
constexpr int kMaxSteps = 5000;

// The parameter is the id of the game, and it also seeds the generator below, so each game meets
// the same sequence of choices on every run.
class Soak : public ::testing::TestWithParam<int> {
protected:
    // Both ends are included: between(-1, 4) takes a remainder of 0 to 5 and shifts it to -1 to 4.
    // The range must not be empty, or the divisor could be zero.
    int between(int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); }
    bool flip() { return between(0, 1) == 1; }

    CustomRule randomRule() {
        return {.cellMode = between(1, 2),
                .maiMaMode = between(0, 8),
                .magicMode = between(0, 4),
                .maiMaPaiMode = between(1, 2),
                .jiHuDianPao = flip(),
                .siGuiHuPai = flip(),
                .yiPaoDuoXiang = flip(),
                .huan3Zhang = flip()};
    }

    // Sends one request whose seat, tile and code may each be wrong. The server has to refuse bad
    // ones by itself, since nothing is filtered here.
    void randomRequest(TestTable& table) {
        // Codes listed twice are drawn twice as often, 2 times in 12.
        constexpr std::array kCodes{0, 0, 0x01, 0x02, 0x04, 0x08, 0x10, 0x10, 0x18, 0x20, 0x40, -1};
        const int seat = flip() ? table.state().currentSeat : between(-1, 4);
        // A number that is no seat has no hand, so seat 0 lends its tiles; the tile picker needs a
        // hand that is not empty.
        const Cards hand = table->getHandCards(isSeat(seat) ? seat : 0);
        // One tile in five is any number from -1 to 0x41, valid or not; the others come from the
        // hand, so that some requests can succeed.
        const auto card = [&] { return between(0, 4) == 0 ? between(-1, 0x41) : hand[random() % hand.size()]; };

        switch (between(0, 6)) {
        case 0: table->onUserOutCard(seat, {card()}); break;
        case 1: table->onUserH3zCard(seat, {{card(), card(), card()}}); break;
        case 2: table->changeAllCard(seat); break;
        case 3: {
            // Drawn in a statement of its own because the order in which function arguments are
            // evaluated is not fixed, and a replay needs the same order of draws.
            const int given = card();
            table->changeOneCard(seat, given, card());
            break;
        }
        // Takes 4, 5 and 6, so three requests in seven answer a claim.
        default: table->onUserOperateCard(seat, {kCodes[random() % kCodes.size()], card()});
        }
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

/// Whether each kind is there four times, and every seat holds as many tiles as it should.
bool tilesAddUp(TestTable& table) {
    const TableState& state = table.state();
    const TileSet& set = table->getLogic();
    Counts seen = set.SwitchToCardIndex(state.wall.getCards());
    const auto see = [&](int card) {
        // An empty slot is skipped, as it has no index to count under.
        if (card != kNoCard)
            ++seen.at(set.SwitchToCardIndex(card));
    };

    // The indicator lies outside the wall and the hands, so it has to be added separately.
    see(state.magicIndicator);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const SeatState& own = state.seats[seat];
        // A hand is kept as counts per kind and is added entry by entry, while discards and melds
        // are lists of tiles.
        std::ranges::transform(seen, own.hand, seen.begin(), std::plus());
        std::ranges::for_each(own.discards, see);
        for (const tagWeaveItem& weave : own.weaveItems)
            std::ranges::for_each(weave.cards, see);
        // A seat that wins on a tile it provided itself has it in neither hand nor discards, so
        // the tally would be one short without this.
        if (own.huRight != 0 && seat == state.providerSeat)
            see(state.offerCard);

        // A meld takes three tiles off the hand, a kong too, and the seat to move holds one more:
        // with two melds it has kHandSize - 5. The size is compared only while the hand runs.
        const int expected = kHandSize - 3 * static_cast<int>(own.weaveItems.size()) + (seat == state.currentSeat);
        if (std::ranges::min(own.hand) < 0 || (table->isRunning() && GetCardCount(own.hand) != expected))
            return false;
    }
    // A lost tile leaves a kind at three and a doubled one leaves it at five; either way fewer
    // than kindCount() entries equal four.
    return std::ranges::count(seen, kCopiesPerKind) == set.kindCount();
}

// What another seat draws, and what it may do with it, must not reach the local player's records.
void check(const CMD_S_SendCard& record) {
    EXPECT_TRUE(record.currentSeat == kPlayerSeat || (record.card == kNoCard && record.actionMask == 0));
}
void check(const CMD_S_GameStart& record) {
    EXPECT_TRUE(record.bankerSeat == kPlayerSeat || (record.sendCard == kNoCard && record.actionMask == 0));
}
void check(const CMD_S_OperateResult& record) {
    EXPECT_TRUE(record.operateSeat == kPlayerSeat || record.actionMask == 0);
}
void check(const CMD_S_Huan3Zhang& record) {
    EXPECT_TRUE(record.seat == kPlayerSeat || record.cards == ExchangeCards{});
}
void check(const CMD_S_GangResult& record) {
    EXPECT_EQ(std::reduce(record.gangScore.begin(), record.gangScore.end()), 0);
}
// Coins only change hands, so each of the three score lists sums to zero by itself.
void check(const CMD_S_GameConclude& record) {
    for (const Scores& scores : {record.gameScore, record.huScore, record.maiMaScore})
        EXPECT_EQ(std::reduce(scores.begin(), scores.end()), 0);
    // A positive win score and the mark of a win must come together, seat by seat.
    for (int seat = 0; seat < kSeatCount; ++seat)
        EXPECT_EQ(record.huScore[seat] > 0, record.huKind[seat] == ActionCode::Hu);
    // With no winner there is no provider, and the other way round.
    EXPECT_EQ(record.providerSeat == kNoSeat, record.huKind == PerSeat<int>{});
}
// Takes the kinds of record that have no rule; the exact overloads above win over this template.
void check(const auto& /*record*/) {}

TEST_P(Soak, LosesNoTileAndNoCoinAndEveryHandEnds) {
    for (int hand = 1; hand <= kHands; ++hand) {
        SCOPED_TRACE(hand);
        TestTable table(GetParam(), randomRule());
        table.player.statOf(GetParam()) = {.play = between(0, 4), .csw = between(0, 3)};
        table->setBanker(between(-1, 4));
        std::srand(hand);
        table->onGameStart();

        // Hands cycle through 35, 70 and 0 percent random requests. The share stays below 100, so
        // the robot can always move the hand on.
        const int percentRandom = hand % 3 * 35;
        for (int step = 0; table->isRunning(); ++step) {
            ASSERT_LT(step, kMaxSteps);
            if (between(0, 99) < percentRandom)
                randomRequest(table);
            else
                table.robot(10);
            // Checked after each step, so a failure names the step that broke the count.
            ASSERT_TRUE(tilesAddUp(table)) << "after step " << step;
        }
        for (const auto& record : table.records)
            std::visit([](const auto& fields) { check(fields); }, record);

        // Once the hand is over, requests must do nothing. The records are emptied first, so a
        // single new one gives an accepted request away.
        table.records.clear();
        for (int step = 0; step < 10; ++step)
            randomRequest(table);
        ASSERT_TRUE(table.records.empty() && tilesAddUp(table));
    }
}

INSTANTIATE_TEST_SUITE_P(Games, Soak, ::testing::Values(1, 2, 4), ::testing::PrintToStringParamName());

} // namespace
} // namespace rules::testing
