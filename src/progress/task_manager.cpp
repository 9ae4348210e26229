/*
 * Shows the daily task on offer, checks its goals against the store and pays its award. The state
 * lies in three stored numbers: TaskCount is the last task claimed, TaskDay the CountDay of that
 * claim, and TaskStart tells whether the baselines of the current task are written. Tasks()
 * redraws everything from them and leaves its verdict in compliteTask, which claim() reads before
 * it calls the handler for the task. Paying moves the three numbers on, so the next Tasks() shows
 * the waiting text or the following task.
 */
#include "progress/task_manager.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "items/game.h"
#include "items/item_list.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/localized_text.h"
#include "shell/save_system.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace {

const platform::Log taskLog{"TaskManager"};

platform::Store& prefs() { return engine::host().store(); }
int stored(std::string_view key) { return static_cast<int>(prefs().getInt(key, 0)); }

/// The goal card's lines are its children between the heading and the last two.
int lineCount(const engine::Object& card) { return std::max(0, card.childCount() - 3); }

} // namespace

void TaskManager::onEnable() {
    Tasks();
    Add26();
}

// The number of the task to show, or 0 for none. The first task ignores the day; later ones wait
// until CountDay differs from the day of the last claim. With TaskCount 3 and TaskDay 5 the answer
// is 0 while CountDay is 5, and 4 once it is 6.
int TaskManager::offered() {
    int claimed = stored("TaskCount");
    if (claimed == 0) return 1;
    if (claimed >= 1 && claimed < progress::taskCount && stored("TaskDay") != stored("CountDay"))
        return claimed + 1;
    return 0;
}

void TaskManager::Tasks() {
    taskLog.debug("TaskCount: {}, CountDay: {}, TaskDay: {}", stored("TaskCount"), stored("CountDay"),
                  stored("TaskDay"));
    // Starts as true and is only ever lowered by the checks below, so one unmet goal settles the
    // task.
    compliteTask = true;
    // Whatever the last evaluation showed goes first: a line no longer met loses its tick, and the
    // waiting text never stays beside a task.
    if (auto* back = textBack.tryGet()) back->object().setActive(false);
    OffAllTasks();

    const int n = offered();
    if (n == 0) {
        auto* back = textBack.tryGet();
        if (!back) return;
        back->object().setActive(true);
        if (auto* words = back->object().find<shell::LocalizedText>()) {
            words->key = stored("TaskCount") >= progress::taskCount ? "EndDalyQest" : "TaskWaiting";
            words->UpdateText();
        }
        return;
    }
    auto* panel = tasks[n - 1].tryGet();
    if (!panel) return;
    // Set before any baseline or check, since baselineKey builds its keys from this panel's name.
    task = *panel;
    const auto& goals = progress::task(n).goals;
    // Baselines are taken once, when the task is first shown; later evaluations must not move
    // them, or progress made since would vanish.
    if (stored("TaskStart") == 0) {
        prefs().setInt("TaskStart", 1);
        for (const auto& goal : goals) SetBaseline(goal);
    }
    for (std::size_t i = 0; i < goals.size(); ++i) Check(static_cast<int>(i) + 1, goals[i]);
    CompliteTaske(*panel);
}

void TaskManager::OffAllTasks() {
    for (auto& ref : tasks) {
        auto* panel = ref.tryGet();
        if (!panel || panel->childCount() < 2) continue;
        panel->setActive(false);
        auto& card = panel->child(0);
        card.setActive(true);
        panel->child(1).setActive(false);
        // A card of 6 children has 6 − 3 = 3 lines, children 1 to 3; child 2 of a line is its
        // tick.
        for (int line = 1; line <= lineCount(card); ++line) {
            auto& l = card.child(line);
            if (l.childCount() > 2) l.child(2).setActive(false);
        }
        if (card.childCount() > 0) card.child(card.childCount() - 1).setActive(false);
    }
}

// Of the card's last two children exactly one is shown: the last when every goal is met, the one
// before it otherwise. The card needs at least two children.
void TaskManager::CompliteTaske(engine::Object& panel) {
    panel.setActive(true);
    auto& card = panel.child(0);
    card.setActive(true);
    const int n = card.childCount();
    card.child(n - 2).setActive(!compliteTask);
    card.child(n - 1).setActive(compliteTask);
}

void TaskManager::Add26() {
    using shell::SaveSystem;
    const int claimed = stored("TaskCount");
    // The gifts of the first two claims, for a player who claimed those before they came with them:
    // one who has them already is not told of them as new a second time.
    auto catchUp = [](int id) {
        if (!items::ItemList(prefs().getString("allIndexOfBuyedProduct")).contains(id)) Game::Get(id);
    };
    if (claimed >= 2 && !SaveSystem::GetBool("Add26")) {
        // The flag is set whether or not the item is missing, so each gift is looked at once.
        SaveSystem::Save("Add26", true);
        catchUp(26);
    }
    if (claimed >= 3 && !SaveSystem::GetBool("Add255")) {
        SaveSystem::Save("Add255", true);
        catchUp(255);
    }
}

// The panel's name keeps the baselines of different tasks apart; renaming a panel loses those of a
// task under way. An empty result means the goal has no baseline or no task is current.
std::string TaskManager::baselineKey(const progress::Goal& goal) {
    const auto& prefix = progress::goalKind(goal.kind).prefix;
    auto* panel = task.tryGet();
    if (prefix.empty() || !panel) return {};
    return std::string(prefix) + panel->name;
}

void TaskManager::SetBaseline(const progress::Goal& goal) {
    std::string key = baselineKey(goal);
    if (!key.empty()) prefs().setInt(key, progress::goalNow(goal));
}

