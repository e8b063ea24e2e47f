/*
 * Checks that a profile survives saving, loading, odd input and a killed process, and tests the
 * language table and the level steps beside it. The profile tests fill a profile, save or damage
 * it, and mostly compare by serialized text, which covers many fields at once. A scratch directory
 * holds the files, and the fixed random seed makes each run meet the same damage.
 */
#include "app/Language.h"
#include "app/Levels.h"
#include "app/ProfileFile.h"
#include "engine/platform/Files.h"
#include "support/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <random>
#include <thread>

namespace {

class ProfileTest : public testing::Test {
protected:
    /// A profile in which no two numbers are the same.
    static Profile veteran() {
        // The props get 11 to 14, the first player 5000000015 coins and 16 exp, and his first
        // counters 17 to 24. Two fields swapped in saving or loading would show, and so would
        // coins narrowed to 32 bits.
        Profile profile{.mahByOneTouch = true, .robotSpeed = 3};
        int next = 10;
        for (PropItem& prop : profile.props)
            prop.cnt = ++next;
        for (PlayerData& player : profile.players) {
            player.coin = 5'000'000'000 + ++next;
            player.exp = ++next;
            for (GameStat& stat : player.stat)
                for (int* field :
                     {&stat.play, &stat.win, &stat.lose, &stat.ping, &stat.csw, &stat.csl, &stat.msw, &stat.msl})
                    *field = ++next;
        }
        return profile;
    }

    static Profile loaded() {
        Profile profile;
        loadProfile(profile);
        return profile;
    }

    static Profile parsed(const std::string& json) {
        Profile profile;
        EXPECT_TRUE(parseProfile(json, profile)) << json.substr(0, 80);
        return profile;
    }

    /// `json` with bytes flipped, cut short, or with a value of another type in the place of one.
    std::string damaged(std::string json) {
        // The numbers include the limits of signed and unsigned 64 bits, and an exponent too small
        // for a double.
        static const std::string kValues[] = {"null",
                                              "true",
                                              "\"text\"",
                                              "[]",
                                              "{}",
                                              "[[1],{}]",
                                              "-1",
                                              "0.5",
                                              "1e308",
                                              "1e-999",
                                              "9223372036854775807",
                                              "-9223372036854775808",
                                              "18446744073709551615"};
        // `json` must not be empty, as its size is the divisor here.
        const std::size_t at = random() % json.size();
        switch (random() % 3) {
        case 0: json.resize(at); break;
        case 1:
            for (int flips = 1 + random() % 4; flips > 0; --flips)
                json[random() % json.size()] ^= static_cast<char>(1 << random() % 8);
            break;
        // For example, `"exp":16` becomes `"exp":null,"was":16`, which is still well formed. If no
        // key ends after `at`, the text comes back unchanged.
        default:
            // The old value moves to a key that nobody reads.
            if (const auto colon = json.find("\":", at); colon != std::string::npos)
                json.insert(colon + 2, kValues[random() % std::size(kValues)] + ",\"was\":");
        }
        return json;
    }

