// The game measured in processes of its own, each in a window (the offscreen video driver's unless
// told otherwise): what a frame of each furnished location costs against bare SDL, the whole frames of
// the scrolling inventory, the start to the first touchable frame, the peak memory of the locations and the
// store, scene after scene, and a minimised game. Each tells its figures to the benchmark that started it
// (whole_game_bench.cpp).

#include "bare_frame.h"
#include "child.h"
#include "game_session.h"
#include "inventory_scroll.h"
#include "scene_changes.h"

#include "engine/app/host.h"
#include "engine/input/input.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "game.h"
#include "placement/inventar_adder.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "shell/switch_zone.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::GameSession;
using bench::tell;

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

SDL_Renderer* gameRenderer() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id))
            if (SDL_Renderer* r = SDL_GetRenderer(w)) return r;
    throw std::runtime_error("the game has no window to draw on");
}

std::size_t errorCount(GameSession& game) { return game.host().world().errors().entries.size(); }

/// Drags the view by `dy` pixels over a few frames, as a finger looks around a location.
void drag(GameSession& game, float dy) {
    auto& input = game.host().input();
    engine::Vec2 from{game.width() * 0.5f, game.height() * 0.5f};
    input.pressAt(from);
    game.frames(1);
    for (int i = 1; i <= 12; ++i) {
        input.moveTo({from.x, from.y + dy * static_cast<float>(i) / 12});
        game.frames(1);
    }
    input.release();
    game.frames(20);
}

// ---- a frame of each furnished location against bare SDL ------------------------------------------

int frameRole(const std::vector<std::string>&) {
    auto game = GameSession::windowed();
    auto& host = game->host();
    host.setVsync(false);
    SDL_Renderer* sdl = gameRenderer();
    engine::render::Device* device = host.renderer().device();
    tell("opengl", bench::describeRenderer(sdl).rfind("opengl", 0) == 0 ? 1 : 0);
    for (std::size_t i = 0; i < SwitchZone::locationScenes.size(); ++i) {
        const std::string scene(SwitchZone::locationScenes[i]);
        game->openStore(1, 10);
        game->ownEverything();
        game->enter(scene, 90); // every picture shown is read and uploaded
        bench::BareFrame bare(sdl, host.renderer().lastDrawList());
        for (int k = 0; k < 10; ++k) bare.draw();
        bench::finishDrawing(sdl);
        host.renderer().setDevice(nullptr);
        bench::FrameTurns turns(sdl, bare,
                                {[&] {
                                     host.engine().step(1.0f / 60);
                                     platform::clock().advance(platform::ticks::perSecond / 60);
                                 },
                                 [&] { host.engine().draw(); },
                                 [&] { device->submit(host.renderer().lastDrawList()); }});
        for (int k = 0; k < 300; ++k) turns.turn();
        host.renderer().setDevice(device);
        const std::string key = "location" + std::to_string(i);
        tell(key + ".triangles", bare.triangleCount());
        tell(key + ".engine_ms", turns.engineMs());
        tell(key + ".sdl_ms", turns.bareMs());
        tell(key + ".step_ms", turns.stepMs());
        tell(key + ".list_ms", turns.listMs());
        tell(key + ".submit_ms", turns.submitMs());
        tell(key + ".sdl_calls_ms", turns.bareCallsMs());
    }
    tell("errors", static_cast<double>(errorCount(*game)));
    return 0;
}
const bench::Role frame("frame", frameRole);

// ---- whole frames of the scrolling inventory ---------------------------------------------------------

/// The inventory's scroll path in a window: each frame timed whole, from the step to the present drawn
/// (waited for with `glFinish`), as the player waits on it. Tells the figures of `bench::summarise`.
int inventoryRole(const std::vector<std::string>&) {
    auto game = GameSession::windowed();
    game->host().setVsync(false);
    SDL_Renderer* sdl = gameRenderer();
    tell("opengl", bench::describeRenderer(sdl).rfind("opengl", 0) == 0 ? 1 : 0);
    auto frames = bench::scrollInventory(*game, [&] {
        auto t0 = bench::Clock::now();
        game->frames(1);
        bench::finishDrawing(sdl);
        return bench::millisecondsSince(t0);
    });
    auto f = bench::summarise(frames);
    tell("frames", static_cast<double>(frames.size()));
    tell("starters_ms", f.starters);
    tell("everything_ms", f.everything);
    tell("equal_starters_ms", f.equalStarters);
    tell("equal_everything_ms", f.equalEverything);
    auto [fastest, slowest] = std::minmax_element(frames.begin(), frames.end(),
                                                  [](const auto& x, const auto& y) { return x.ms < y.ms; });
    tell("fastest_ms", fastest->ms);
    tell("slowest_ms", slowest->ms);
    for (std::size_t p = 0; p < bench::inventoryPages.size(); ++p)
        tell(std::string("ratio_") + bench::inventoryPages[p], f.pageEqualRatio[p]);
    tell("errors", static_cast<double>(errorCount(*game)));
    return 0;
}
const bench::Role inventory("inventory", inventoryRole);

// ---- the start to the first touchable frame ---------------------------------------------------------

