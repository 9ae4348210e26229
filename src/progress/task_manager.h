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
#include <vector>

namespace engine::ui {
class Label;
}

/// Every goal kind whose line takes a baseline, with the names of its setter and its check:
/// `X(kind, SetCountName, CountName)` makes both over the kind's row of the goal-kind table.
#define FT_GOAL_PAIRS(X)                                                                                     \
    X(Lake, SetCountLake, CountLake)                                                                         \
    X(MadeCofe, SetCountMadeCofe, CountMadeCofe)                                                             \
    X(Coctail, SetCountCoctail, CountCoctail)                                                                \
    X(Achivement, SetCountAchivement, CountAchivement)                                                       \
    X(GrowFlowersWasDone, SetCountGrowFlowersWasDone, CountGrowFlowersWasDone)                               \
    X(FlowersGard, SetCountFlowersGard, CountFlowersGard)                                                    \
    X(FlowersHome, SetCountFlowersHome, CountFlowersHome)                                                    \
    X(FlowersCafe, SetCountFlowersCafe, CountFlowersCafe)                                                    \
    X(DecorationGard, SetCountDecorationGard, CountDecorationGard)                                           \
    X(DecorationHome, SetCountDecorationHome, CountDecorationHome)                                           \
    X(RugsCafe, SetCountRugsCafe, CountRugsCafe)                                                             \
    X(TablesCafe, SetCountTablesCafe, CountTablesCafe)                                                       \
    X(FlowersStore, SetCountFlowersStore, CountFlowersStore)                                                 \
    X(CustomersFlowersWasSell, SetCountCustomersFlowersWasSell, CountCustomersFlowersWasSell)                \
    X(UnicHome, SetCountUnicHome, CountUnicHome)                                                             \
    X(DecorationsStore, SetCountDecorationsStore, CountDecorationsStore)                                     \
    X(ItemCharacterWasBuyed, SetCountItemCharacterWasBuyed, CountItemCharacterWasBuyed)                      \
    X(GorshockWasBuyed, SetCountGorshockWasBuyed, CountGorshockWasBuyed)                                     \
    X(DecorationsCafe, SetCountDecorationsCafe, CountDecorationsCafe)                                        \
    X(FilmsWasPlayed, SetCountFilmsWasPlayed, CountFilmsWasPlayed)                                           \
    X(DecorationsTent, SetCountDecorationsTent, CountDecorationsTent)                                        \
    X(TryPlayMiniGameMashine, SetCountTryPlayMiniGameMashine, CountTryPlayMiniGameMashine)                   \
    X(FlowersTent, SetCountFlowersTent, CountFlowersTent)                                                    \
    X(RugsTent, SetCountRugsTent, CountRugsTent)                                                             \
    X(FilmsBuyed, SetCountFilmsBuyed, CountFilmsBuyed)                                                       \
    X(Cashbox, SetCountCashbox, CountCashbox)                                                                \
    X(BarItems, SetCountBarItems, CountBarItems)                                                             \
    X(TreeHome, SetCountTreeHome, CountTreeHome)                                                             \
    X(SuspendedDecor, SetCountSuspendedDecor, CountSuspendedDecor)                                           \
    X(TentInTent, SetCountTentInTent, CountTentInTent)                                                       \
    X(RugsStore, SetCountRugsStore, CountRugsStore)                                                          \
    X(CafeBack, SetCountCafeBack, CountCafeBack)                                                             \
    X(GardFertizen, SetCountGardFertizenItemsWasBuyedIncIteraton, CountGardFertizenItemsWasBuyedIncIteraton) \
    X(FlashLightHome, SetCountFlashLightHome, CountFlashLightHome)                                           \
    X(GerderobGard, SetCountGerderobGard, CountGerderobGard)                                                 \
    X(PillowsRestroom, SetCountPillowsRestroom, CountPillowsRestroom)                                        \
    X(TentFurniture, SetCountTentFurniture, CountTentFurniture)

/// The goal kinds without a baseline: only `CountName(line)`.
#define FT_GOAL_CHECKS(X)                                                                                    \
    X(GrowFlowersPlayed, CountGrowFlowersPlayed)                                                             \
    X(StoreBuyLocation, CountStoreBuyLocation)                                                               \
    X(ChillBuyLocation, CountChillBuyLocation)

