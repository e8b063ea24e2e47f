/*
 * Runs the built executable through the shell with various arguments and environments, then checks
 * its exit status and the whole of what it printed. The runs share one scratch directory, which is
 * both their working directory and their XDG_DATA_HOME. Each run overwrites the same output file
 * there, so the file has to be read back before the next one starts.
 */
#include "playtest/ScratchDirectory.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>

namespace {

/// What a command line that the parser refuses ends with: any status but 0.
constexpr int kRefused = -1;

TEST(CommandLineTest, TheDesktopHostAnswersInPlainWords) {
    const struct {
        const char* environment;
        const char* arguments;
        int status;
        const char* output;
    } cases[] = {
        {"", "--version", 0, "Tessmark Mahjong [0-9.]+\n"},
        {"", "--help", 0, ".*--size.*--fullscreen.*--data-dir.*"},
        {"", "--size 1280", kRefused, "--size: write WxH.*"},
        {"", "--size 1280x0", kRefused, "--size: write WxH.*"},
        {"", "--data-dir /dev/null/data", 1, "tessmark: Cannot keep data in [^\n]*\n"},
        {"SDL_VIDEODRIVER=x11 DISPLAY=", "", 1, "tessmark: There is no display[^\n]*\n"},
        {"SDL_VIDEODRIVER=dummy", "", 1, "tessmark: OpenGL ES 3 is not available[^\n]*\n"},
    };
    const playtest::ScratchDirectory scratch;
    for (const auto& [environment, arguments, expected, output] : cases) {
        // The assignments stand unquoted before the program so that the shell applies them to this
        // run alone. Error output joins normal output in the file, so one pattern covers both.
        const std::string command = fmt::format("cd '{}' && XDG_DATA_HOME=$PWD {} '{}' {} >output 2>&1",
                                                scratch.path.string(), environment, TESSMARK_EXECUTABLE, arguments);
        // std::system returns a wait status, not an exit code, so the W macros have to unpack it.
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        if (expected == kRefused)
            EXPECT_NE(WEXITSTATUS(status), 0) << command;
        else
            EXPECT_EQ(WEXITSTATUS(status), expected) << command;
        std::ifstream file(scratch.path / "output");
        // MatchesRegex has to match the whole text, hence the trailing .* where only the start
        // matters.
        EXPECT_THAT(std::string(std::istreambuf_iterator(file), {}), testing::MatchesRegex(output));
    }
    EXPECT_TRUE(is_directory(scratch.path / "tessmark"));
}

} // namespace
