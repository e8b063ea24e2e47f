// What a player feels of the whole game at 1280 x 720: its memory, its two waits, and its frames.

#include "app/Language.h"
#include "playtest/Driver.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>

using namespace playtest;
using engine::Vec2;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kGameIds[] = {1, 2, 4};
constexpr int kLoadingRuns = 5;
constexpr float kOneFrame = 1.0f / Driver::kFramesPerSecond;
/// Long enough for a dialog or a menu to open.
constexpr float kMoment = 0.5f;
/// How long a quick player leaves the rule dialog open.
constexpr std::chrono::milliseconds kReadingTime{500};
constexpr float kLongestHand = 300;

constexpr Vec2 kStartButton{512, 200};
constexpr Vec2 kMenuButton{988, 542};
constexpr Vec2 kSettingsItem{988, 476};
constexpr Vec2 kHelpItem{988, 404};
constexpr Vec2 kExitItem{988, 332};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A benchmark that has lost its way must not report a figure.
void insist(bool condition, const char* complaint) {
    if (!condition)
        throw std::logic_error(complaint);
}

/// The resident code of the program and its libraries, most of it Mesa's compiler.
double residentFileBytes() {
    double total = 0;
    double resident = 0;
    double files = 0;
    std::ifstream("/proc/self/statm") >> total >> resident >> files;
    return files * static_cast<double>(getpagesize());
}

/// The game with a new profile, and the ways through it.
class Player : public Driver {
public:
    Player() : Driver({}) { bench(kOneFrame); }

    void openRules(int gameId) {
        const auto cards = liveButtons();
        const auto card = std::ranges::find(cards, gameId, &engine::Node::getTag);
        insist(card != cards.end(), "the lobby has no such game");
        tap(**card);
        look();
    }
    /// Until the table's first frame is drawn.
    void enter() {
        insist(press(tr("jinruyouxi")), "the rule dialog is not open");
        bench(kOneFrame);
        insist(findNode("GameScene") != nullptr, "the table did not open");
    }
    void startHand(int gameId) {
        openRules(gameId);
        enter();
        bench(1);
        tap(kStartButton);
    }
    void chooseFromMenu(Vec2 item) {
        if (std::ranges::none_of(liveButtons(), [item](const auto* button) { return isAt(*button, item); })) {
            tap(kMenuButton);
            look();
        }
        tap(item);
        look();
    }
    void closeDialog(std::string_view name) {
        engine::Node* dialog = findNode(name);
        insist(dialog != nullptr, "a dialog did not open");
        dialog->removeFromParent();
    }
    /// Lets a moment pass, and draws.
    void look() {
        wait(kMoment);
        bench(kOneFrame);
    }
    static bool seesResult() { return findNode("ResultLayer") != nullptr; }

private:
    static bool isAt(const engine::Node& node, Vec2 place) { return glm::distance(screenPositionOf(node), place) < 9; }
};

void forEachGame(benchmark::internal::Benchmark* family) {
    for (const int gameId : kGameIds)
        family->ArgName("game")->Arg(gameId);
}

void report(benchmark::State& state, const Bench& bench) {
    state.SetIterationTime(bench.frameMs.median() / 1000);
    state.counters["frames"] = bench.frames;
    state.counters["p99Ms"] = bench.frameMs.percentile(0.99);
    state.counters["maxMs"] = bench.frameMs.max();
    state.counters["logicMs"] = bench.logicMs.median();
    state.counters["maxLogicMs"] = bench.logicMs.max();
    state.counters["drawCalls"] = bench.drawCalls.median();
    state.counters["merges"] = bench.merges.median();
    state.counters["allocations"] = bench.allocations.median();
}

/// A hand and the dialogs of every variant. The peak is the process's, so this benchmark comes first.
void peakMemory(benchmark::State& state) {
    while (state.KeepRunning()) {
        Player player;
        for (const int gameId : kGameIds) {
            player.startHand(gameId);
            player.chooseFromMenu(kSettingsItem);
            player.closeDialog("SettingLayer");
            while (!Player::seesResult())
                player.look();
            player.closeDialog("ResultLayer");
            player.chooseFromMenu(kHelpItem);
            player.closeDialog("HelpLayer");
            player.chooseFromMenu(kExitItem);
        }
        state.counters["ofWhichLibrariesMB"] = residentFileBytes() / 1e6;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

/// From the start of a new process to its first frame.
void launchToLobby(benchmark::State& state) {
    while (state.KeepRunning()) {
        const auto start = Clock::now();
        // NOLINTNEXTLINE(cert-env33-c): the command is a constant.
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> game(popen("echo bench 0.02 | '" PLAYTEST "'", "r"),
                                                                   pclose);
        insist(game && std::fgetc(game.get()) == '{', "the game did not start");
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(launchToLobby)->Iterations(kLoadingRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the press that leaves the rule dialog to the first frame of a table that has not been seen before.
void rulesToTable(benchmark::State& state) {
    while (state.KeepRunning()) {
        Player player;
        player.openRules(static_cast<int>(state.range()));
        std::this_thread::sleep_for(kReadingTime);
        const auto start = Clock::now();
        player.enter();
        state.SetIterationTime(secondsSince(start));
    }
}
BENCHMARK(rulesToTable)->Apply(forEachGame)->Iterations(kLoadingRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Ten seconds of play on a full table. The time is the median frame's.
void midHandFrame(benchmark::State& state, bool smoothEdges) {
    while (state.KeepRunning()) {
        Player player;
        engine::Renderer::get().setEdgeSmoothing(smoothEdges);
        player.startHand(2);
        player.wait(20);
        report(state, player.bench(10));
        insist(player.stats().handsFinished == 0, "the hand ended too soon");
    }
}
BENCHMARK_CAPTURE(midHandFrame, smooth, true)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(midHandFrame, jagged, false)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Every frame of a first hand, from the deal to the result. The time is the median frame's.
void wholeHand(benchmark::State& state) {
    while (state.KeepRunning()) {
        Player player;
        player.startHand(static_cast<int>(state.range()));
        report(state, player.bench(kLongestHand, Player::seesResult));
    }
}
BENCHMARK(wholeHand)->Apply(forEachGame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
