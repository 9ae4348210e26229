// The whole game against its floors, each measured in the same run: a frame of the fullest location
// against bare SDL drawing the same quads, the start against an empty window's, the peak memory above
// an empty window's, every scene change, the memory after many of them, and a minimised game. Most
// run the game in child processes (game_children.cpp); each figure is printed against its limit.

#include "child.h"
#include "game_session.h"
#include "scene_changes.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::ChildRun;

/// A whole frame of the fullest location, against bare SDL drawing the same quads.
constexpr double frameRatioLimit = 1.15;
/// The game's own work in that frame: its step and its draw list, no rasterising.
constexpr double ownWorkLimitMs = 0.5;
/// The start to the first touchable frame, against an empty window's first frame.
constexpr double startRatioLimit = 2;
/// Any scene change: the load, the building and the first frames.
constexpr double changeLimitMs = 150;
/// Peak memory above an empty window's.
constexpr double peakLimitMb = 150;
/// The memory after many scene changes, against after 20.
constexpr double growthLimit = 1.05;
/// A minimised game's share of a core.
constexpr double minimisedCpuLimitPct = 1;

bool countLimit(benchmark::State& state, const std::string& key, const std::string& what, double value,
                double limit, const char* unit, const std::string& floor) {
    bool ok = bench::reportLimit(what, value, limit, unit, floor);
    state.counters[key] = value;
    state.counters[key + "_pass"] = ok ? 1 : 0;
    return ok;
}

