/*
 * Sets up a running game on a throwaway save and drives it by hand, so that timings cover a known
 * state. The constructor checks the item tables, fills the save, starts the game and runs it for
 * 60 frames. From then on `frames` is the one place that steps the host and the platform clock,
 * and `enter`, `openStore` and `openInventory` build on it. The two ownership methods rewrite the
 * save's item lists between scene loads. `median` and `reportLimit` turn the times into figures
 * and verdicts.
 */
#include "game_session.h"

#include "engine/app/host.h"
#include "game.h"
#include "items/item_tables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/store.h"
#include "shell/game_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

std::unique_ptr<GameSession>* instance() {
    static std::unique_ptr<GameSession> session;
    return &session;
}

void closeShared() { instance()->reset(); }

} // namespace

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the mean of the
// middle two: {10, 1, 3, 2} sorts to {1, 2, 3, 10} and yields 2.5.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

std::vector<int> everyItem() {
    std::vector<int> out;
    for (const auto& table : items::ItemTables::shared().locations)
        for (const auto& item : table.items) out.push_back(item.id);
    return out;
}

// {3, 12} becomes "I3I12"; an empty list becomes an empty text.
std::string itemList(const std::vector<int>& numbers) {
    std::string text;
    for (int n : numbers) text += "I" + std::to_string(n);
    return text;
}

GameSession& GameSession::shared() {
    auto* slot = instance();
    if (!*slot) {
        slot->reset(new GameSession(true));
        // Registered after the session is built, so at exit it runs before the destructors of
        // statics made during that start-up, and the host closes while they still exist.
        std::atexit(closeShared);
    }
    return **slot;
}

std::unique_ptr<GameSession> GameSession::windowed() {
    return std::unique_ptr<GameSession>(new GameSession(false));
}

GameSession::GameSession(bool headless) {
    // Without the game's data beside the program (a copy run from elsewhere) the item tables are
    // empty, everything owned is nothing, and every figure would time an empty inventory.
    if (everyItem().empty())
        throw std::runtime_error("no item tables in " + platform::Files::dataFolder().string() +
                                 ": the benchmarks need the game's data beside them");
    char folder[] = "/tmp/ft-bench-XXXXXX";
    // mkdtemp writes the final name over the X's, hence the writable array.
    if (!mkdtemp(folder)) throw std::runtime_error("no temporary folder for the benchmark's save");
    home_ = folder;
    engine::HostOptions options;
    options.home = home_;
    options.headless = headless;
    options.seed = 1;
    options.clock = platform::fromCivil(2026, 6, 1, 12, 0, 0);
    host_ = std::make_unique<engine::Host>(options);
    auto& s = host_->store();
    // A played-in save: the tutorial and the first prompts are behind, the language is chosen.
    s.setInt("FirstIn", 2);
    s.setInt("check", 1);
    s.setString("Language", "en_US");
    s.setInt("Money", 100000);
    s.commit();
    game::install(*host_);
    game::start(*host_);
    frames(60);
}

GameSession::~GameSession() {
    // The host goes first, since its home is the folder about to be deleted. The error code
    // overload keeps a failed deletion from throwing out of a destructor.
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
}

void GameSession::ownEverything() {
    auto& s = host_->store();
    std::string all = itemList(everyItem());
    s.setString("allIndexOfBuyedProduct", all);
    s.setString("indToAdder", all);
    s.setInt("StoreBuyLocation", 1);
    s.setInt("ChillBuyLocation", 1);
    s.commit();
}

void GameSession::ownStarters() {
    auto& s = host_->store();
    s.setString("allIndexOfBuyedProduct", GameManager::StarterItems);
    s.setString("indToAdder", GameManager::StarterItems);
    s.setInt("StoreBuyLocation", 1);
    s.setInt("ChillBuyLocation", 1);
    s.commit();
}

double GameSession::frames(int count) {
    auto t0 = Clock::now();
    for (int i = 0; i < count; ++i) {
        host_->frame(1.0f / 60);
        // Game time moves a 60th of a second per frame however long the frame really took; the
        // result is measured on the steady clock instead.
        platform::clock().advance(platform::ticks::perSecond / 60);
    }
    return millisecondsSince(t0);
}

double GameSession::enter(const std::string& scene, int after) {
    auto t0 = Clock::now();
    host_->world().load(scene);
    for (int guard = 0; host_->world().activeSceneName() != scene; ++guard) {
        // Frames run for guard 0 to 10, so a scene gets eleven frames to appear before this
        // throws. If it is already the active one, the loop runs none.
        if (guard > 10) throw std::runtime_error("the scene " + scene + " did not load");
        frames(1);
    }
    frames(after);
    return millisecondsSince(t0);
}

double GameSession::openStore(int tab, int after) {
    using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;
    // The tab travels through static fields rather than an argument, so it is set before the load
    // is requested.
    Loader::indexInventOrStore = tab;
    return enter(Loader::storeAndInventoryScene, after);
}

double GameSession::openInventory(int tab, int after) {
    using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;
    Loader::indexInventOrStore = 0;
    Loader::indexInvent = tab;
    return enter(Loader::storeAndInventoryScene, after);
}

int GameSession::width() const { return host_->options().width; }
int GameSession::height() const { return host_->options().height; }

bool reportLimit(const std::string& what, double value, double limit, const char* unit,
                 const std::string& floor) {
    // A value equal to the limit passes; NaN compares false and so fails.
    bool ok = value <= limit;
    std::printf("LIMIT %-44s %8.2f %s <= %g %s  %s%s\n", (what + ":").c_str(), value, unit, limit, unit,
                ok ? "pass" : "FAIL", floor.empty() ? "" : ("  (floor: " + floor + ")").c_str());
    std::fflush(stdout);
    return ok;
}

} // namespace bench
