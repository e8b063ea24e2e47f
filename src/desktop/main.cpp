/*
 * Reads the command line, starts the host and runs the frame loop until the window stops pumping
 * events. Exceptions from any of this, including the host's start, end up in the handler around
 * main, which prints one line and returns 1.
 */
#include "desktop/Host.h"
#include "desktop/Places.h"
#include "desktop/SizeOption.h"

#include <chrono>
#include <cstdio>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// The pause between frames ends this early, so that it cannot make a frame miss the display's refresh.
constexpr auto kWakeEarly = 1ms;

std::int64_t timeOfDayMs() {
    return std::chrono::system_clock::now().time_since_epoch() / 1ms;
}

// Each pass measures the time since the previous pass began, sleep included, and steps the
// director by it. Drawing is skipped while nothing animates, but the clock and the events still
// advance.
void play(Engine& engine) {
    Director& director = engine.director;
    for (auto last = Clock::now(); engine.window.pumpEvents();) {
        const auto now = Clock::now();
        director.step(Seconds(now - std::exchange(last, now)).count());
        director.setTimeMs(timeOfDayMs());
        if (director.isAnimating()) {
            engine.drawFrame();
            engine.window.swap();
        }
        // What is left of the frame after this pass's work: at an interval of 16.7 ms and 5 ms of
        // work it sleeps about 10.7 ms. A negative result returns at once.
        std::this_thread::sleep_for(Seconds(director.getAnimationInterval()) - (Clock::now() - now) - kWakeEarly);
    }
}

} // namespace

int main(int argc, char** argv) try {
    Window::Options window;
    std::filesystem::path dataDirectory;

    CLI::App commandLine("Tessmark Mahjong: three kinds of mahjong against three robots.", "tessmark");
    desktop::addSizeOption(commandLine, window.width, window.height);
    commandLine.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    commandLine.add_option("--data-dir", dataDirectory, "Where the profile is kept")
        ->option_text("DIR [~/.local/share/tessmark]");
    commandLine.set_version_flag("--version", "Tessmark Mahjong " TESSMARK_VERSION);
    // Returns from main here after --help, --version or a bad option, before any directory is made
    // or window opened.
    CLI11_PARSE(commandLine, argc, argv);

    if (dataDirectory.empty())
        dataDirectory = desktop::defaultDataDirectory();
    desktop::Host host({desktop::findAssets(), desktop::ensureDirectory(dataDirectory), window}, timeOfDayMs());
    host.getEngine().window.setIcon("icon.png");
    play(host.getEngine());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tessmark: %s\n", error.what());
    return 1;
}
