// What the player waits for: opening the store with the whole catalogue owned, entering a location with
// every item placed, and a frame of the inventory while it scrolls, all through the real game. Each
// figure held to a limit is printed on a line of its own ("LIMIT ... pass" or "FAIL"); the game's own
// work in the inventory's frames is printed beside its whole frames, on a plain line.

#include "child.h"
#include "game_session.h"
#include "inventory_scroll.h"

#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "shell/switch_zone.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench::GameSession;

/// Building a scene and its first frames, until it shows.
constexpr double openLimitMs = 150;
/// A frame while pictures come into view: within one frame at 60 a second, so that none stalls.
constexpr double frameLimitMs = 1000.0 / 60;
/// A whole frame of the scrolling inventory with everything owned, against one with the starter items.
constexpr double inventoryGrowthLimit = 1.2;
/// The frames after the load that belong to opening: the components start and the first pictures
/// are read, then the scene is drawn as it stays.
constexpr int firstFrames = 3;

void countLimit(benchmark::State& state, const std::string& what, double value, double limit,
                const char* unit, const std::string& floor = {}) {
    bool ok = bench::reportLimit(what, value, limit, unit, floor);
    state.counters["limit"] = limit;
    state.counters["pass"] = ok ? 1 : 0;
}

/// Turns the wheel over the middle of the window: `notches` down (negative up) in this frame.
void scroll(GameSession& game, float notches) {
    auto& input = game.host().input();
    input.moveTo({game.width() * 0.5f, game.height() * 0.6f});
    input.wheel({0, notches});
}

// The store scene at the home's tab, opened from the home, with every item owned and both locations
// bought: the load, its building and the first frames.
void BM_OpenStoreEverythingOwned(benchmark::State& state) {
    auto& game = GameSession::shared();
    game.ownEverything();
    game.enter("SceneHome", 30);
    std::vector<double> times;
    for (auto _ : state) {
        double ms = game.openStore(1, firstFrames);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        state.PauseTiming();
        game.frames(30);
        game.enter("SceneHome", 30);
        state.ResumeTiming();
    }
    double m = bench::median(times);
    state.counters["open_ms"] = m;
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    countLimit(state, "store opened, everything owned", m, openLimitMs, "ms");
}
BENCHMARK(BM_OpenStoreEverythingOwned)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Presses the shown category tab `name` of the store's open page.
void openCategory(GameSession& game, const std::string& name) {
    auto* tab = game.host().world().find(name);
    auto* button = tab ? tab->find<engine::ui::Button>() : nullptr;
    if (!button) throw std::runtime_error("the store shows no category " + name);
    button->click();
    game.frames(10);
}

// The store's longest list, the garden's flowers, scrolled fast to the bottom and back: the worst frame
// says whether pictures read as they come into view make a stall.
void BM_StoreFastScroll(benchmark::State& state) {
    auto& game = GameSession::shared();
    game.ownEverything();
    game.enter("SceneHome", 30);
    std::vector<double> frameMs;
    for (auto _ : state) {
        game.openStore(3, 30);
        openCategory(game, "CategoryFlowers");
        auto t0 = bench::Clock::now();
        for (int i = 0; i < 240; ++i) {
            scroll(game, i < 120 ? -3.0f : 3.0f);
            frameMs.push_back(game.frames(1));
        }
        state.SetIterationTime(bench::millisecondsSince(t0) / 1000);
        state.PauseTiming();
        game.enter("SceneHome", 30);
        state.ResumeTiming();
    }
    double worst = *std::max_element(frameMs.begin(), frameMs.end());
    state.counters["median_frame_ms"] = bench::median(frameMs);
    state.counters["worst_frame_ms"] = worst;
    countLimit(state, "store scrolled fast, worst frame", worst, frameLimitMs, "ms");
}
BENCHMARK(BM_StoreFastScroll)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A location entered from the store with every item placed: its map built, the placed items shown and
// their pictures read, and the first frames. The argument is the location (0 home … 4 tent).
void BM_EnterFurnishedLocation(benchmark::State& state) {
    auto& game = GameSession::shared();
    const auto location = static_cast<std::size_t>(state.range(0));
    const std::string scene(SwitchZone::locationScenes[location]);
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        game.openStore(1, 30);
        // The inventory in the store scene tidies the placed list; the location is to find all of it.
        game.ownEverything();
        state.ResumeTiming();
        double ms = game.enter(scene, firstFrames);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        state.PauseTiming();
        game.frames(30);
        state.ResumeTiming();
    }
    double m = bench::median(times);
    state.counters["enter_ms"] = m;
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end());
    state.SetLabel(scene);
    countLimit(state, scene + " entered, every item placed", m, openLimitMs, "ms");
}
BENCHMARK(BM_EnterFurnishedLocation)
    ->DenseRange(0, 4)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A frame of the inventory while it scrolls, everything owned against the starter items, on the path
