// What the player waits for: opening the store with the whole catalogue owned, entering a location with
// every item placed, and a frame of the inventory while it scrolls, all through the real game. Each
// figure is printed against its limit on a line of its own ("LIMIT ... pass" or "FAIL").

#include "game_session.h"

#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "items/universal_product.h"
#include "shell/switch_zone.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::GameSession;

/// Building a scene and its first frames, until it shows.
constexpr double openLimitMs = 150;
/// A frame while pictures come into view: within one frame at 60 a second, so that none stalls.
constexpr double frameLimitMs = 1000.0 / 60;
/// A frame of the inventory with everything owned, against one with the starter items.
constexpr double inventoryGrowthLimit = 1.2;
/// The frames after the load that belong to opening: the components start and the first pictures
/// are read, then the scene is drawn as it stays.
constexpr int firstFrames = 3;

void countLimit(benchmark::State& state, const std::string& what, double value, double limit,
                const char* unit) {
    bool ok = bench::reportLimit(what, value, limit, unit);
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

/// The cards shown under `o`: the ones on screen, as the rows show only those within the view.
int cardsShown(const engine::Object& o) {
    if (!o.activeSelf()) return 0;
    if (o.find<UniversalProduct>()) return 1;
    int n = 0;
    for (int i = 0; i < o.childCount(); ++i) n += cardsShown(o.child(i));
    return n;
}

/// The median of the frames that showed `cards` cards.
double medianAt(const std::vector<std::pair<double, int>>& frames, int cards) {
    std::vector<double> at;
    for (const auto& [us, shown] : frames)
        if (shown == cards) at.push_back(us);
    return at.empty() ? 0 : bench::median(at);
}

// A frame of the inventory scrolling down and up again on each location's page, with everything owned
// against the starter items; the two are measured in turns so that a busy machine weighs on both
// alike. The figure held to the limit is the median over all frames of all pages. A list of the
// starters is short: on most pages it never fills the view, where the full list shows a screenful, so
// beside it stands the same comparison of the frames that show as many cards in both cases
// ("ratio_equal_content", on the pages where the starters fill a screen), and each page's own ratio
// at equal content.
void BM_InventoryScrollFrame(benchmark::State& state) {
    auto& game = GameSession::shared();
    constexpr int rounds = 2, framesPerPage = 120, pages = 5;
    const char* names[pages] = {"home", "cafe", "garden", "store", "tent"};
    const char* pageNames[pages] = {"Page Home", "Page Cafe", "Page Gard", "Page Store", "Page Chill"};
    std::vector<double> starters, everything;
    /// Each frame's time in microseconds and the cards it showed, by page.
    std::array<std::vector<std::pair<double, int>>, pages> pageStarters, pageEverything;
    for (auto _ : state) {
        auto t0 = bench::Clock::now();
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                bool full = (round + k) % 2 == 1;
                for (int page = 0; page < pages; ++page) {
                    if (full)
                        game.ownEverything();
                    else
                        game.ownStarters();
                    game.enter("SceneHome", 10);
                    game.openInventory(page, 60);
                    auto& out = full ? everything : starters;
                    auto& pageOut = full ? pageEverything[static_cast<std::size_t>(page)]
                                         : pageStarters[static_cast<std::size_t>(page)];
                    const auto* shown = game.host().world().find(pageNames[page]);
                    if (!shown)
                        throw std::runtime_error(std::string("the inventory has no ") + pageNames[page]);
                    for (int i = 0; i < framesPerPage; ++i) {
                        scroll(game, i < framesPerPage / 2 ? -2.0f : 2.0f);
                        double us = game.frames(1) * 1000;
                        out.push_back(us);
                        pageOut.push_back({us, cardsShown(*shown)});
                    }
                }
            }
        }
        state.SetIterationTime(bench::millisecondsSince(t0) / 1000);
    }
    game.ownEverything();
    std::vector<double> equalStarters, equalEverything;
    for (std::size_t p = 0; p < pages; ++p) {
        // A screenful: the cards the full list shows in most of its frames.
        std::map<int, int> seen;
        for (const auto& f : pageEverything[p]) ++seen[f.second];
        int screenful = 0;
        for (const auto& [cards, frames] : seen)
            if (frames > seen[screenful]) screenful = cards;
        double a = medianAt(pageStarters[p], screenful), b = medianAt(pageEverything[p], screenful);
        state.counters[std::string("ratio_") + names[p]] = a > 0 ? b / a : 0;
        if (a <= 0 || b <= 0) continue;
        for (const auto& [us, cards] : pageStarters[p])
            if (cards == screenful) equalStarters.push_back(us);
        for (const auto& [us, cards] : pageEverything[p])
            if (cards == screenful) equalEverything.push_back(us);
    }
    double a = bench::median(starters), b = bench::median(everything);
    state.counters["starters_us"] = a;
    state.counters["everything_us"] = b;
    if (equalStarters.empty())
        throw std::runtime_error("no page of the starters shows a full screen of cards");
    double ea = bench::median(equalStarters), eb = bench::median(equalEverything);
    state.counters["equal_starters_us"] = ea;
    state.counters["equal_everything_us"] = eb;
    state.counters["ratio_equal_content"] = eb / ea;
    double ratio = a > 0 ? b / a : 0;
    state.counters["ratio"] = ratio;
    countLimit(state, "inventory frame, everything / starters", ratio, inventoryGrowthLimit, "x");
}
BENCHMARK(BM_InventoryScrollFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