    ScratchDirectory scratch;
    engine::Files files{TESSMARK_ASSET_DIR, scratch.path};
    const std::string path = files.getWritablePath("gamebg.jpg");
    std::mt19937 random{1};
};

TEST_F(ProfileTest, IsSavedScrambledInItsFixedFormatAndComesBackWhole) {
    saveProfile(veteran());
    const std::string json = files.read(path).value_or("");
    // `read` answers plain JSON, while the file on disk is four bytes longer than that.
    EXPECT_EQ(std::filesystem::file_size(path), json.size() + 4) << "no envelope";
    EXPECT_THAT(json,
                testing::StartsWith(
                    R"({"mahTouch":1,"robotSpeed":3,"prop":[{"type":0,"cnt":11},{"type":1,"cnt":12},)"
                    R"({"type":2,"cnt":13},{"type":3,"cnt":14}],"player":[{"coin":5000000015,"exp":16,"stat":)"
                    R"([{"play":17,"win":18,"lose":19,"ping":20,"csw":21,"csl":22,"msw":23,"msl":24},{"play":25,)"));
    EXPECT_EQ(serializeProfile(loaded()), json);
}

TEST_F(ProfileTest, WhatIsMissingOrOfAnotherTypeReadsAsZero) {
    // Props are matched by type, not by place: the first entry sets type 2 to 7. Types 9 and -1
    // fit none, `many` is no number, and the fifth entry lies past the four props, so its 9 is not
    // read.
    const Profile profile = parsed(R"({"mahTouch": 2,
        "prop": [{"type": 2, "cnt": 7}, {"type": 9, "cnt": 8}, {"type": 1, "cnt": "many"}, {"type": -1}, {"type": 3, "cnt": 9}],
        "player": [{"exp": 99999999999, "stat": [{"win": 4}, 5]}, "nobody", {"coin": 12, "stat": {}}]})");
    EXPECT_FALSE(profile.mahByOneTouch);
    EXPECT_EQ(profile.robotSpeed, 0);
    for (const PropItem& prop : profile.props)
        EXPECT_EQ(prop.cnt, prop.type == PropType::LookOtherCard ? 7 : 0);
    const auto coins = [](std::int64_t coin) { return testing::Field(&PlayerData::coin, coin); };
    // An entry without coins, or one that is no object, reads as 0. The fourth player has no entry
    // in the list and comes out with 50000.
    EXPECT_THAT(profile.players, testing::ElementsAre(coins(0), coins(0), coins(12), coins(50000)));
    // Too large for an int, so it stops at the limit instead of wrapping.
    EXPECT_EQ(profile.players[0].exp, INT_MAX);
    EXPECT_EQ(profile.players[0].stat[0], GameStat{.win = 4});

    // A parser that called itself for each bracket could run out of stack at this depth.
    constexpr std::size_t kDepth = 300000;
    EXPECT_EQ(
        parsed(R"({"robotSpeed":2,"player":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + '}').robotSpeed,
        2);
}

TEST_F(ProfileTest, AnUnusableFileIsKeptAsideFromTheNextSave) {
    const std::string fresh = serializeProfile({});
    EXPECT_EQ(serializeProfile(loaded()), fresh);
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path)) << "loading wrote something";

    // Valid JSON without a profile in it, an array, and a profile cut at 500 characters all count
    // as unusable.
    for (const std::string& content :
         {std::string{"{}"}, std::string{"[1,2,3,4,5,6]"}, serializeProfile(veteran()).substr(0, 500)}) {
        files.write(path, content);
        EXPECT_EQ(serializeProfile(loaded()), fresh);
        // This save replaces the only copy of the old content, which must therefore end up under
        // `.damaged`.
        saveProfile({});
        EXPECT_EQ(files.read(path + ".damaged"), content);
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(ProfileTest, SurvivesAKillAtAnyMomentOfAStreamOfSaves) {
    using Counter = std::atomic<std::int64_t>;
    const auto unmap = [](Counter* counter) { munmap(counter, sizeof(Counter)); };
    // Shared memory lets the child report to the parent; after the fork, each has its own copy of
    // the profile.
    const std::unique_ptr<Counter, decltype(unmap)> lastSaved{static_cast<Counter*>(
        mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))};

    Profile profile = veteran();
    saveProfile(profile);
    for (int round = 0; round < 60; ++round) {
        std::int64_t& coin = profile.players[3].coin;
        *lastSaved = coin;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {
                ++coin;
                saveProfile(profile);
                *lastSaved = coin;
            }
        }
        // The parent's `coin` stays put, as the child raises its own copy. Once this loop ends, at
        // least one save of the round has finished.
        while (*lastSaved == coin)
            std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::microseconds{random() % 3000});
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or a save could still be running.
        waitpid(child, nullptr, 0);

        const Profile survivor = loaded();
        coin = survivor.players[3].coin;
        // The child may die after a save but before reporting it: with 8 in the file, the counter
        // says 8 or still 7. Any other difference means a lost save or a wrong report.
        ASSERT_THAT(coin - *lastSaved, testing::AnyOf(0, 1)) << "round " << round;
        ASSERT_EQ(serializeProfile(survivor), serializeProfile(profile));
    }
}

