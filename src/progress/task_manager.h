#pragma once
/// TaskManager: the daily tasks' screen. It offers one of the ninety tasks at a time, at most one new
/// one per play day: each time the screen is shown it picks the current task, takes the baselines of
/// its goal lines the first time, ticks the lines that are met, and shows the claim button when all
/// are (or the pending mark). A claim pays the task's rewards and moves the sequence on; the next task
/// waits for the next play day ("CountDay"). Stored: "TaskCount" (tasks claimed), "TaskDay" (the play
/// day of the last claim), "TaskStart" (the current task's baselines are taken), and one baseline per
/// goal line under its kind's prefix and the panel's name.
///
/// Each task panel: child 0 the goal card (child 0 its heading, children 1 to k the goal lines, each
/// with its tick at index 2, then the pending mark and, last, the claim button); child 1 a spare that
/// every evaluation hides.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "progress/task_table.h"

#include <array>
#include <string>
#include <string_view>

namespace engine::ui {
class Label;
}

class TaskManager : public engine::Component {
public:
    /// The panel of the task being evaluated; the goal lines' baselines are kept under its name.
    inline static engine::Ref<engine::Object> task;
    /// `task0` to `task89`: the panel of task n is `tasks[n - 1]`.
    std::array<engine::Ref<engine::Object>, progress::taskCount> tasks;
    /// Shown instead of a panel while today's task is done, and for good after the last one.
    engine::Ref<engine::ui::Label> textBack;
    bool compliteTask = true; ///< every line evaluated so far is met
    bool testMod = false;     ///< a claim opens the next task at once

    /// The screen is shown: it is evaluated afresh.
    void onEnable() override;

    // The sequence
    /// Picks, prepares and evaluates the current task; shows its panel or `textBack`.
    void Tasks();
    /// Hides every panel with its claim button, its spare and its ticks.
    void OffAllTasks();
    /// Shows `panel` with its claim button when every line is met, its pending mark otherwise.
    void CompliteTaske(engine::Object& panel);
    /// Grants items 26 and 255 once each to a player who is past tasks 2 and 3 and lacks them.
    static void Add26();
    /// The task offered now (1 to 90), or 0 when none is: today's is done, or all are.
    static int offered();

    // Goal lines, on the panel in `task`
    /// The stored key of a line's baseline; empty for kinds without one.
    static std::string baselineKey(const progress::Goal& goal);
    /// Stores the line's count now as its baseline.
    static void SetBaseline(const progress::Goal& goal);
    /// Ticks line `line` when it is met; clears `compliteTask` when not.
    void Check(int line, const progress::Goal& goal);

    // Claims
    /// Pays task `n` (1 to 90) and moves the sequence on. It tests nothing: the claim button is only
    /// shown for a met task, and `claim` runs it once.
    void GetAwardButton(int n);
    /// The claim button of task `n`: pays it when it is the task on screen, then evaluates again, which
    /// hides the button. A second press before the screen changes pays nothing.
    void claim(int n);
    /// Closes the day's task without paying it: it comes back on the next play day, started afresh.
    void GetAwardAutoTask();
    static void AddMoney(int count);
    /// Appends `id` to the owned list as it is, even when it is owned.
    static void AddItem(int id);
    static void AddCocktail(int recipe);
    static void AddLakeDecoration(std::string_view name);
    /// The test switch: the next task opens at once.
    void TestMod();
};