void TaskManager::Check(int line, const progress::Goal& goal) {
    std::string key = baselineKey(goal);
    // A goal without a baseline is measured from 0.
    int start = key.empty() ? 0 : stored(key);
    if (progress::goalMet(goal, progress::goalNow(goal), start)) {
        if (auto* panel = task.tryGet()) panel->child(0).child(line).child(2).setActive(true);
    } else {
        compliteTask = false;
    }
}

// Compares whole entries as text: in "I26I255", "26" is found, "2" and "026" are not. Unlike the
// category counts, it also accepts an entry before the first "I".
bool TaskManager::CheckItemAchive(std::string_view s) {
    const std::string list = prefs().getString("allIndexOfBuyedProduct");
    // Must come first, because front() needs a non-empty text.
    if (list.empty()) return false;
    // Split at every "I", the empty part before the first one skipped.
    std::size_t from = list.front() == 'I' ? 1 : 0;
    for (;;) {
        const std::size_t to = std::min(list.find('I', from), list.size());
        if (std::string_view(list).substr(from, to - from) == s) return true;
        if (to == list.size()) return false;
        from = to + 1;
    }
}

void TaskManager::checkOwned(int line, std::string_view item) {
    if (!CheckItemAchive(item)) {
        compliteTask = false;
    } else if (auto* panel = task.tryGet()) {
        panel->child(0).child(line).child(2).setActive(true);
    }
}

// Both ends count, so 1 to 3 holds three numbers and asking for five gives an empty result. The
// numbers come back in no particular order, as they leave a hash set.
std::vector<int> TaskManager::GenerateUniqueRandomNumbers(int min, int max, int count) {
    if (static_cast<long long>(max) - min + 1 < count) {
        taskLog.error("Диапазон слишком мал для генерации уникальных чисел!");
        return {};
    }
    const int span = static_cast<int>(std::min<long long>(static_cast<long long>(max) - min + 1, INT_MAX));
    std::unordered_set<int> drawn;
    while (static_cast<int>(drawn.size()) < count) drawn.insert(min + engine::random().range(0, span));
    return {drawn.begin(), drawn.end()};
}

// Pays without checking anything; claim() does that beforehand.
void TaskManager::GetAwardButton(int n) {
    const auto& t = progress::task(n);
    prefs().setInt("TaskDay", stored("CountDay"));
    prefs().setInt("TaskCount", n);
    if (t.coins > 0) AddMoney(t.coins);
    for (const auto& good : t.goods) {
        switch (good.kind) {
        case progress::GoodKind::Item:
            AddItem(good.number);
            break;
        case progress::GoodKind::Cocktail:
            AddCocktail(good.number);
            break;
        case progress::GoodKind::LakeDecoration:
            AddLakeDecoration(good.name);
            break;
        case progress::GoodKind::Flag:
            prefs().setInt(good.name, 1);
            break;
        case progress::GoodKind::FishSkin:
            // Replaces the whole text, where items and cocktails are appended to theirs.
            prefs().setString("FishSkin", "1,2");
            break;
        case progress::GoodKind::GrantedItem:
            break;
        }
    }
    // Makes the next task take its own baselines when it is first shown.
    prefs().setInt("TaskStart", 0);
    prefs().setInt("Token", stored("Token") + 1);
    TestMod();
    // A granted item saves the store to disk at once: by then the whole claim is written.
    for (const auto& good : t.goods)
        if (good.kind == progress::GoodKind::GrantedItem) Game::Get(good.number);
    LoginTimeTracker::TrackDailyTask("task_" + std::to_string(n));
}

void TaskManager::claim(int n) {
    // Evaluated again first: only the task on screen, with every line met at this moment, pays.
    Tasks();
    // A second press finds offered() changed by the first claim and pays nothing.
    if (offered() == n && compliteTask) (this->*awardButtons[n - 1])();
    Tasks();
    Add26();
}

// Handler n must land in slot n − 1, where claim() looks for it, so the numbers have to run
// upwards from 1.
#define FT_AWARD_HANDLER(n) &TaskManager::GetAwardButton##n,
const std::array<TaskManager::Handler, progress::taskCount> TaskManager::awardButtons{
    FT_TASK_NUMBERS(FT_AWARD_HANDLER)};
#undef FT_AWARD_HANDLER

// Closes the day with a token but leaves TaskCount alone: after TaskCount 4, task 5 is offered
// again on a later day, with new baselines.
void TaskManager::GetAwardAutoTask() {
    prefs().setInt("TaskDay", stored("CountDay"));
    prefs().setInt("TaskStart", 0);
    prefs().setInt("Token", stored("Token") + 1);
    TestMod();
}

void TaskManager::AddMoney(int count) {
    prefs().setInt("Money", prefs().getInt("Money", 0) + count);
    LoginTimeTracker::TrackMoney();
}

// Appends without looking for the number, so an item given twice is listed twice and counts twice
// in its category.
void TaskManager::AddItem(int id) {
    prefs().setString("allIndexOfBuyedProduct",
                      prefs().getString("allIndexOfBuyedProduct") + "I" + std::to_string(id));
}

// The default keeps the first five recipes when nothing is stored yet: recipe 7 then gives
// "0,1,2,3,4,7".
void TaskManager::AddCocktail(int recipe) {
    prefs().setString("AllCocktail",
                      prefs().getString("AllCocktail", "0,1,2,3,4") + "," + std::to_string(recipe));
}

void TaskManager::AddLakeDecoration(std::string_view name) {
    prefs().setInt("FishGameObj" + std::string(name), 1);
}

// Has to run after TaskDay is written. A day of −1 differs from any CountDay of 0 or more, so the
// next task is offered at once.
void TaskManager::TestMod() {
    if (testMod) prefs().setInt("TaskDay", -1);
}
