/*
 * Checks file access, the envelope round stored content, and the settings kept as JSON. wrapped()
 * makes enveloped content, which Files unwraps on reading, and FullDisk makes large writes fail
 * for as long as it lives. Settings is not handed the fixture's Files, yet its settings.json lies
 * in the writable directory that the fixture sets up.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Envelope.h"
#include "engine/platform/Settings.h"
#include "support/ScratchDirectory.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace engine {
namespace {

class FilesTest : public testing::Test {
protected:
    ScratchDirectory scratch;
    // Needs scratch, and is needed by path, so these three members must stay in this order.
    Files files{scratch.path, scratch.path / "new" / "data"};
    const std::string path = files.getWritablePath("file");
};

/// While it lives, no file grows beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        // By default the signal for outgrowing the limit ends the process; ignored, it leaves a
        // write that fails.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Lowers the soft limit and keeps the hard one, so that the destructor may raise it again.
        const rlimit small{200, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

std::string wrapped(const std::string& payload) {
    std::string out;
    fileEnvelope::getFullPathAndFilenameData(payload, out);
    return out;
}

TEST(Envelope, ScramblesWholeWordsWithAKeyOfTenBetweenTwoMarkers) {
    EXPECT_EQ(wrapped("123456789"), "123456789");

    const std::string ten = wrapped("0123456789");
    ASSERT_EQ(ten.size(), 14);
    // Two marker bytes stand at either end, and the last two of the ten stay readable because they
    // do not fill a word of four.
    EXPECT_TRUE(ten.starts_with("*&") && ten.ends_with("89[|"));
    EXPECT_NE(ten.substr(2, 4), "0123");
    EXPECT_NE(ten.substr(6, 4), "4567");

    // The payload's words are all equal, so differences come from the key: it repeats after 40
    // bytes, which is ten words, and not after 20.
    const std::string key = wrapped(std::string(80, '\0')).substr(2);
    EXPECT_EQ(key.substr(0, 40), key.substr(40, 40));
    EXPECT_NE(key.substr(0, 20), key.substr(20, 20));
}

TEST_F(FilesTest, EveryReadUnwrapsAnEnvelopeOfAHundredBytesOrMore) {
    for (const std::size_t size : {10, 95, 96, 97, 99, 200000}) {
        std::string payload(size, '\0');
        std::ranges::generate(payload, [next = 0]() mutable { return static_cast<char>(next += 7); });
        ASSERT_TRUE(files.write("asset", wrapped(payload)));
        // The markers add 4 bytes: 96 makes 100 and is unwrapped, while 95 makes 99 and comes back
        // as it was stored.
        EXPECT_TRUE(files.read("asset") == (size < 96 ? wrapped(payload) : payload)) << size;
    }
    for (const std::string& plain : {"*&" + std::string(200, 'x'), std::string(200, 'x') + "[|", std::string{}}) {
        files.write(path, plain);
        // One marker alone is no envelope, and an empty file reads as an empty string, unlike an
        // absent one.
        EXPECT_EQ(files.read(path), plain);
    }
    EXPECT_FALSE(files.read("absent"));
    EXPECT_FALSE(files.read("new")) << "a directory";
}

TEST_F(FilesTest, AFullDiskKeepsTheOldFileAndSaysSo) {
    files.write(path, "old");
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        EXPECT_FALSE(files.write(path, std::string(1000, 'x')));
        EXPECT_FALSE(files.append("log", std::string(1000, 'x')));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(path));
    EXPECT_EQ(files.read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{files.getWritablePath("")}, {}), 1)
        << "a draft is left";
}

TEST_F(FilesTest, MovingAsideNeverReplacesAnEarlierCasualty) {
    for (const char* content : {"first", "second"}) {
        files.write(path, content);
        EXPECT_TRUE(files.moveAside(path));
    }
    EXPECT_FALSE(files.exists(path));
    EXPECT_EQ(files.read(path + ".damaged"), "first");
    EXPECT_EQ(files.read(path + ".damaged2"), "second");
}

TEST_F(FilesTest, SettingsOutliveTheStoreAndKeepTheirTypes) {
    Settings{}.setInt("banker", -3);
    Settings{}.setBool("music", false);

    const Settings settings;
    EXPECT_EQ(settings.getInt("banker", 0), -3);
    EXPECT_FALSE(settings.getBool("music", true));
    EXPECT_EQ(settings.getInt("music", 7), 7);
    EXPECT_EQ(settings.getInt("absent", 7), 7);
}

TEST_F(FilesTest, SettingsThatCouldNotBeSavedAreSavedAtTheNextChange) {
    Settings settings;
    // Twenty entries take more than the 200 bytes that FullDisk allows, so the save below has to
    // fail.
    for (int key = 0; key < 20; ++key)
        settings.setInt("option" + std::to_string(key), 0);
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        settings.setInt("option1", 1);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Settings{}.getInt("option1", 7), 0) << "the old file is whole";
    // Repeats the value of the failed call, which must reach the file although the value is not
    // new to this store.
    settings.setInt("option1", 1);
    EXPECT_EQ(Settings{}.getInt("option1", 7), 1);
}

TEST_F(FilesTest, DamagedSettingsGiveTheDefaults) {
    // Among these are a list in place of an object, a string in place of a number, a number beyond
    // 32 bits, and nesting deep enough to exhaust the stack of a recursive parser.
    for (const std::string& text :
         {std::string{}, std::string{R"({"a": 1, "b)"}, std::string{"[1]"}, std::string{R"({"a": "1"})"},
          std::string{R"({"a": 99999999999})"}, std::string(500000, '[')}) {
        files.write(files.getWritablePath("settings.json"), text);
        EXPECT_EQ(Settings{}.getInt("a", 7), 7) << text.substr(0, 20);
    }
}

} // namespace
} // namespace engine
