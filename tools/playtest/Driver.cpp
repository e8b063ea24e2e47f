/*
 * Runs the game in fixed steps of a sixtieth of a second and feeds it touches and text. Each step
 * of the game ends in afterFrame, which counts the frame and lets the probe look at it. Waits,
 * gestures and the monkey are all measured in those frames, not in real time; bench alone reads a
 * clock. Drawing by itself does not advance the count.
 */
#include "playtest/Driver.h"

#include "desktop/Places.h"
#include "playtest/AllocationCount.h"
#include "playtest/Monkey.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

using namespace engine;

namespace playtest {

namespace {

constexpr float kFrameSeconds = 1.0f / Driver::kFramesPerSecond;
/// Every run starts at the same time of day: 2024 began then.
constexpr std::int64_t kStartTimeMs = 1'704'067'200'000;
constexpr int kDragFrames = 12;

std::int64_t framesIn(float seconds) {
    // Rounds to the nearest frame: 0.3 seconds are 18 frames, and less than half a frame is none.
    return std::llround(static_cast<double>(seconds) * Driver::kFramesPerSecond);
}

Engine::Options prepareEngine(const Driver::Options& options, const ScratchDirectory& scratch) {
    const auto& data = options.dataDirectory;
    return {.assetRoot = desktop::findAssets(),
            .writableDirectory = data.empty() ? scratch.path : desktop::ensureDirectory(data),
            .window = {.width = options.width, .height = options.height, .offscreen = true}};
}

} // namespace

// The scratch directory is declared before the host, so it exists when the options are built and
// outlives the host. Seeding comes after the start, so random numbers drawn during it do not shift
// the sequence.
Driver::Driver(const Options& options) : host(prepareEngine(options, scratch), kStartTimeMs) {
    std::srand(options.seed);
}

bool Driver::LinkRecorder::open(const std::string& url) {
    opened.push_back(url);
    // Tells the game that the link was opened, so it carries on as it would after a success.
    return true;
}

void Driver::step() {
    Director::get().step(kFrameSeconds);
    afterFrame();
}

void Driver::afterFrame() {
    ++frameCount;
    probe.observe();
}

void Driver::wait(float seconds) {
    for (std::int64_t left = framesIn(seconds); left > 0; --left)
        step();
}

bool Driver::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last, so a time of 0 still
    // tests it once.
    for (std::int64_t left = framesIn(seconds); !condition(); --left) {
        if (left <= 0)
            return false;
        step();
    }
    return true;
}

void Driver::touch(TouchPhase phase, Vec2 position) {
    Director::get().touch(phase, position);
    step();
}

void Driver::tap(Vec2 position) {
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

bool Driver::press(std::string_view caption) {
    const Button* button = findButton(caption);
    if (button)
        tap(*button);
    return button != nullptr;
}

void Driver::drag(Vec2 from, Vec2 to) {
    // Goes to the Director directly and so takes no frame of its own. The drag lasts 13 frames: 12
    // moves, the last of them at the target, and the release.
    Director::get().touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= kDragFrames; ++frame)
        touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(frame) / kDragFrames));
    touch(TouchPhase::Ended, to);
}

void Driver::type(std::string_view text) {
    Director::get().insertText(text);
    step();
}

void Driver::monkey(float seconds, unsigned seed) {
    Monkey monkey(seed);
    // The limit is checked between acts, so the last one may run past it. Each act steps at least
    // one frame, which makes the loop end.
    for (const std::int64_t end = frameCount + framesIn(seconds); frameCount < end;)
        monkey.act(*this);
}

Image Driver::shot() {
    draw();
    return Renderer::get().readPixels();
}

Bench Driver::bench(float seconds, const std::function<bool()>& isOver) {
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    Renderer& renderer = Renderer::get();
    Bench bench;
    for (; bench.frames < framesIn(seconds) && !isOver(); ++bench.frames) {
        const std::size_t allocationsBefore = allocationCount();
        const auto start = Clock::now();
        // Steps the Director here and leaves afterFrame to the end, so that the probe's work is
        // not in the figures.
        Director::get().step(kFrameSeconds);
        renderer.record(scene());
        const Milliseconds logic = Clock::now() - start;
        // Read before submit, so what the drawing allocates is left out.
        const std::size_t allocations = allocationCount() - allocationsBefore;
        renderer.submit();
        renderer.finish();

        bench.frameMs.add(Milliseconds(Clock::now() - start).count());
        bench.logicMs.add(logic.count());
        bench.allocations.add(static_cast<double>(allocations));
        bench.drawCalls.add(renderer.getStatistics().drawCalls);
        bench.merges.add(renderer.getStatistics().merges);
        afterFrame();
    }
    return bench;
}

} // namespace playtest