/// The tasks' numbers, 1 to 90, for `X(n)`.
// clang-format off
#define FT_TASK_TENS(X, t) X(t##0) X(t##1) X(t##2) X(t##3) X(t##4) X(t##5) X(t##6) X(t##7) X(t##8) X(t##9)
#define FT_TASK_NUMBERS(X)                                                                                   \
    X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9)                                                             \
    FT_TASK_TENS(X, 1) FT_TASK_TENS(X, 2) FT_TASK_TENS(X, 3) FT_TASK_TENS(X, 4)                              \
    FT_TASK_TENS(X, 5) FT_TASK_TENS(X, 6) FT_TASK_TENS(X, 7) FT_TASK_TENS(X, 8)                              \
    X(90)
// clang-format on

class TaskManager : public engine::Component {
public:
    /// The panel of the task being evaluated; the goal lines' baselines are kept under its name.
    inline static engine::Ref<engine::Object> task;
    /// `task0` to `task89`: the panel of task n is `tasks[n - 1]`.
    std::array<engine::Ref<engine::Object>, progress::taskCount> tasks;
    engine::Ref<engine::Object> autoTask; ///< the control that closes the day's task unpaid; not read here
    /// Shown instead of a panel while today's task is done, and for good after the last one.
    engine::Ref<engine::ui::Label> textBack;
    engine::Ref<engine::Object> ButtonTask; ///< the button that opens this screen; not read here
    bool compliteTask = true;               ///< every line evaluated so far is met
    bool testMod = false;                   ///< a claim opens the next task at once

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

    // The checks by name, one pair per goal kind: `SetCountLake()` takes the lake line's baseline,
    // `CountLake(stingNumber)` checks line `stingNumber` against it.
#define FT_GOAL_PAIR(kind, setter, name)                                                                     \
    static void setter() { SetBaseline({progress::GoalKind::kind}); }                                        \
    void name(int stingNumber) { Check(stingNumber, {progress::GoalKind::kind}); }
#define FT_GOAL_CHECK(kind, name)                                                                            \
    void name(int stingNumber) { Check(stingNumber, {progress::GoalKind::kind}); }
    FT_GOAL_PAIRS(FT_GOAL_PAIR)
    FT_GOAL_CHECKS(FT_GOAL_CHECK)
#undef FT_GOAL_PAIR
#undef FT_GOAL_CHECK
    /// The stock of flower kind `numberFluer` when the task began (kept, though the check reads now).
    static void SetCountFluers(int numberFluer) { SetBaseline({progress::GoalKind::Fluers, numberFluer}); }
    /// Met while at least `limit` flowers of kind `numberFluer` are in stock.
    void CountFluers(int stingNumber, int numberFluer, int limit) {
        Check(stingNumber, {progress::GoalKind::Fluers, numberFluer, limit});
    }
    /// Met while film `FilmId` is running in the cinema.
    void CheckPlayFils(int stingNumber, int FilmId) {
        Check(stingNumber, {progress::GoalKind::PlayFilm, FilmId});
    }

    /// Whether the owned list has an entry equal to `s`.
    static bool CheckItemAchive(std::string_view s);
    /// Met once the top reward of the lake's, the coffee machine's, the blender's or the bouquets'
    /// achievement is owned.
    void CheckLastAchiveLake(int stingNumber) { checkOwned(stingNumber, "1870"); }
    void CheckLastAchiveCofe(int stingNumber) { checkOwned(stingNumber, "1991"); }
    void CheckLastAchiveCoctail(int stingNumber) { checkOwned(stingNumber, "1190"); }
    void CheckLastAchiveFlowers(int stingNumber) { checkOwned(stingNumber, "3620"); }
    /// `count` different numbers from `min` to `max` inclusive; none when the range is too small.
    static std::vector<int> GenerateUniqueRandomNumbers(int min, int max, int count);

    // Claims
    /// Pays task `n` (1 to 90) and moves the sequence on. It tests nothing: the claim button is only
    /// shown for a met task, and `claim` runs it once.
    void GetAwardButton(int n);
    /// The claim handlers by task: `GetAwardButton37()` pays task 37.
#define FT_AWARD_BUTTON(n)                                                                                   \
    void GetAwardButton##n() { GetAwardButton(n); }
    FT_TASK_NUMBERS(FT_AWARD_BUTTON)
#undef FT_AWARD_BUTTON
    using Handler = void (TaskManager::*)();
    /// Task n's claim handler is `awardButtons[n - 1]`.
    static const std::array<Handler, progress::taskCount> awardButtons;
    /// The claim button of task `n`: runs its handler when it is the task on screen with every line
    /// met, then evaluates again, which hides the button. A second press before the screen changes
    /// pays nothing.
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

private:
    void checkOwned(int line, std::string_view item);
};
