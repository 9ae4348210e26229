#pragma once
/// The ninety daily tasks as data: the kinds of goal a task line can have (what it counts, where its
/// baseline is kept, when it is met, and how the card shows it), then each task's goal lines and
/// its rewards. The task screen, the checks and the claims all read these tables.

#include "progress/get_set_progress_tasks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

/// When a goal line is met, given the count now and its baseline.
enum class Rule {
    Grew,         ///< now > start
    Ever,         ///< now > 0: no baseline
    StartFull,    ///< start = limit (all owned when the task began) or now > start
    NowFull,      ///< now = limit or now > start
    Changed,      ///< now != start
    ChangedOrAll, ///< now != start or now = limit
    Above,        ///< now > limit or now > start
    StartAbove,   ///< start > limit or now > start
    IsOne,        ///< the stored value is 1: no baseline
    Arcade,       ///< now > start, or the arcade's first score tier is reached
    Stock,        ///< the stock of the line's flower kind is at least the line's limit
    Film,         ///< the film running is the line's film
};

enum class GoalKind {
    Lake,
    GrowFlowersPlayed,
    MadeCofe,
    Coctail,
    Achivement,
    GrowFlowersWasDone,
    FlowersGard,
    FlowersHome,
    FlowersCafe,
    DecorationGard,
    DecorationHome,
    RugsCafe,
    TablesCafe,
    StoreBuyLocation,
    FlowersStore,
    CustomersFlowersWasSell,
    UnicHome,
    DecorationsStore,
    ItemCharacterWasBuyed,
    GorshockWasBuyed,
    DecorationsCafe,
    ChillBuyLocation,
    FilmsWasPlayed,
    DecorationsTent,
    TryPlayMiniGameMashine,
    FlowersTent,
    RugsTent,
    FilmsBuyed,
    Cashbox,
    BarItems,
    TreeHome,
    SuspendedDecor,
    TentInTent,
    RugsStore,
    CafeBack,
    GardFertizen,
    Fluers,
    FlashLightHome,
    PlayFilm,
    GerderobGard,
    PillowsRestroom,
    TentFurniture,
};
inline constexpr int goalKindCount = 42;

struct GoalKindInfo {
    std::string_view check;  ///< the check's name on the task manager ("CountLake")
    std::string_view prefix; ///< the baseline key's prefix; empty: no baseline
    Rule rule;
    int limit = 0;                    ///< the number the rule compares with; a category's own size
    std::optional<Category> category; ///< counted in the owned list; otherwise by `read`
    int (*read)() = nullptr;          ///< the count now, for kinds that are not a category
    std::string_view icon;            ///< the line's picture; empty: a picture of the category's first member
    std::string_view text;            ///< the line's text key
};
const GoalKindInfo& goalKind(GoalKind kind);

/// One goal line of a task: its kind and, for a flower stock, the kind of flower and the stock
/// wanted, for a film the film's number.
struct Goal {
    GoalKind kind;
    int a = 0, b = 0;
};

/// The count a goal line compares now.
int goalNow(const Goal& goal);
/// Whether a line is met, given its count now and its baseline.
bool goalMet(const Goal& goal, int now, int start);
/// A line's text key: its kind's, or for stock and film goals the one of its flower or film.
std::string goalText(const Goal& goal);
/// A line's picture: its kind's, or a picture of its category's first member.
std::string goalIcon(const Goal& goal);

/// What a claim pays besides its coins and its token.
enum class GoodKind {
    Item,           ///< added to the owned list as it is
    GrantedItem,    ///< granted with its toast, unless owned
    Cocktail,       ///< a blender recipe number added to "AllCocktail"
    LakeDecoration, ///< "FishGameObj" + name := 1
    Flag,           ///< the key := 1 (coffee machine and fridge parts)
    FishSkin,       ///< the lake fish's second colours
};

struct Good {
    GoodKind kind;
    int number = 0;             ///< ItemNumber or recipe
    std::string_view name = {}; ///< lake decoration or stored key
};

struct Task {
    std::vector<Goal> goals; ///< one to five lines
    int coins = 0;
    std::vector<Good> goods;
};

inline constexpr int taskCount = 90;
/// Task n (1 to 90) is `task(n)`.
const Task& task(int n);

} // namespace progress