/// The game started on the played-in save in the folder `args[0]`, as a player starts it; tells
/// "ready" once the home is shown and a touch would reach its store button.
int startRole(const std::vector<std::string>& args) {
    if (args.empty()) throw std::invalid_argument("start: the save's folder");
    engine::HostOptions options;
    options.home = args[0];
    engine::Host host(options);
    auto& s = host.store();
    s.setInt("FirstIn", 2);
    s.setInt("check", 1);
    s.setInt("ComicCount", 5);
    s.setString("Language", "en_US");
    s.commit();
    game::install(host);
    game::start(host);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (int frames = 1; frames < 3000; ++frames) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        Uint64 now = SDL_GetPerformanceCounter();
        host.frame(static_cast<float>(static_cast<double>(now - last) / frequency));
        last = now;
        if (host.world().activeSceneName() != "SceneHome") continue;
        for (auto& t : host.input().targets()) {
            if (t.object && t.object->name == "StoreButton") {
                bench::tell("ready", frames);
                bench::tell("errors", static_cast<double>(host.world().errors().entries.size()));
                return 0;
            }
        }
    }
    return 1;
}
const bench::Role start("start", startRole);

// ---- peak memory: the five locations furnished, and the store ------------------------------------

int memoryRole(const std::vector<std::string>&) {
    auto game = GameSession::windowed();
    // Every page of the store, scrolled to its end and back.
    for (int tab = 1; tab <= 6; ++tab) {
        game->openStore(tab, 30);
        auto& input = game->host().input();
        input.moveTo({game->width() * 0.5f, game->height() * 0.6f});
        for (int i = 0; i < 120; ++i) {
            input.wheel({0, i < 60 ? -3.0f : 3.0f});
            game->frames(1);
        }
    }
    game->ownEverything();
    // Every slot filled, one item to a slot as the game keeps its placed list (it drops the others
    // when the inventory starts): the stacked backdrops of every item at once are no state to play.
    auto& store = game->host().store();
    store.setString("indToAdder",
                    InventarAdder::RemoveDuplicatesWithCustomRanges(store.getString("indToAdder")));
    store.commit();
    // Each location with every slot filled, looked at from the bottom to the top and back.
    for (auto scene : SwitchZone::locationScenes) {
        game->enter(std::string(scene), 30);
        drag(*game, 500);
        drag(*game, -500);
    }
    tell("errors", static_cast<double>(errorCount(*game)));
    tell("peak_mb", bench::peakResidentMb());
    return 0;
}
const bench::Role memory("memory", memoryRole);

// ---- scene after scene -----------------------------------------------------------------------------

/// `args[0]` changes, every scene in turn; tells each change's median and worst milliseconds and
/// the resident memory after the first round of changes that reaches 20 and after the last whole
/// round, so that both are read with the same scene shown.
int changesRole(const std::vector<std::string>& args) {
    const int count = args.empty() ? 500 : std::stoi(args[0]);
    auto game = GameSession::windowed();
    game->ownEverything();
    game->enter("SceneHome", 30);
    auto changes = bench::everyChange();
    std::erase_if(changes, [](const bench::Change& c) { return c.name == "no change"; });
    const int round = static_cast<int>(changes.size());
    const int early = (20 + round - 1) / round * round, late = count / round * round;
    std::map<std::string, std::vector<double>> times;
    for (int i = 0; i < late; ++i) {
        const bench::Change& c = changes[static_cast<std::size_t>(i % round)];
        times[c.name].push_back(c.run(*game));
        game->frames(10);
        if (i + 1 == early) tell("rss_mb_early", bench::residentMb());
    }
    tell("rss_mb_late", bench::residentMb());
    tell("changes_early", early);
    tell("changes_late", late);
    tell("kinds", static_cast<double>(times.size()));
    for (const auto& [kind, ms] : times) {
        std::string name = kind;
        std::replace(name.begin(), name.end(), ' ', '_'); // a key is one word
        tell("change." + name + ".median_ms", bench::median(ms));
        tell("change." + name + ".worst_ms", *std::max_element(ms.begin(), ms.end()));
    }
    tell("errors", static_cast<double>(errorCount(*game)));
    return 0;
}
const bench::Role changes("changes", changesRole);

// ---- a minimised game ------------------------------------------------------------------------------

/// The game's own loop in the home; after a while the window is minimised for `args[0]` seconds,
/// then restored. Tells the frames drawn and the share of a core used while shown and minimised.
int minimisedRole(const std::vector<std::string>& args) {
    const double seconds = args.empty() ? 5 : std::stod(args[0]);
    auto game = GameSession::windowed();
    auto& host = game->host();
    std::atomic<long> draws{0};
    host.renderer().addLayer(1000, [&draws](engine::render::DrawList&) { ++draws; });
    auto window = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    };
    std::thread watcher([&] {
        using namespace std::chrono;
        auto measure = [&](double s, const std::string& name) {
            long d0 = draws;
            double c0 = cpuMs();
            auto t0 = steady_clock::now();
            std::this_thread::sleep_for(duration<double>(s));
            double wall = duration<double, std::milli>(steady_clock::now() - t0).count();
            tell(name + ".draws", static_cast<double>(draws - d0));
            tell(name + ".cpu_pct", (cpuMs() - c0) / wall * 100);
        };
        std::this_thread::sleep_for(duration<double>(1.0));
        measure(2, "shown");
        window(SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(milliseconds(500));
        measure(seconds, "minimised");
        window(SDL_WINDOWEVENT_RESTORED);
        std::this_thread::sleep_for(milliseconds(500));
        measure(1, "restored");
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    host.run();
    watcher.join();
    tell("errors", static_cast<double>(errorCount(*game)));
    return 0;
}
const bench::Role minimised("minimised", minimisedRole);

} // namespace
