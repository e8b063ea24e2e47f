/*
 * Drives the game with text scripts and reads back the JSON that they print. A script goes through
 * a string stream into a driver, and its output is parsed so that single figures can be checked.
 * The tests cover what a script can touch and report, how a faulty line is reported, and whether
 * equal seeds give equal runs.
 */
#include "playtest/Driver.h"
#include "playtest/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <sstream>

namespace playtest {
namespace {

using testing::HasSubstr;

std::string run(Driver& driver, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    runScript(driver, in, out);
    return out.str();
}

// A parse error is recorded with the offending text but does not stop the test, so the document is
// returned either way.
rapidjson::Document parse(const std::string& json) {
    rapidjson::Document document;
    EXPECT_FALSE(document.Parse(json.c_str()).HasParseError()) << json;
    return document;
}

TEST(PlaytestTest, AScriptTouchesTypesAndReports) {
    Driver driver({});
    // The comment, the blank line and the input commands must print nothing, because the output
    // has to parse as a single JSON document.
    const auto stats = parse(run(driver, "# feedback\n\ntap 950 530\nwait 1\ntap 500 350\ntype 好 game\nstats\n"));
    // rapidjson allows indexing by name only for members that exist, so their presence is asserted
    // before the lookups below.
    for (const char* field :
         {"gameId", "dialogs", "handsFinished", "coins", "nodes", "missingAssets", "soundsPlayed", "viewMismatches"})
        ASSERT_TRUE(stats.HasMember(field)) << field;
    EXPECT_EQ(stats["gameId"].GetInt(), 0) << "the lobby";
    EXPECT_STREQ(stats["dialogs"][0].GetString(), "FeedbackLayer");
    EXPECT_EQ(stats["handsFinished"].GetInt(), 0);
    EXPECT_EQ(stats["coins"].Size(), 4U);
    EXPECT_EQ(stats["coins"][3].GetInt(), 50000);
    EXPECT_EQ(stats["nodes"].GetInt(), engine::Node::aliveCount());
    EXPECT_TRUE(stats["missingAssets"].IsArray() && stats["missingAssets"].Empty());
    EXPECT_EQ(stats["soundsPlayed"].GetInt(), 1);
    EXPECT_EQ(stats["viewMismatches"].GetInt(), 0);
    EXPECT_THAT(shownTexts(), testing::Contains("好 game"));
    EXPECT_EQ(liveButtons().size(), 2) << "the lobby's are behind the dialog";

    const auto bench = parse(run(driver, "bench 0.1"));
    // A tenth of a second makes 6 frames, so the bench steps at 60 frames a second.
    EXPECT_EQ(bench["frames"].GetInt(), 6);
    for (const char* series : {"logicMs", "frameMs", "drawCalls", "merges", "allocations"}) {
        ASSERT_TRUE(bench.HasMember(series) && bench[series].IsObject()) << series;
        for (const char* figure : {"median", "p99", "max"})
            EXPECT_TRUE(bench[series].HasMember(figure)) << series << "." << figure;
    }
    EXPECT_GT(bench["drawCalls"]["median"].GetDouble(), 0);
    EXPECT_GT(bench["allocations"]["max"].GetDouble(), 0) << "the first frame rasterises the labels";
    // A median of 0 beside a maximum above 0 means that allocation is confined to a minority of
    // the frames.
    EXPECT_EQ(bench["allocations"]["median"].GetDouble(), 0);
}

TEST(PlaytestTest, AFaultyLineIsNamed) {
    Driver driver({});
    for (const std::string line : {"jump", "tap 1", "tap 1 2 3", "wait soon", "type", "shot /no/such/place.png"})
        EXPECT_THAT([&] { run(driver, "wait 0\n" + line); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("line 2, \"" + line)));
}

TEST(PlaytestTest, OneScriptWithOneSeedGivesOneResult) {
    // Each call builds its own driver and lets it go before the next call, so the second run
    // starts anew from the same seeds.
    const auto play = [] {
        Driver driver({.width = 320, .height = 180, .seed = 5});
        driver.monkey(60, 9);
        return std::pair(driver.stats().toJson(), driver.shot().rgba);
    };
    const auto [stats, picture] = play();
    const auto [statsAgain, pictureAgain] = play();
    // Two runs in which nothing happened would be equal as well, so the run must have played a
    // fair number of sounds.
    EXPECT_GT(parse(stats)["soundsPlayed"].GetInt(), 10);
    EXPECT_EQ(stats, statsAgain);
    EXPECT_TRUE(picture == pictureAgain);
}

} // namespace
} // namespace playtest
