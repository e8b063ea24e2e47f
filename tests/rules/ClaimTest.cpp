/*
 * Plays short hands at a prepared table and checks who may claim a tile, and what becomes of the
 * claim. A position fixes the hands, melds and coming draws; the tests then discard and answer for
 * the seats, and look at the offers, the recorded messages, the state and the result. The tests
 * follow a seat's own turn, the window that a discard opens for the others, and the robbing of a
 * kong. Several run the same position under different game ids, because the variants allow
 * different claims.
 */
#include "TestTable.h"
#include "variant1/rules/WinRight.h"

#include <gmock/gmock.h>

namespace rules::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using A = ActionCode;

/// A hand of four chows that waits for the 2s or the 5s.
constexpr std::string_view kWaiting = "34s 789s 123p 456p 88p";

TEST(Turn, IgnoresDiscardsThatBreakARule) {
    TestTable table(1, {.magicMode = MagicMode::RedDragon}, {.draws = "C"});
    // Drops the messages from the start of the hand, so that the check for silence sees only what
    // the discards cause.
    table.records.clear();
    // Seat 1 is not on turn, and the red dragon C is wild under this mode.
    table.discard(1, "1s");
    table.discard(0, "C");
    table.discard(0, "5m");
    // None of these codes is a tile: 0x0A is a tenth rank in a suit of nine and 0x38 an eighth in
    // a suit of seven. 0x111 cut to a byte would be 0x11, the 1s that is discarded below.
    for (const int card : {0, -1, 0x0A, 0x38, 0x111})
        table->onUserOutCard(0, {card});
    EXPECT_THAT(table.records, IsEmpty());

    // A proper discard still works and passes the turn to seat 1, so the refused ones did no harm.
    table.discard(0, "1s");
    EXPECT_EQ(table.last<CMD_S_SendCard>().currentSeat, 1);
}

TEST(Turn, EndsTheHandDrawnWhereTheWallEnds) {
    // The draw counts as the last with 15 tiles left in games 1 and 2, and with 1 left in game 4.
    // Games 1 and 2 still offer the kong of 1s, but taking it ends the hand without a winner, a
    // payment or a kong result.
    for (const auto& [gameId, lastDraw] : {std::pair(1, 15), {2, 15}, {4, 1}}) {
        TestTable table(gameId, {.hands = {"1111s 147p ESW FP 9p"}, .draws = "9s", .wallSize = lastDraw});
        EXPECT_EQ(table.offer(0), gameId == 4 ? 0 : A::Gang);
        table.answer(0, A::Gang, "1s");

        EXPECT_THAT(table.all<CMD_S_GangResult>(), IsEmpty());
        EXPECT_EQ(table.result().providerSeat, kNoSeat);
        EXPECT_EQ(table.result().gameScore, Scores{});
        EXPECT_EQ(table.result().anGangCards[0], tiles("1s"));
        EXPECT_EQ(table.result().nextBankerSeat, 1);
    }
}

TEST(Turn, ARequestThatTheHandDoesNotBackOnlyCostsTheOffer) {
    // The flag tells whether the kong of 1s is still on offer afterwards. Whichever it is, the
    // hand keeps its 14 tiles and no message goes out. The games differ: asking for a pung of 1s
    // leaves the offer standing in game 1 and ends it in game 2.
    const struct {
        int gameId, code;
        std::string_view card;
        bool keepsOffer;
    } cases[] = {{1, A::Hu, "", false},    {2, A::Hu, "", false},     {1, A::Gang, "9p", false},
                 {1, A::Pass, "", false},  {1, A::Gang, "", true},    {1, A::Gang, "C", true},
                 {1, A::Peng, "1s", true}, {2, A::Peng, "1s", false}, {2, A::Peng, "", true}};
    for (const auto& c : cases) {
        TestTable table(c.gameId, {.magicMode = MagicMode::RedDragon},
                        {.hands = {"1111s 147p ESW FP 9p"}, .draws = "9s"});
        table.records.clear();
        table.answer(0, c.code, c.card);
        EXPECT_EQ(table.offer(0), c.keepsOffer ? A::Gang : 0) << c.gameId << ' ' << c.code;
        EXPECT_EQ(table->getHandCards(0).size(), 14U);
        EXPECT_THAT(table.records, IsEmpty());
    }
}

