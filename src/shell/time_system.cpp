/*
 * Keeps the play calendar and the new-game values in the store. Awake counts the day, start fills
 * in a new game while `check` is 0, and switching off stamps the time. Times are stored as text
 * holding the clock's number and are read back with parseTicks.
 */
#include "shell/time_system.h"

#include "engine/app/host.h"
#include "engine/input/input.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "shell/game_manager.h"

#include <string>

namespace {
platform::Store& store() { return engine::host().store(); }
} // namespace

void TimeSystem::awake() {
    engine::host().setVsync(true);
    // One finger at a time: a second one would start a second drag of the view or a second purchase.
    if (auto* input = engine::engineInstance().find<engine::Input>()) input->multiTouch = false;
    SumVizitor();
}

void TimeSystem::start() {
    if (GameManager::check == 0) resetNewGame();
}

void TimeSystem::onDisable() {
    // Skipped when there is no host, because store() reaches the store through it.
    if (engine::hasHost()) store().setString("LastSession", std::to_string(platform::clock().nowLocal()));
}

void TimeSystem::SumVizitor() {
    auto& s = store();
    const auto stage = GameManager::storedInt("FirstIn");
    if (stage == 0 || stage == 1) return;
    const auto& clock = platform::clock();
    const std::string tomorrowText = GameManager::storedText("DateTimeTomorow");
    const std::string nextMidnight = std::to_string(clock.nextLocalMidnight());
    const auto day = GameManager::storedInt("CountDay");
    // The first counted day: there is no earlier midnight to compare with, so the count starts at
    // 1 and the coming midnight is stored.
    if (day == 0 || tomorrowText.empty()) {
        s.setString("DateTimeTomorow", nextMidnight);
        s.setInt("CountDay", 1);
        return;
    }
    auto tomorrow = platform::parseTicks(tomorrowText);
    if (!tomorrow) {
        // A damaged date counts no day: the count goes on from the coming midnight.
        s.setString("DateTimeTomorow", nextMidnight);
        return;
    }
    // While the stored midnight is still ahead, today has been counted already.
    if (*tomorrow >= clock.nowLocal()) return;
    // One start adds one day however long the player was away: with a count of 4 and three days
    // missed it becomes 5. The next midnight is taken from now, not from the old date, so the
    // missed days are not caught up on later starts.
    s.setInt("CountDay", day + 1);
    s.setString("DateTimeTomorow", nextMidnight);
}

void TimeSystem::resetNewGame() {
    auto& s = store();
    s.setInt("Money", startingMoney);
    // When start calls this, `check` is 0, so 1 is stored.
    s.setInt("check", GameManager::check + 1);
    // The lists are set both in GameManager's statics and in the store, so that readers of either
    // see the same new game; a list added here needs both writes. GorshocCountitem is different:
    // its current static value is stored, not reset.
    GameManager::indToAdder = GameManager::StarterItems;
    GameManager::allIndexOfBuyedProduct = GameManager::StarterItems;
    GameManager::ClothesBuyed = GameManager::DefaultClothes;
    GameManager::ClothesBuyedInLocation = GameManager::DefaultClothes;
    s.setInt("GorshocCountitem", GameManager::GorshocCountitem);
    s.setString("indToAdder", GameManager::StarterItems);
    s.setString("allIndexOfBuyedProduct", GameManager::StarterItems);
    s.setString("ClothesBuyed", GameManager::DefaultClothes);
    s.setString("ClothesBuyedInLocation", GameManager::DefaultClothes);
}
