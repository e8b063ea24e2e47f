/*
 * Runs whole scripts through runScript and compares the text that comes out, so each command is
 * tested together with its parsing and its JSON. answersTo makes that round trip and also checks
 * the result flag, which is false once a line has failed. Where two runs must match, the script
 * sets a seed before start.
 */
#include "Console.h"
#include "Signature.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

namespace console {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

/// The answers to a script that has ';' for a new line.
std::string answersTo(std::string script, bool flawless = true) {
    std::ranges::replace(script, ';', '\n');
    std::istringstream in(script);
    std::ostringstream out;
    EXPECT_EQ(runScript(in, out), flawless) << script;
    return out.str();
}

TEST(Console, AnswersEachCommandWithALineOfJson) {
    // The remark and the blank lines answer nothing, and neither do table, robot and play while no
    // hand is running. The echo loses its double blank and the carriage return.
    EXPECT_EQ(
        answersTo("# a remark;;table 1;look;kongs;robot;play;echo  a \"b\"\r;judge 0x35 5 0x35 / 8:1 8:2 8:3 16:0x31"),
        R"({"record":"look","hands":[]}
{"record":"kongs","cards":[]}
{"record":"echo","text":"a \"b\""}
{"record":"judge","win":true,"rights":513}
)");
}

TEST(Console, ReportsALineThatItCannotReadAndGoesOn) {
    // Some of these depend on the table: huan3Zhang belongs to table 4 and is an error for table
    // 2.
    for (const std::string line :
         {"dance", "table 3", "table 1 magicMode", "table 1 speed=1", "seed", "seed 1x", "seed --1", "out 0",
          "out 0 1 2", "start now", "player luck=1", "judge 0 0x0A", "judge 0 1 1 / 8", "table 1 yiPaoDuoXiang=1",
          "table 2 huan3Zhang=1", "table 4 siGuiHuPai=2"}) {
        const std::string answers = answersTo("table 2;" + line + ";echo on", false);
        EXPECT_THAT(answers, StartsWith(R"({"error":"line 2: )")) << line;
        EXPECT_THAT(answers, EndsWith("\"on\"}\n"));
    }
    EXPECT_THAT(answersTo("start", false), HasSubstr("no table"));
}

TEST(Console, PrintsEachGamesOwnFields) {
    EXPECT_THAT(answersTo("table 1;seed 1;start;play"), HasSubstr(R"("noMagicDouble":false})"));
    EXPECT_THAT(answersTo("table 2;seed 1;start;play"), HasSubstr(R"("noMagicDouble":[)"));
    // The pattern lacks its first letter so that it catches both huan3 and Huan3.
    EXPECT_THAT(answersTo("table 2;start;change-all;play"), Not(HasSubstr("uan3")));
    EXPECT_THAT(answersTo("table 4;start"), HasSubstr(R"("huan3Zhang":false,"huan3TipCards":[)"));
}

TEST(Console, RequestsThatOnceBrokeAHandNowChangeNothing) {
    const struct {
        std::string before, request;
    } cases[] = {
        {"table 1;seed 1;start", "operate 0 0x40 0"},
        {"table 2;seed 1;start", "change-one 0x0A 0x01"},
        {"table 2;banker 3;seed 22;start;robot", "change-all"},
        {"table 2;seed 5;start;robot", "out -1 0x01"},
    };
    // Both runs play the same seeded hand, so equal output means that the request left neither a
    // record nor a trace in later play.
    for (const auto& c : cases)
        EXPECT_EQ(answersTo(c.before + ";" + c.request + ";play"), answersTo(c.before + ";play")) << c.request;
}

TEST(Console, AHandEndsWhereAChowWouldLeaveOnlyWildTiles) {
    EXPECT_THAT(answersTo("table 2;seed 7559;start;play"), HasSubstr("CMD_S_GameConclude"));
}

// This number changes only with the rules, the order of the random numbers or the form of a record.
TEST(Console, SignatureOfRobotHandsIsPinned) {
    EXPECT_EQ(playSignature(), 0x4ECD334FD473BF69U);
}

} // namespace
} // namespace console