TEST_F(ProfileTest, ThousandsOfDamagedProfilesLoadAndPlayOn) {
    const std::string sound = serializeProfile(veteran());
    int accepted = 0;
    for (int round = 0; round < 5000; ++round) {
        Profile profile;
        if (!parseProfile(damaged(sound), profile)) {
            // A refused text must leave the profile at its defaults, not partly filled.
            ASSERT_EQ(serializeProfile(profile), serializeProfile({})) << "half applied";
            continue;
        }
        ++accepted;
        for (PlayerData& player : profile.players) {
            addCoins(player, round % 2 ? 1000 : -1000);
            // This has to hold for coins at the top of 64 bits when 1000 is added, and for no
            // coins when 1000 is taken.
            ASSERT_GT(player.coin, 0);
            for (GameStat& stat : player.stat)
                bookHand(stat, HandOutcome{round % 3});
        }
    }
    EXPECT_GT(accepted, 1000) << "the damage hardly gets past the parser";
}

TEST_F(ProfileTest, ThousandsOfDamagedLanguageFilesLoad) {
    const std::string sound = files.read("game_common/config/zh.json").value_or("");
    LanguageTable table;
    for (int round = 0; round < 3000; ++round) {
        table.load(damaged(sound));
        ASSERT_EQ(table.find("no such key"), "no such key");
    }
}

TEST(Language, TakesTheLastStringOfEachKeyAndNothingFromABrokenFile) {
    LanguageTable table;
    table.load(R"({"queren": "a", "count": 3, "queren": "确认"})");
    EXPECT_EQ(table.find("queren"), "确认");
    EXPECT_EQ(table.find("count"), "count");

    // The load above put `queren` in the table, so getting the bare key back shows that a broken
    // file also drops the old texts.
    for (const std::string& broken : {std::string{R"({"queren": "a",)"}, std::string{"[]"}, std::string(500000, '[')}) {
        table.load(broken);
        EXPECT_EQ(table.find("queren"), "queren");
    }
}

TEST(Language, ATextIsNeverAFormat) {
    EXPECT_EQ(withNumber("共赢%d倍", -12), "共赢-12倍");
    // Only the first `%d` is replaced; the `%s`, the second `%d` and the last `%` stay as they
    // are.
    EXPECT_EQ(withNumber("%s%n %d %d 100%", 3), "%s%n 3 %d 100%");
    EXPECT_EQ(withNumber("none", 3), "none");
}

TEST(Levels, EachBeginsWhereTheOneBeforeEnds) {
    // An empty table answers the key itself, so names can be compared without a language file.
    const LanguageTable keys;
    int level = 1;
    for (const int end :
         {100, 210, 330, 470, 640, 860, 1120, 1440, 1830, 2310, 2890, 3580, 4390, 5380, 6610, 8140, 10000, 20000}) {
        const std::string name = "level_" + std::to_string(level);
        const std::string nextName = "level_" + std::to_string(level + 1);
        EXPECT_THAT(levelOf(end - 1, keys), testing::FieldsAre(end - 1, level, end, name, nextName));
        // Also moves on to the next level: 99 is still level 1, which ends at 100, and 100 is
        // level 2.
        EXPECT_EQ(levelOf(end, keys).level, ++level);
    }
    // After 18 ends comes level 19, which has no end of its own and so answers -1.
    EXPECT_THAT(levelOf(INT_MAX, keys), testing::FieldsAre(INT_MAX, 19, -1, "level_19", "level_max"));
}

} // namespace
