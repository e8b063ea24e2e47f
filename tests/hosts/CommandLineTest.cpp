#include "playtest/ScratchDirectory.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(CommandLineTest, TheDesktopHostAnswersInPlainWords) {
    const struct {
        const char* environment;
        const char* arguments;
        bool succeeds;
        const char* output;
    } cases[] = {
        {"", "--version", true, "Tessmark Mahjong [0-9.]+\n"},
        {"", "--help", true, ".*--size.*--fullscreen.*--data-dir.*"},
        {"", "--size 1280", false, "--size: write WxH.*"},
        {"", "--size 1280x0", false, "--size: write WxH.*"},
        {"", "--data-dir /dev/null/data", false, "tessmark: Cannot keep data in [^\n]*\n"},
        {"SDL_VIDEODRIVER=x11 DISPLAY=", "", false, "tessmark: There is no display[^\n]*\n"},
        {"SDL_VIDEODRIVER=dummy", "", false, "tessmark: OpenGL ES 3 is not available[^\n]*\n"},
    };
    const playtest::ScratchDirectory scratch;
    for (const auto& [environment, arguments, succeeds, output] : cases) {
        const std::string command = fmt::format("cd '{}' && XDG_DATA_HOME=$PWD {} '{}' {} >output 2>&1",
                                                scratch.path.string(), environment, TESSMARK_EXECUTABLE, arguments);
        const int status = std::system(command.c_str());
        EXPECT_EQ(status == 0, succeeds) << command;
        std::ifstream file(scratch.path / "output");
        EXPECT_THAT(std::string(std::istreambuf_iterator(file), {}), testing::MatchesRegex(output));
    }
    EXPECT_TRUE(is_directory(scratch.path / "tessmark"));
}

} // namespace