TEST(Turn, PassingWithOnlyWildTilesWins) {
    // Beside its four melds the seat holds two red dragons, both wild. A wild tile may not be
    // discarded, so after a pass it would have nothing to put down.
    TestTable table(1, {.magicMode = MagicMode::RedDragon},
                    {.hands = {"C"}, .melds = {"111m 222m 555m 888m"}, .draws = "C"});
    table.answer(0, A::Pass);
    EXPECT_THAT(table.result().huKind, ElementsAre(A::Hu, 0, 0, 0));
}

TEST(Window, OffersWhatTheVariantKnows) {
    // Seats 1 and 3 both wait for the 5s and seat 2 holds a pair of it. Game 1 offers no win on
    // the discard, and only game 2 offers a chow. That goes to seat 1 alone, next after the
    // discarder, though seat 3 has the same 34s.
    const Position position{.hands = {"", kWaiting, "55s 147p ESW FP 9p 19s", kWaiting}, .draws = "5s"};
    for (const auto& [gameId, offers] : {std::pair(1, PerSeat<int>{0, 0, A::Peng, 0}),
                                         {2, {0, A::Hu | A::ChiRight, A::Peng, A::Hu}},
                                         {4, {0, A::Hu, A::Peng, A::Hu}}}) {
        TestTable table(gameId, position);
        table.discard(0, "5s");
        EXPECT_EQ((PerSeat<int>{table.offer(0), table.offer(1), table.offer(2), table.offer(3)}), offers);
        EXPECT_THAT(table.all<CMD_S_OperateNotify>(), IsEmpty());
    }
}

TEST(Window, APungOutranksAnEarlierChow) {
    TestTable table(
        2, {.hands = {"55s 147p ESW FP 9p 19s", "", "", "46s 147p ESW FP 9p 19m"}, .draws = "5s", .drawer = 2});
    table.discard(2, "5s");
    EXPECT_EQ(table.last<CMD_S_OperateNotify>().actionMask, A::Peng);

    // The chow is answered first but must wait, since seat 0 can still make a pung. The codes
    // after it were not offered to seat 0, so they neither settle the window nor use up its claim.
    table.answer(3, A::ChiCenter);
    for (const int wrong : {A::Gang, A::PengOrGang, -1})
        table.answer(0, wrong);
    EXPECT_THAT(table.all<CMD_S_OperateResult>(), IsEmpty());

    table.answer(0, A::Peng);
    EXPECT_EQ(table.state().seats[0].weaveItems, melds("555s", 2));
    // A claimed tile leaves the discarder's row and is then found only in the meld.
    EXPECT_THAT(table.state().seats[2].discards, IsEmpty());
    EXPECT_EQ(table.state().currentSeat, 0);
}

TEST(Window, AChowLeadsWithTheClaimedTileAndKeepsTheFirstRound) {
    TestTable table(2, {.hands = {"", "46s 147p ESW FP 9p 19m"}, .draws = "5s", .firstRound = true});
    table.discard(0, "5s");
    table.answer(1, A::ChiCenter);
    // The claimed 5s comes first, then the 4s and 6s from the hand. The fourth place is for a kong
    // and stays 0 here.
    EXPECT_THAT(table.state().seats[1].weaveItems.at(0).cards, ElementsAre(0x15, 0x14, 0x16, 0));
    EXPECT_EQ(table->getHandCards(1), tiles("19m 1479p ESW FP"));
    EXPECT_TRUE(table.state().seats[1].firstRound);
}

TEST(Window, APungEndsTheFirstRoundOfTheSeatsItPassesOver) {
    TestTable table(1, {.hands = {"", "", "55s 147p ESW FP 9p 19s"}, .draws = "5s", .firstRound = true});
    table.discard(0, "5s");
    table.answer(2, A::Peng);
    // The pung goes from seat 0 to seat 2 over seat 1. These three lose their first round, and
    // only seat 3, which play has not reached, keeps it.
    for (int seat = 0; seat < kSeatCount; ++seat)
        EXPECT_EQ(table.state().seats[seat].firstRound, seat == 3);
}