// of inventory_scroll.h (each location's page scrolled down and up, the two lists in turns).
// - The figure held to the limit is the whole frame in a window, as the player waits on it: the step,
//   the draw list, its drawing and presenting, measured in a child process with a real window
//   (game_children.cpp); the median over all frames of all pages.
// - Beside it, not held to the limit, the game's own work in the same frames: headless, no rasteriser,
//   so that what a fuller list adds to the game's work shows undiluted by the drawing.
// A list of the starters is short: on most pages it never fills the view, where the full list shows a
// screenful, so each also gives the comparison of the frames that show as many cards in both cases
// ("ratio_equal_content", on the pages where the starters fill a screen) and each page's own ratio at
// equal content.
void BM_InventoryScrollFrame(benchmark::State& state) {
    bench::ChildRun whole;
    bench::InventoryFigures own;
    for (auto _ : state) {
        auto t0 = bench::Clock::now();
        try {
            whole = bench::runRole("inventory", {}, 900);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        if (whole.at("errors") != 0) {
            state.SkipWithError("the inventory in a window logged errors");
            return;
        }
        own = bench::summarise(
            bench::scrollInventory(GameSession::shared(), [] { return GameSession::shared().frames(1); }));
        state.SetIterationTime(bench::millisecondsSince(t0) / 1000);
    }
    // The whole frame in a window.
    double a = whole.at("starters_ms"), b = whole.at("everything_ms");
    state.counters["whole_starters_ms"] = a;
    state.counters["whole_everything_ms"] = b;
    state.counters["whole_ratio_equal_content"] =
        whole.at("equal_everything_ms") / whole.at("equal_starters_ms");
    for (const char* page : bench::inventoryPages)
        state.counters[std::string("whole_ratio_") + page] = whole.at(std::string("ratio_") + page);
    state.counters["whole_fastest_ms"] = whole.at("fastest_ms");
    state.counters["whole_slowest_ms"] = whole.at("slowest_ms");
    state.counters["opengl"] = whole.at("opengl");
    // The game's own work, headless.
    state.counters["own_starters_us"] = own.starters * 1000;
    state.counters["own_everything_us"] = own.everything * 1000;
    state.counters["own_ratio"] = own.ratio();
    state.counters["own_equal_starters_us"] = own.equalStarters * 1000;
    state.counters["own_equal_everything_us"] = own.equalEverything * 1000;
    state.counters["own_ratio_equal_content"] = own.equalRatio();
    for (std::size_t p = 0; p < bench::inventoryPages.size(); ++p)
        state.counters[std::string("own_ratio_") + bench::inventoryPages[p]] = own.pageEqualRatio[p];
    state.counters["ratio"] = b / a;
    countLimit(state, "inventory whole frame in a window, everything / starters", b / a, inventoryGrowthLimit,
               "x", fmt::format("starters {:.2f} ms, everything {:.2f} ms", a, b));
    std::printf("      %-44s %8.2f x  (not held to a limit: everything %.0f us, starters %.0f us; equal "
                "content %.2f x)\n",
                "inventory frame, the game's own work:", own.ratio(), own.everything * 1000,
                own.starters * 1000, own.equalRatio());
    std::fflush(stdout);
}
BENCHMARK(BM_InventoryScrollFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
