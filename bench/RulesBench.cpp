#include "Signature.h"
#include "variant1/rules/ServerLogic.h"
#include "variant2/rules/ServerLogic.h"
#include "variant3/rules/ServerLogic.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <random>

namespace {

using namespace rules;

constexpr int kSuitedWild = 0x19;

/// Whole robot hands of every variant and option, through the console and into JSON.
void robotHands(benchmark::State& state) {
    std::uint64_t signature = 0;
    while (state.KeepRunning())
        signature = console::playSignature();
    state.counters["hands"] = {console::kSignatureHands, benchmark::Counter::kIsIterationInvariantRate};
    state.SetLabel(fmt::format("signature {:#x}", signature));
}
BENCHMARK(robotHands)->Unit(benchmark::kMillisecond);

/// All four wild tiles, and ten tiles from a stretch of kinds so short that they combine in many ways.
Counts crowdedHand(const ServerLogic& logic, std::mt19937& random) {
    Counts hand{};
    hand[logic.GetMagicIndex()] = kCopiesPerKind;
    const auto first = random();
    const auto stretch = 4 + random() % 12;
    while (GetCardCount(hand) <= kHandSize)
        if (int& held = hand[(first + random() % stretch) % logic.kindCount()]; held < kCopiesPerKind)
            ++held;
    return hand;
}

/// The slowest of many crowded hands. Each counts with its best run, so that no hiccup of the machine picks it.
Counts slowestHand(const ServerLogic& logic) {
    using Clock = std::chrono::steady_clock;
    std::mt19937 random(1); // NOLINT: a fixed seed is the point
    Counts slowest{};
    Clock::duration longest{};
    for (int round = 0; round < 2000; ++round) {
        const Counts hand = crowdedHand(logic, random);
        auto best = Clock::duration::max();
        for (int run = 0; run < 5 && best > longest; ++run) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(logic.GetTingDataEx(hand, {}));
            best = std::min(best, Clock::now() - start);
        }
        if (best > longest) {
            longest = best;
            slowest = hand;
        }
    }
    return slowest;
}

/// The ready-hand analysis at its worst: it runs inside a frame, whenever the player draws.
template <typename Logic, int WildCard>
void worstReadyHand(benchmark::State& state) {
    Logic logic;
    logic.SetMagicIndex(logic.SwitchToCardIndex(WildCard));
    static const Counts hand = slowestHand(logic);
    while (state.KeepRunning())
        benchmark::DoNotOptimize(logic.GetTingDataEx(hand, {}));
    state.SetLabel(fmt::format("{:02x}", fmt::join(logic.SwitchToCardData(hand), " ")));
}
BENCHMARK(worstReadyHand<game1::ServerLogic, kRedDragon>)->Unit(benchmark::kMillisecond);
BENCHMARK(worstReadyHand<game1::ServerLogic, kSuitedWild>)->Unit(benchmark::kMillisecond);
BENCHMARK(worstReadyHand<game2::ServerLogic, kRedDragon>)->Unit(benchmark::kMillisecond);
BENCHMARK(worstReadyHand<game2::ServerLogic, kSuitedWild>)->Unit(benchmark::kMillisecond);
BENCHMARK(worstReadyHand<game4::ServerLogic, kRedDragon>)->Unit(benchmark::kMillisecond);
BENCHMARK(worstReadyHand<game4::ServerLogic, kSuitedWild>)->Unit(benchmark::kMillisecond);

} // namespace
