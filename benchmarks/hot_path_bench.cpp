// Guards on the paths every frame runs many times: resuming routines, running delayed calls, finding
// a laid-out text in the cache, and the interface and world passes that fill the draw list.

#include "location_scene.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "platform/files.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int crowd = 1000;

/// Waits a frame, for ever.
class Idler : public Component {
public:
    void start() override { run(idle()); }

private:
    Routine idle() {
        for (;;) co_await nextFrame();
    }
};

/// Asks to be called once a frame.
class Ticker : public Component {
public:
    static inline long calls = 0;
    void start() override { invokeRepeating(&Ticker::tick, 0, 1.0f / 60); }
    void tick() { ++calls; }
};

template <class T>
void fillWorld(Engine& engine) {
    engine.world().addScene("Crowd", [](Scene& s) {
        for (int i = 0; i < crowd; ++i) s.create(fmt::format("O{}", i)).add<T>();
    });
    engine.world().loadNow("Crowd");
    engine.step(1.0f / 60);
}

// A frame of 1,000 routines waiting a frame each: the time per resume.
void BM_RoutineResume(benchmark::State& state) {
    Engine engine;
    fillWorld<Idler>(engine);
    for (auto _ : state) engine.step(1.0f / 60);
    state.counters["per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * crowd,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

// A frame of 1,000 repeating delayed calls: the time per call.
void BM_DelayedCalls(benchmark::State& state) {
    Engine engine;
    fillWorld<Ticker>(engine);
    long before = Ticker::calls;
    for (auto _ : state) engine.step(1.0f / 60);
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(Ticker::calls - before),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DelayedCalls)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

// Fifty short texts asked for again and again, as labels do when something about them changed.
void BM_TextLayoutCacheHit(benchmark::State& state) {
    text::setFontFolder((platform::Files::dataFolder() / "fonts").string());
    std::vector<std::string> texts;
    for (int i = 0; i < 50; ++i) texts.push_back(fmt::format("{} coins for the mossy chair", i * 25));
    text::Style style;
    style.size = 26;
    for (const auto& t : texts) text::layout(t, style, 360, 0.75f);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(text::layout(texts[i], style, 360, 0.75f));
        i = (i + 1) % texts.size();
    }
    text::setFontFolder({});
}
BENCHMARK(BM_TextLayoutCacheHit)->Unit(benchmark::kNanosecond)->MinTime(0.3);

// The interface pass alone: laying out and drawing the location's 50 labels into a list.
void BM_CanvasPass(benchmark::State& state) {
    bench::Location location(nullptr, {0, 50, 0});
    render::DrawList list;
    for (auto _ : state) {
        list.clear();
        ui::drawCanvases(list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["triangles"] = list.triangleCount();
}
BENCHMARK(BM_CanvasPass)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

// The engine's whole frame with no device: its step, the world pass of 300 sprites and the interface;
// with the argument, that many hidden objects besides.
void BM_EngineFrameWithoutDevice(benchmark::State& state) {
    bench::Location location(nullptr, {300, 50, static_cast<int>(state.range(0))});
    for (auto _ : state) location.frame();
    state.counters["triangles"] = location.renderer().triangleCount();
}
BENCHMARK(BM_EngineFrameWithoutDevice)->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond)->MinTime(0.3);

} // namespace