TEST(Window, TheNearestWinnerTakesADiscardUnlessSeveralMayWin) {
    // Counted from the discarder, seat 1, the order is 2, 3, 0. Seat 3 is thus nearer than seat 0,
    // so the early answer of seat 0 cannot end the hand. Once seat 3 answers, it wins alone, or
    // together with seat 0 if the option is on.
    for (const bool several : {false, true}) {
        TestTable table(2, {.yiPaoDuoXiang = several},
                        {.hands = {kWaiting, "", "", kWaiting}, .draws = "5s", .drawer = 1});
        table.discard(1, "5s");
        table.answer(0, A::Hu);
        table.answer(2, A::Pass);
        ASSERT_TRUE(table->isRunning());
        table.answer(3, A::Hu);
        EXPECT_THAT(table.result().huKind, ElementsAre(several ? A::Hu : 0, 0, 0, A::Hu));
    }
}

TEST(Window, ABasicHandNeedsTheOptionToWinOnADiscard) {
    for (const bool option : {false, true}) {
        // The pung of 9s among the chows makes this a basic hand. The waiting hand used elsewhere
        // is all chows and is offered the win in game 4 without the option.
        TestTable table(4, {.jiHuDianPao = option}, {.hands = {"", "", "34s 999s 123p 456p 88p"}, .draws = "5s"});
        table.discard(0, "5s");
        EXPECT_EQ(table.offer(2), option ? A::Hu : 0);
    }
}

TEST(Window, APassedWinIsNotOfferedAgainBeforeTheSeatsOwnTurn) {
    // Each seat in turn draws one of these tiles and discards it. Seat 2 passes on the 5s, so the
    // 2s, which would complete it as well, opens no window and play moves on to seat 2. Its own
    // discard lifts the ban, and the next 5s is offered again.
    TestTable table(4, {.hands = {"", "", kWaiting}, .draws = "5s 2s N 5s"});
    table.discard(0, "5s");
    table.answer(2, A::Pass);
    table.discard(1, "2s");
    ASSERT_EQ(table.state().currentSeat, 2);
    table.discard(2, "N");
    table.discard(3, "5s");
    EXPECT_EQ(table.offer(2), A::Hu);
}

// Seat 0 has a pung of 5s on the table and draws the fourth. Adding it makes a kong, and the other
// three seats all wait for that tile and may rob it.
const Position kRobbable{
    .hands = {"147p ESW FP 9p 1s", kWaiting, kWaiting, kWaiting}, .melds = {"555s"}, .draws = "5s"};

// A robbed kong has one winner, even where several may win on a discard. Once seat 1 passes, seat
// 2 is the nearest and wins without waiting for seat 3. In the second hand seat 3 answers first
// and still loses to seat 2. The seat that was robbed pays the whole 1200, and its kong is not
// paid.
TEST(Robbing, TheNearestSeatThatAnswersTakesTheKongInAnyOrder) {
    TestTable table(1, {.maiMaMode = MaiMaMode::None, .magicMode = MagicMode::None, .yiPaoDuoXiang = true}, kRobbable);
    table.answer(0, A::Gang, "5s");
    table.answer(2, A::Hu);
    table.answer(1, A::Pass);

    EXPECT_THAT(table.result().huRight, ElementsAre(0, 0, game1::WinRight::JiHu | game1::WinRight::QiangGangHu, 0));
    EXPECT_THAT(table.result().gameScore, ElementsAre(-1200, 0, 1200, 0));
    EXPECT_THAT(table.all<CMD_S_GangResult>(), IsEmpty());

    TestTable other(1, kRobbable);
    other.answer(0, A::Gang, "5s");
    other.answer(3, A::Hu);
    other.answer(2, A::Hu);
    other.answer(1, A::Pass);
    EXPECT_THAT(other.result().huKind, ElementsAre(0, 0, A::Hu, 0));
}

TEST(Robbing, AKongThatNobodyRobsIsPaidWithItsReplacement) {
    TestTable table(2, kRobbable);
    table.answer(0, A::Gang, "5s");
    for (const int seat : {1, 2, 3})
        table.answer(seat, A::Pass);
    // The kong is settled only after all three have passed: each pays 100, so seat 0 gets 300. The
    // replacement comes from the tail of the wall, unlike an ordinary draw.
    EXPECT_THAT(table.last<CMD_S_GangResult>().gangScore, ElementsAre(300, -100, -100, -100));
    EXPECT_TRUE(table.last<CMD_S_SendCard>().fromTail);
}

} // namespace
} // namespace rules::testing
