// What a frame of a location costs through the engine, against bare SDL drawing the same quads on the
// same renderer, and what thousands of hidden objects add to the engine's own share of it.

#include "bare_frame.h"
#include "game_session.h"
#include "location_scene.h"

#include "engine/render/device.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::millisecondsSince;

/// The window both ways of drawing share, made once: the offscreen video driver gives it an OpenGL
/// renderer where one is to be had.
SDL_Window* sharedWindow() {
    static SDL_Window* window = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<SDL_Window*>(nullptr);
        return SDL_CreateWindow("bench", 0, 0, 1600, 800, SDL_WINDOW_HIDDEN);
    }();
    return window;
}

// The location through the engine against bare SDL, frame by frame in turns on one renderer. The
// reported time is the engine's frame; the counters are medians over the run.
void BM_FrameAgainstBareSdl(benchmark::State& state) {
    SDL_Window* window = sharedWindow();
    if (!window) {
        state.SkipWithError(("no window: " + std::string(SDL_GetError())).c_str());
        return;
    }
    engine::render::Device device(window, false);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    bench::Location location(&device, {});
    for (int i = 0; i < 10; ++i) location.frame(); // uploads and layouts done
    bench::BareFrame bare(renderer, location.renderer().lastDrawList());
    if (bare.triangleCount() != location.renderer().triangleCount()) {
        state.SkipWithError("the bare frame does not draw what the engine draws");
        return;
    }
    for (int i = 0; i < 10; ++i) bare.draw();
    bench::finishDrawing(renderer);

    location.renderer().setDevice(nullptr);
    auto& engine = location.engine();
    bench::FrameTurns turns(renderer, bare,
                            {[&] { engine.step(1.0f / 60); }, [&] { engine.draw(); },
                             [&] { device.submit(location.renderer().lastDrawList()); }});
    for (auto _ : state) state.SetIterationTime(turns.turn() / 1000);
    location.renderer().setDevice(&device);
    double em = turns.engineMs(), bm = turns.bareMs();
    state.counters["engine_ms"] = em;
    state.counters["sdl_ms"] = bm;
    state.counters["ratio"] = bm > 0 ? em / bm : 0;
    // Where the engine's frame goes, and bare SDL's calls for the same quads.
    state.counters["step_ms"] = turns.stepMs();
    state.counters["list_ms"] = turns.listMs();
    state.counters["submit_calls_ms"] = turns.submitMs();
    state.counters["sdl_calls_ms"] = turns.bareCallsMs();
    state.counters["triangles"] = location.renderer().triangleCount();
    state.counters["batches"] = location.renderer().batchCount();
    state.SetLabel(bench::describeRenderer(renderer));
}
BENCHMARK(BM_FrameAgainstBareSdl)->MinTime(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The engine's own time for a frame (its step and the filling of the draw list; no device), with and
// without 5,000 hidden objects. Locations of both kinds are built in turns so that a busy machine
// weighs on both alike.
void BM_HiddenObjects(benchmark::State& state) {
    constexpr int rounds = 16, framesPerRound = 60;
    std::vector<double> without, with;
    int hiddenObjects = 0, shownObjects = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                bool hidden = (round + k) % 2 == 1;
                bench::Location location(nullptr, {300, 50, hidden ? 5000 : 0});
                (hidden ? hiddenObjects : shownObjects) = location.objectCount();
                for (int i = 0; i < 20; ++i) location.frame();
                auto& out = hidden ? with : without;
                for (int i = 0; i < framesPerRound; ++i) {
                    auto f0 = Clock::now();
                    location.frame();
                    out.push_back(millisecondsSince(f0) * 1000);
                }
            }
        }
        state.SetIterationTime(millisecondsSince(t0) / 1000);
    }
    double a = median(without), b = median(with);
    state.counters["without_us"] = a;
    state.counters["with_hidden_us"] = b;
    state.counters["growth_pct"] = a > 0 ? (b / a - 1) * 100 : 0;
    state.counters["objects"] = shownObjects;
    state.counters["objects_added"] = hiddenObjects - shownObjects;
}
BENCHMARK(BM_HiddenObjects)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