/// A benchmark whose child failed is reported as failed, with the reason.
void guarded(benchmark::State& state, void (*measure)(benchmark::State&)) {
    try {
        measure(state);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void checkNoErrors(const ChildRun& run, const std::string& what) {
    if (run.at("errors") != 0) throw std::runtime_error(what + " logged errors");
}

// A frame of each location with every item placed, through the game and through bare SDL, in turns on
// the game's own renderer; the fullest (the most triangles) is held to the limits.
void measureFullestLocationFrame(benchmark::State& state) {
    for (auto _ : state) {
        ChildRun run = bench::runRole("frame");
        checkNoErrors(run, "the locations");
        std::string fullest;
        for (int i = 0; i < 5; ++i) {
            std::string key = "location" + std::to_string(i);
            state.counters[key + "_ratio"] = run.at(key + ".engine_ms") / run.at(key + ".sdl_ms");
            if (fullest.empty() || run.at(key + ".triangles") > run.at(fullest + ".triangles")) fullest = key;
        }
        double engine = run.at(fullest + ".engine_ms"), sdl = run.at(fullest + ".sdl_ms");
        double own = run.at(fullest + ".step_ms") + run.at(fullest + ".list_ms");
        state.counters["triangles"] = run.at(fullest + ".triangles");
        state.counters["engine_ms"] = engine;
        state.counters["sdl_ms"] = sdl;
        state.counters["submit_ms"] = run.at(fullest + ".submit_ms");
        state.counters["sdl_calls_ms"] = run.at(fullest + ".sdl_calls_ms");
        state.counters["opengl"] = run.at("opengl");
        countLimit(state, "ratio", "fullest location frame / bare SDL", engine / sdl, frameRatioLimit, "x",
                   fmt::format("{} {:.2f} ms, bare SDL {:.2f} ms", fullest, engine, sdl));
        // Bare SDL does none of the game's work: the figure stands beside the frame it is part of.
        countLimit(state, "own_ms", "game's own work in that frame", own, ownWorkLimitMs, "ms",
                   fmt::format("none; the whole frame {:.2f} ms", engine));
    }
}
void BM_FullestLocationFrame(benchmark::State& state) { guarded(state, measureFullestLocationFrame); }
BENCHMARK(BM_FullestLocationFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game started on a played-in save until a touch would reach the home's store button, against an
// empty window's first frame; in turns, after one start of each to warm the disk's cache.
void measureStartToTouchableFrame(benchmark::State& state) {
    char folder[] = "/tmp/ft-bench-start-XXXXXX";
    if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder for the start's save");
    std::vector<double> game, empty;
    for (auto _ : state) {
        for (int round = 0; round < 6; ++round) {
            ChildRun g = bench::runRole("start", {folder});
            ChildRun e = bench::runChild(bench::emptyWindowProgram(), {"start"}, 60);
            checkNoErrors(g, "the start");
            if (round == 0) continue;
            game.push_back(g.arrivedMs.at("ready"));
            empty.push_back(e.arrivedMs.at("ready"));
        }
    }
    std::filesystem::remove_all(folder);
    double g = bench::median(game), e = bench::median(empty);
    state.counters["game_ms"] = g;
    state.counters["empty_window_ms"] = e;
    countLimit(state, "ratio", "start to touchable frame / empty window", g / e, startRatioLimit, "x",
               fmt::format("game {:.0f} ms, empty window {:.0f} ms", g, e));
}
void BM_StartToTouchableFrame(benchmark::State& state) { guarded(state, measureStartToTouchableFrame); }
BENCHMARK(BM_StartToTouchableFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The highest resident memory of a game that opened every page of the store and looked all over each
// location with every item placed, above an empty window's.
void measurePeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        ChildRun g = bench::runRole("memory");
        ChildRun e = bench::runChild(bench::emptyWindowProgram(), {"start"}, 60);
        checkNoErrors(g, "the store and the locations");
        double game = g.at("peak_mb"), empty = e.at("peak_mb");
        state.counters["game_mb"] = game;
        state.counters["empty_window_mb"] = empty;
        countLimit(state, "above_mb", "peak memory above an empty window", game - empty, peakLimitMb, "MB",
                   fmt::format("game {:.0f} MB, empty window {:.0f} MB", game, empty));
    }
}
void BM_PeakMemory(benchmark::State& state) { guarded(state, measurePeakMemory); }
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The slowest kind of change by its median, and the floor beside it: "no change".
struct Slowest {
    std::string kind;
    double medianMs = 0;
};

// Every change of scene in turn, seven times, in the headless game: the game's work for each (the load,
// the building, the pictures decoded, the first frames listed), without a device's rasterising. Each
// kind's median is held to the limit.
void measureEverySceneChange(benchmark::State& state) {
    auto& game = bench::GameSession::shared();
    game.ownEverything();
    game.enter("SceneHome", 30);
    auto changes = bench::everyChange();
    std::map<std::string, std::vector<double>> times;
    for (auto _ : state) {
        for (int round = 0; round < 7; ++round) {
            for (const auto& c : changes) {
                times[c.name].push_back(c.run(game));
                game.frames(10);
            }
        }
    }
    game.enter("SceneHome", 10);
    Slowest slowest;
    double worstSingle = 0;
    for (const auto& [kind, ms] : times) {
        double m = bench::median(ms);
        state.counters[kind] = m;
        if (kind == "no change") continue;
        if (m > slowest.medianMs) slowest = {kind, m};
        worstSingle = std::max(worstSingle, *std::max_element(ms.begin(), ms.end()));
    }
    state.counters["worst_single_ms"] = worstSingle;
    countLimit(state, "change_ms", "slowest scene change (median)", slowest.medianMs, changeLimitMs, "ms",
               fmt::format("its frames alone {:.2f} ms; slowest {}, worst single change {:.0f} ms",
                           bench::median(times["no change"]), slowest.kind, worstSingle));
}
void BM_EverySceneChange(benchmark::State& state) { guarded(state, measureEverySceneChange); }
BENCHMARK(BM_EverySceneChange)->Iterations(1)->Unit(benchmark::kMillisecond);

// 500 changes of scene in a window, every scene in turn: the resident memory after all of them
// against after 20, when every kind has been made once (both read at the end of a round of them). Each kind's
// median time with the drawing in a window is a counter.
void measureMemoryAfterSceneChanges(benchmark::State& state) {
    for (auto _ : state) {
        ChildRun run = bench::runRole("changes", {"500"}, 900);
        checkNoErrors(run, "the scene changes");
        for (auto& [key, value] : run.values)
            if (key.rfind("change.", 0) == 0 && key.ends_with(".median_ms"))
                state.counters[key.substr(7)] = value;
        double early = run.at("rss_mb_early"), late = run.at("rss_mb_late");
        int n0 = static_cast<int>(run.at("changes_early")), n1 = static_cast<int>(run.at("changes_late"));
        countLimit(state, "growth", fmt::format("memory after {} scene changes / {}", n1, n0), late / early,
                   growthLimit, "x",
                   fmt::format("after {}: {:.0f} MB, after {}: {:.0f} MB", n0, early, n1, late));
    }
}
void BM_MemoryAfterSceneChanges(benchmark::State& state) { guarded(state, measureMemoryAfterSceneChanges); }
BENCHMARK(BM_MemoryAfterSceneChanges)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's own loop minimised for five seconds: the frames it draws and its share of a core, beside
// an empty window waiting on its events as long.
void measureMinimised(benchmark::State& state) {
    for (auto _ : state) {
        ChildRun g = bench::runRole("minimised", {"5"});
        ChildRun e = bench::runChild(bench::emptyWindowProgram(), {"idle", "5"}, 60);
        checkNoErrors(g, "the minimised game");
        state.counters["shown_draws"] = g.at("shown.draws");
        state.counters["shown_cpu_pct"] = g.at("shown.cpu_pct");
        state.counters["restored_draws"] = g.at("restored.draws");
        if (g.at("restored.draws") == 0) throw std::runtime_error("the restored game draws nothing");
        countLimit(state, "draws", "frames drawn while minimised", g.at("minimised.draws"), 0, "", "");
        countLimit(state, "cpu_pct", "minimised game's share of a core", g.at("minimised.cpu_pct"),
                   minimisedCpuLimitPct, "%", fmt::format("empty window {:.2f} %", e.at("cpu_pct")));
    }
}
void BM_Minimised(benchmark::State& state) { guarded(state, measureMinimised); }
BENCHMARK(BM_Minimised)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
