// What a frame costs in which nothing starts or ends: 1,500 sprites of one sheet, half of them additive and one in
// twenty pulsing for ever. It should allocate nothing and take one draw call for each blend.

#include "engine/Engine.h"
#include "engine/flat/Sprite.h"
#include "playtest/AllocationCount.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int kRows = 30;
constexpr int kColumns = 50;
constexpr float kFrameSeconds = 1.0f / 60;

Ref<Scene> stillScene(const TextureRef& sheet) {
    auto scene = create<Scene>();
    for (int y = 0; y < kRows; ++y) {
        Node& row = scene->add(create<Node>()).at(20, 20 + y * 18);
        row.schedule(0.25f, [] {});
        for (int x = 0; x < kColumns; ++x) {
            Sprite& cell = row.add(create<Sprite>(SpriteFrame{sheet, {0, 0, 16, 16}})).at(x * 20, 0);
            cell.setBlend(y < kRows / 2 ? kPremultiplied : kAdditive);
            if ((y * kColumns + x) % 20 == 0)
                cell.run(repeatForever(sequence(scaleTo(0.2f, 0.5f), together(scaleTo(0.2f, 1), fadeIn(0.1f)))));
        }
    }
    return scene;
}

void stillFrame(benchmark::State& state, void (*draw)(Engine&)) {
    const auto nowhere = std::filesystem::temp_directory_path();
    Engine engine({.assetRoot = nowhere, .writableDirectory = nowhere, .window = {.offscreen = true}});
    engine.director.replaceScene(stillScene(engine.textures.white()));
    const auto frame = [&] {
        engine.director.step(kFrameSeconds);
        draw(engine);
    };
    frame(); // The first one sizes the buffers and compiles the program.

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t before = playtest::allocationCount();
        frame();
        allocations += playtest::allocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = engine.renderer.getStatistics().drawCalls;
}

void drawNothing(Engine&) {}

void record(Engine& engine) {
    engine.renderer.record(*engine.director.getRunningScene());
}

void drawAll(Engine& engine) {
    engine.drawFrame();
    engine.renderer.finish();
}

} // namespace

BENCHMARK_CAPTURE(stillFrame, stepped, drawNothing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stillFrame, recorded, record)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(stillFrame, drawn, drawAll)->Unit(benchmark::kMicrosecond)->UseRealTime();
