/*
 * Holds the fixed data of the ninety tasks and answers the questions asked about a goal line: how
 * far it is now, whether that meets it, and which text and picture it shows. Two tables carry it:
 * one row per goal kind, giving the rule and the source of the count, and one entry per task,
 * listing goal lines, coins and goods. A check goes in two steps: goalNow reads the present count
 * from the store, a play counter or an item category, and goalMet judges it against a baseline
 * that the caller took earlier through the same goalNow. Nothing here writes to the store, so
 * baselines and the place in the sequence are the caller's to keep.
 */
#include "progress/task_table.h"

#include "engine/app/host.h"
#include "items/item_tables.h"
#include "platform/store.h"

#include <array>
#include <stdexcept>

namespace progress {

namespace {

// Asks the host for the store at each call instead of keeping a reference, so the host has to be
// up before a count is read, but not when the tables are built.
platform::Store& prefs() { return engine::host().store(); }

// The fallback decides how a key that was never written is judged, so each caller picks one that
// its rule treats as unmet. The store's value is narrowed to int.
int stored(const char* key, int absent) { return static_cast<int>(prefs().getInt(key, absent)); }

using K = GoalKind;
using G = GoodKind;
using C = Category;
using S = GetSetProgressTasks;

// These small readers give each counter the same shape, a function without arguments returning
// int, so that a table row can hold a pointer to it and goalNow can call it without knowing the
// source.
int lake() { return playCount(PlayCounter::Lake); }
int potsPayouts() { return playCount(PlayCounter::GrowFlowers); }
int coffee() { return playCount(PlayCounter::MadeCofe); }
int blender() { return playCount(PlayCounter::Coctail); }
int bouquets() { return playCount(PlayCounter::BouquetSold); }
int films() { return playCount(PlayCounter::FilmShown); }
int arcade() { return playCount(PlayCounter::ArcadePlay); }
// A missing key reads as 0, which Rule::IsOne rejects, so the place counts as not bought until
// exactly 1 is stored. The tent's reader below works the same way.
int storeBought() { return stored("StoreBuyLocation", 0); }
int tentBought() { return stored("ChillBuyLocation", 0); }
// The fallback is -1 because 0 is a real film number: task 60 asks for film 0, and with a fallback
// of 0 that line would be met before any film number was stored.
int filmRunning() { return stored("FilmNumber", -1); }

// By GoalKind: the check, its baseline's prefix, its rule and what it counts, its picture and text.
const std::array<GoalKindInfo, goalKindCount> kinds{{
    {"CountLake", "CountLakeIncIterationTask", Rule::Grew, 0, {}, lake, "ui/goal_lake", "TaskGoalLake"},
    {"CountGrowFlowersPlayed", "", Rule::Ever, 0, {}, potsPayouts, "ui/goal_pots", "TaskGoalPotsDoubled"},
    {"CountMadeCofe",
     "CountCountMadeCofeIncIterationTask",
     Rule::Grew,
     0,
     {},
     coffee,
     "ui/goal_coffee",
     "TaskGoalCoffee"},
    {"CountCoctail",
     "CountCoctailIncIterationTask",
     Rule::Grew,
     0,
     {},
     blender,
     "ui/goal_blender",
     "TaskGoalBlender"},
    {"CountAchivement", "CountAchivementItemOnStartTask", Rule::StartFull, 0, C::Achievement, nullptr,
     "ui/goal_medal", "TaskGoalAchievement"},
    {"CountGrowFlowersWasDone",
     "CountGrowFlowersWasDoneIncIterationTask",
     Rule::StartFull,
     static_cast<int>(potsPrizes().size()),
     {},
     S::GetCountGrowFlowersWasDoneIncIteration,
     "ui/goal_pots",
     "TaskGoalPotsPrize"},
    {"CountFlowersGard", "CountFlowersGardWasBuyedIncIterationTask", Rule::StartFull, 0, C::FlowersGard,
     nullptr, "", "TaskGoalFlowersGard"},
    {"CountFlowersHome", "CountFlowersHomeWasBuyedIncIterationTask", Rule::StartFull, 0, C::FlowersHome,
     nullptr, "", "TaskGoalFlowersHome"},
    {"CountFlowersCafe", "CountFlowersCafeWasBuyedIncIterationTask", Rule::StartFull, 0, C::FlowersCafe,
     nullptr, "", "TaskGoalFlowersCafe"},
    {"CountDecorationGard", "CountDecorationGardWasBuyedIncIterationTask", Rule::StartFull, 0,
     C::DecorationGard, nullptr, "", "TaskGoalDecorationGard"},
    {"CountDecorationHome", "CountDecorationHomeWasBuyedIncIterationTask", Rule::StartFull, 0,
     C::DecorationHome, nullptr, "", "TaskGoalDecorationHome"},
    {"CountRugsCafe", "CountRugsCafeWasBuyedIncIterationTask", Rule::StartFull, 0, C::RugsCafe, nullptr, "",
     "TaskGoalRugsCafe"},
    {"CountTablesCafe", "CountTablesCafeWasBuyedIncIteratonTask", Rule::StartFull, 0, C::TablesCafe, nullptr,
     "", "TaskGoalTablesCafe"},
    {"CountStoreBuyLocation", "", Rule::IsOne, 0, {}, storeBought, "ui/place_store", "TaskGoalBuyStore"},
    {"CountFlowersStore", "CountFlowersStoreWasBuyedIncIteratonTask", Rule::StartFull, 0, C::FlowersStore,
     nullptr, "", "TaskGoalFlowersStore"},
    {"CountCustomersFlowersWasSell",
     "CountCustomersFlowersWasSellTask",
     Rule::Changed,
     0,
     {},
     bouquets,
     "ui/goal_bouquet",
     "TaskGoalBouquet"},
    {"CountUnicHome", "CountUnicHomeWasBuyedIncIteratonTask", Rule::StartFull, 0, C::UnicHome, nullptr, "",
     "TaskGoalUnicHome"},
    {"CountDecorationsStore", "CountDecorationsStoreWasBuyedIncIteratonTask", Rule::StartFull, 0,
     C::DecorationsStore, nullptr, "", "TaskGoalDecorationsStore"},
    {"CountItemCharacterWasBuyed",
     "CountItemCharacterWasBuyedIncIteratonTask",
     Rule::Above,
     44,
     {},
     S::GetCountItemCharacterWasBuyedIncIteraton,
     "ui/goal_clothes",
     "TaskGoalClothes"},
    {"CountGorshockWasBuyed",
     "CountGorshockWasBuyedIncIteratonTask",
     Rule::StartAbove,
     10,
     {},
     S::GetCountGorshockWasBuyedIncIteraton,
     "ui/goal_seedling",
     "TaskGoalSeedling"},
    {"CountDecorationsCafe", "CountDecorationsCafeWasBuyedIncIteratonTask", Rule::StartFull, 0,
     C::DecorationsCafe, nullptr, "", "TaskGoalDecorationsCafe"},
    {"CountChillBuyLocation", "", Rule::IsOne, 0, {}, tentBought, "ui/place_tent", "TaskGoalBuyTent"},
    {"CountFilmsWasPlayed",
     "CountFilmsWasPlayedTask",
     Rule::Grew,
     0,
     {},
     films,
     "ui/goal_film",
     "TaskGoalFilmShown"},
    {"CountDecorationsTent", "CountDecorationsTentWasBuyedIncIteratonTask", Rule::StartFull, 0,
     C::DecorationsTent, nullptr, "", "TaskGoalDecorationsTent"},
    {"CountTryPlayMiniGameMashine",
     "CountTryPlayMiniGameMashine",
     Rule::Arcade,
     0,
     {},
     arcade,
     "ui/goal_arcade",
     "TaskGoalArcade"},
    {"CountFlowersTent", "CountFlowersTentWasBuyedIncIteratonTask", Rule::StartFull, 0, C::FlowersTent,
     nullptr, "", "TaskGoalFlowersTent"},
    {"CountRugsTent", "CountRugsTentWasBuyedIncIteratonTask", Rule::StartFull, 0, C::RugsTent, nullptr, "",
     "TaskGoalRugsTent"},
    {"CountFilmsBuyed",
     "CountFilmsBuyedIncIteratonTask",
     Rule::ChangedOrAll,
     5,
     {},
     S::GetCountFilmsBuyedIncIteraton,
     "ui/goal_film",
     "TaskGoalFilmBought"},
    {"CountCashbox", "CountCashboxItemsWasBuyedIncIteratonTask", Rule::StartFull, 0, C::Cashbox, nullptr, "",
     "TaskGoalCashbox"},
    {"CountBarItems", "CountBarItemsWasBuyedIncIteratonTask", Rule::NowFull, 0, C::BarItems, nullptr, "",
     "TaskGoalBarItems"},
    {"CountTreeHome", "CountTreeHomeItemsWasBuyedIncIteratonTask", Rule::NowFull, 0, C::TreeHome, nullptr, "",
     "TaskGoalTreeHome"},
    {"CountSuspendedDecor", "CountSuspendedDecorItemsWasBuyedIncIteratonTask", Rule::NowFull, 0,
     C::SuspendedDecor, nullptr, "", "TaskGoalSuspendedDecor"},
    {"CountTentInTent", "CountTentInTentItemsWasBuyedIncIteratonTask", Rule::StartFull, 0, C::TentInTent,
     nullptr, "", "TaskGoalTentInTent"},
    {"CountRugsStore", "CountCountRugsStoreWasBuyedIncIteratonTask", Rule::StartFull, 0, C::RugsStore,
     nullptr, "", "TaskGoalRugsStore"},
    {"CountCafeBack", "CountCafeBackItemsWasBuyedIncIteratonTask", Rule::NowFull, 0, C::CafeBack, nullptr, "",
     "TaskGoalCafeBack"},
    {"CountGardFertizenItemsWasBuyedIncIteraton", "CountGardFertizenItemsWasBuyedIncIteraton", Rule::NowFull,
     0, C::GardFertizen, nullptr, "", "TaskGoalGardFertizen"},
    {"CountFluers", "CountFluersTask", Rule::Stock, 0, {}, nullptr, "ui/goal_stock", "TaskGoalStock"},
    {"CountFlashLightHome", "CountFlashLightHomeItemsWasBuyedIncIteraton", Rule::NowFull, 0,
     C::FlashLightHome, nullptr, "", "TaskGoalFlashLightHome"},
    {"CheckPlayFils", "", Rule::Film, 0, {}, filmRunning, "ui/goal_film", "TaskGoalFilm"},
    {"CountGerderobGard", "CountGerderobGardItemsWasBuyedIncIteratonTask", Rule::StartFull, 0,
     C::GerderobGard, nullptr, "", "TaskGoalGerderobGard"},
    {"CountPillowsRestroom", "CountPillowsRestroomItemsWasBuyedIncIteratonTask", Rule::StartFull, 0,
     C::PillowsRestroom, nullptr, "", "TaskGoalPillowsRestroom"},
    {"CountTentFurniture", "CountTentFurnitureItemsWasBuyedIncIteraton", Rule::NowFull, 0, C::TentFurniture,
     nullptr, "", "TaskGoalTentFurniture"},
}};

// By task: its goal lines, its coins and its goods.
const std::vector<Task>& tasks() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // The position is the task's number less one, and the numbers behind the entries are only
    // comments. Progress is saved as a count of claimed tasks, so inserting or moving an entry
    // changes which task a player with saved progress gets next. An entry with 0 coins and no
    // goods, such as task 46, still has to stand in its place. In the goods, a number identifies
    // items and cocktails, while lake decorations and flags carry 0 there and are told apart by
    // name.
    static const std::vector<Task> all{
        {{{K::Lake}, {K::GrowFlowersPlayed}, {K::MadeCofe}, {K::Coctail}, {K::Achivement}},
         500,
         {{G::GrantedItem, 26}}},                                                                      // 1
        {{{K::GrowFlowersWasDone}, {K::FlowersGard}, {K::FlowersHome}}, 500, {{G::GrantedItem, 255}}}, // 2
        {{{K::GrowFlowersWasDone}, {K::FlowersCafe}, {K::DecorationGard}}, 500, {}},                   // 3
        {{{K::GrowFlowersWasDone}, {K::DecorationHome}, {K::RugsCafe}},
         150,
         {{G::Cocktail, 5}, {G::LakeDecoration, 0, "Stone"}}}, // 4
        {{{K::GrowFlowersWasDone}, {K::FlowersGard}, {K::FlowersHome}},
         0,
         {{G::Cocktail, 6}, {G::LakeDecoration, 0, "Snail"}}}, // 5
        {{{K::GrowFlowersWasDone}, {K::TablesCafe}},
         175,
         {{G::Cocktail, 7}, {G::LakeDecoration, 0, "Crab"}}},                // 6
        {{{K::StoreBuyLocation}}, 200, {{G::Cocktail, 8}, {G::Item, 3900}}}, // 7
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::FlowersStore}},
         150,
         {{G::Cocktail, 9}, {G::LakeDecoration, 0, "Flashlights"}}},                           // 8
        {{{K::GrowFlowersWasDone}, {K::UnicHome}}, 150, {{G::Cocktail, 10}, {G::Item, 1339}}}, // 9
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::DecorationsStore}},
         100,
         {{G::Cocktail, 11}, {G::LakeDecoration, 0, "Frog"}}}, // 10
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::ItemCharacterWasBuyed}},
         130,
         {{G::LakeDecoration, 0, "Mushrooms"}, {G::Item, 1274}}}, // 11
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::GorshockWasBuyed}},
         100,
         {{G::Cocktail, 12}}}, // 12
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::DecorationsCafe}},
         150,
         {{G::Cocktail, 13}, {G::LakeDecoration, 0, "Corals"}}}, // 13
        {{{K::ChillBuyLocation}},
         200,
         {{G::Cocktail, 14}, {G::LakeDecoration, 0, "Torch"}, {G::Item, 4570}}}, // 14
        {{{K::GrowFlowersWasDone}, {K::FilmsWasPlayed}, {K::DecorationsTent}},
         100,
         {{G::LakeDecoration, 0, "Plant1"}, {G::Item, 490}}}, // 15
        {{{K::GrowFlowersWasDone}, {K::TryPlayMiniGameMashine}, {K::FlowersTent}},
         100,
         {{G::Item, 2402}, {G::FishSkin}}},                                                            // 16
        {{{K::GrowFlowersWasDone}, {K::RugsTent}}, 100, {{G::Item, 2362}}},                            // 17
        {{{K::GrowFlowersWasDone}, {K::Coctail}, {K::ItemCharacterWasBuyed}}, 150, {{G::Item, 1694}}}, // 18
        {{{K::CustomersFlowersWasSell}, {K::FilmsBuyed}}, 200, {{G::Item, 542}}},                      // 19
        {{{K::GrowFlowersWasDone}, {K::MadeCofe}, {K::FlowersTent}}, 100, {{G::Item, 3704}}},          // 20
        {{{K::GrowFlowersWasDone}, {K::Coctail}, {K::Cashbox}}, 100, {{G::Item, 543}}},                // 21
        {{{K::GrowFlowersWasDone}, {K::BarItems}, {K::Lake}}, 130, {{G::Item, 1218}}},                 // 22
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::FilmsWasPlayed}, {K::TreeHome}},
         120,
         {{G::Item, 544}}}, // 23
        {{{K::GrowFlowersWasDone}, {K::Coctail}, {K::CustomersFlowersWasSell}, {K::SuspendedDecor}},
         150,
         {{G::Item, 3564}}}, // 24
        {{{K::GrowFlowersWasDone}, {K::GorshockWasBuyed}, {K::MadeCofe}, {K::FilmsWasPlayed}},
         100,
         {{G::Flag, 0, "MashineCup"}}}, // 25
        {{{K::GrowFlowersWasDone}, {K::TryPlayMiniGameMashine}, {K::MadeCofe}, {K::ItemCharacterWasBuyed}},
         100,
         {{G::Item, 545}}}, // 26
        {{{K::GrowFlowersWasDone}, {K::Coctail}, {K::MadeCofe}, {K::TentInTent}},
         150,
         {{G::Item, 584}}}, // 27
        {{{K::GrowFlowersWasDone}, {K::Coctail}, {K::MadeCofe}, {K::ItemCharacterWasBuyed}},
         100,
         {{G::Item, 3521}}},                                                                           // 28
        {{{K::GrowFlowersWasDone}, {K::RugsStore}, {K::MadeCofe}, {K::Lake}}, 100, {{G::Item, 3582}}}, // 29
        {{{K::GrowFlowersWasDone}, {K::GorshockWasBuyed}, {K::MadeCofe}, {K::Lake}},
         100,
         {{G::Item, 3501}}}, // 30
        {{{K::GrowFlowersWasDone}, {K::CafeBack}, {K::CustomersFlowersWasSell}, {K::FilmsWasPlayed}},
         0,
         {{G::Item, 564}}}, // 31
        {{{K::GrowFlowersWasDone}, {K::GardFertizen}, {K::CustomersFlowersWasSell}, {K::FilmsBuyed}},
         0,
         {{G::Item, 2483}}}, // 32
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::FilmsWasPlayed}},
         0,
         {{G::Item, 2582}}}, // 33
        {{{K::GrowFlowersWasDone}, {K::FlowersStore}, {K::CustomersFlowersWasSell}, {K::Lake}},
         0,
         {{G::Item, 3124}}}, // 34
        {{{K::GrowFlowersWasDone}, {K::GorshockWasBuyed}, {K::CustomersFlowersWasSell}, {K::Fluers, 1, 1}},
         0,
         {{G::Item, 2782}}}, // 35
        {{{K::GrowFlowersWasDone}, {K::ItemCharacterWasBuyed}, {K::CustomersFlowersWasSell}, {K::FilmsBuyed}},
         0,
         {{G::Flag, 0, "HolodRight"}}}, // 36
        {{{K::GrowFlowersWasDone}, {K::FlowersCafe}, {K::CustomersFlowersWasSell}, {K::Lake}},
         0,
         {{G::Item, 3605}}}, // 37
        {{{K::GrowFlowersWasDone}, {K::FlashLightHome}, {K::CustomersFlowersWasSell}, {K::PlayFilm, 2}},
         0,
         {{G::Flag, 0, "HolodMiddle"}}}, // 38
        {{{K::GrowFlowersWasDone}, {K::DecorationHome}, {K::CustomersFlowersWasSell}, {K::Coctail}},
         0,
         {{G::Flag, 0, "HolodLeft"}}}, // 39
        {{{K::GrowFlowersWasDone}, {K::GorshockWasBuyed}, {K::CustomersFlowersWasSell}, {K::Fluers, 9, 2}},
         0,
         {{G::Flag, 0, "Mashine"}}}, // 40
        {{{K::GrowFlowersWasDone},
          {K::ItemCharacterWasBuyed},
          {K::CustomersFlowersWasSell},
          {K::PlayFilm, 3}},
         0,
         {{G::Flag, 0, "MashineButtons"}}}, // 41
        {{{K::MadeCofe}, {K::DecorationsTent}, {K::CustomersFlowersWasSell}},
         0,
         {{G::Flag, 0, "MashineBack"}}}, // 42
        {{{K::Coctail}, {K::FlowersGard}, {K::CustomersFlowersWasSell}},
         0,
         {{G::Flag, 0, "MashineCard"}}},                                                                 // 43
        {{{K::Coctail}, {K::ItemCharacterWasBuyed}, {K::CustomersFlowersWasSell}}, 0, {{G::Item, 620}}}, // 44
        {{{K::MadeCofe}, {K::GerderobGard}, {K::CustomersFlowersWasSell}}, 0, {{G::Item, 1992}}},        // 45
        {{{K::Coctail}, {K::PillowsRestroom}, {K::PlayFilm, 2}}, 0, {}},                                 // 46
        {{{K::MadeCofe}, {K::CustomersFlowersWasSell}, {K::GrowFlowersWasDone}}, 0, {{G::Item, 221}}},   // 47
        {{{K::GrowFlowersWasDone}, {K::Lake}, {K::TentFurniture}}, 0, {}},                               // 48
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::MadeCofe}}, 0, {{G::Item, 330}}},   // 49
        {{{K::GrowFlowersWasDone}, {K::Lake}, {K::RugsTent}}, 0, {}},                                    // 50
        {{{K::GrowFlowersWasDone}, {K::Coctail}, {K::PlayFilm, 4}}, 0, {{G::Item, 367}}},                // 51
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::DecorationsTent}}, 0, {}},          // 52
        {{{K::Coctail}, {K::CustomersFlowersWasSell}, {K::Lake}}, 0, {{G::Item, 546}}},                  // 53
        {{{K::Coctail}, {K::GrowFlowersWasDone}, {K::Lake}}, 0, {}},                                     // 54
        {{{K::MadeCofe}, {K::GrowFlowersWasDone}, {K::FlowersTent}}, 0, {{G::Item, 566}}},               // 55
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::PlayFilm, 1}}, 0, {}},              // 56
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::ItemCharacterWasBuyed}},
         0,
         {{G::Item, 585}}},                                                                       // 57
        {{{K::Coctail}, {K::MadeCofe}}, 0, {}},                                                   // 58
        {{{K::Lake}, {K::CustomersFlowersWasSell}, {K::DecorationsStore}}, 0, {{G::Item, 1304}}}, // 59
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::PlayFilm, 0}}, 0, {}},       // 60
        {{{K::GrowFlowersWasDone}, {K::Lake}}, 0, {{G::Item, 1667}}},                             // 61
        {{{K::GrowFlowersWasDone}, {K::MadeCofe}, {K::Coctail}}, 0, {}},                          // 62
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::Coctail}}, 0, {}},           // 63
        {{{K::GrowFlowersWasDone}, {K::Lake}, {K::FlowersStore}}, 0, {}},                         // 64
        {{{K::PlayFilm, 4}, {K::MadeCofe}}, 0, {{G::Item, 1787}}},                                // 65
        {{{K::GrowFlowersWasDone}, {K::Coctail}, {K::CustomersFlowersWasSell}}, 0, {}},           // 66
        {{{K::GrowFlowersWasDone}, {K::MadeCofe}, {K::CustomersFlowersWasSell}}, 0, {}},          // 67
        {{{K::GrowFlowersWasDone}, {K::Lake}}, 0, {{G::Item, 1818}}},                             // 68
        {{{K::CustomersFlowersWasSell}, {K::Coctail}, {K::ItemCharacterWasBuyed}}, 0, {}},        // 69
        {{{K::GorshockWasBuyed}, {K::MadeCofe}, {K::PlayFilm, 2}}, 0, {}},                        // 70
        {{{K::GrowFlowersWasDone}, {K::TryPlayMiniGameMashine}}, 0, {{G::Item, 1874}}},           // 71
        {{{K::GrowFlowersWasDone}, {K::MadeCofe}, {K::ItemCharacterWasBuyed}}, 0, {}},            // 72
        {{{K::Coctail}, {K::Lake}}, 0, {{G::Item, 1931}}},                                        // 73
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::BarItems}}, 0, {}},          // 74
        {{{K::MadeCofe}, {K::CustomersFlowersWasSell}, {K::Lake}}, 0, {}},                        // 75
        {{{K::MadeCofe}, {K::Coctail}}, 0, {{G::Item, 2004}}},                                    // 76
        {{{K::GorshockWasBuyed}, {K::Lake}, {K::GrowFlowersWasDone}}, 0, {}},                     // 77
        {{{K::CustomersFlowersWasSell}, {K::Lake}, {K::PlayFilm, 1}}, 0, {{G::Item, 2157}}},      // 78
        {{{K::MadeCofe}, {K::Lake}, {K::Coctail}}, 0, {}},                                        // 79
        {{{K::GrowFlowersWasDone}, {K::Coctail}}, 0, {{G::Item, 3461}}},                          // 80
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::TryPlayMiniGameMashine}},
         0,
         {{G::Item, 3565}}},                                                            // 81
        {{{K::GrowFlowersWasDone}, {K::Lake}, {K::FlowersCafe}}, 0, {{G::Item, 3684}}}, // 82
        {{{K::MadeCofe}, {K::CustomersFlowersWasSell}}, 0, {{G::Item, 3705}}},          // 83
        {{{K::MadeCofe}, {K::Coctail}, {K::GrowFlowersWasDone}}, 0, {}},                // 84
        {{{K::MadeCofe}, {K::Coctail}}, 0, {{G::Item, 3724}}},                          // 85
        {{{K::CustomersFlowersWasSell}, {K::Lake}}, 0, {{G::Item, 3744}}},              // 86
        {{{K::GrowFlowersWasDone}, {K::Lake}, {K::MadeCofe}}, 0, {}},                   // 87
        {{{K::GrowFlowersWasDone}, {K::CustomersFlowersWasSell}, {K::PlayFilm, 2}},
         0,
         {{G::Item, 622}}},                                                            // 88
        {{{K::Coctail}, {K::MadeCofe}, {K::Lake}}, 0, {{G::Item, 4511}}},              // 89
        {{{K::GrowFlowersWasDone}, {K::ItemCharacterWasBuyed}}, 0, {{G::Item, 4412}}}, // 90
    };
    return all;
}

} // namespace

// The kind's numeric value is the row index, with no range check, so the rows must stand in
// exactly the order of the GoalKind enumerators. A row in the wrong place still compiles and makes
// two kinds use each other's rule, counter and text. The pots prize row takes its limit from
// potsPrizes() once, when the table is built, unlike the category limits, which are worked out at
// each check.
const GoalKindInfo& goalKind(GoalKind kind) { return kinds[static_cast<int>(kind)]; }

// Gives the count that goalMet expects, both as the present value and, when a task starts, as the
// baseline. The two must come from the same source, or the growth rules would compare unlike
// numbers.
int goalNow(const Goal& goal) {
    const auto& k = goalKind(goal.kind);
    // Has to come first: the row for this kind has neither a category nor a reader, so falling
    // through would call a null function pointer. The flower kind is part of the store key; the
    // line {Fluers, 9, 2} of task 40 reads "BillFlowers9", and a kind never stored counts as 0.
    if (goal.kind == K::Fluers) return stored(("BillFlowers" + std::to_string(goal.a)).c_str(), 0);
    // Tests whether the row has a category at all, not which one it is. Category rows leave their
    // reader null, so they must return here.
    if (k.category) return count(*k.category);
    // Reached only by rows without a category, and each of those except the flower stock names a
    // reader. A new row needs one or the other.
    return k.read();
}

// Decides from the two numbers alone, except for the arcade rule, which also reads a live count.
// The rules Ever, IsOne, Stock and Film ignore start, so kinds without a baseline can pass any
// value for it.
bool goalMet(const Goal& goal, int now, int start) {
    const auto& k = goalKind(goal.kind);
    // For a category the limit is its full number of items, taken from the item list at each
    // check, so the 0 written in those table rows is never used. For the other kinds the row's own
    // limit counts, and only some rules look at it.
    const int limit = k.category ? static_cast<int>(category(*k.category).items.size()) : k.limit;
    switch (k.rule) {
    case Rule::Grew:
        // Strictly more than at the start: with a baseline of 5, a count of 5 is not enough and 6
        // is. What was done before the task began does not help.
        return now > start;
    case Rule::Ever:
        // Looks at the whole count and not at growth, so a single payout from long before the task
        // meets the line.
        return now > 0;
    case Rule::StartFull:
        // A set that was complete when the task began cannot grow any more, so it passes at once
        // instead of blocking the sequence. With 6 items in the category, a baseline of 6 is met
        // immediately, while a baseline of 4 needs a count of 5. The set need not be completed, as
        // one more item is enough.
        return start == limit || now > start;
    case Rule::NowFull:
        // Differs from StartFull in testing the present count for fullness. With 6 items and a
        // baseline of 6, a count that later drops to 5 leaves this line unmet, while StartFull
        // would still pass it. From a baseline below the limit, reaching the full set is growth
        // anyway, so both rules agree.
        return now == limit || now > start;
    case Rule::Changed:
        // Any difference counts, a fall as well as a rise: a baseline of 5 is met by 6 and also by
        // 0.
        return now != start;
    case Rule::ChangedOrAll:
        // The second test lets through a player who has them all and can't change the count any
        // more. With the limit of 5 in the films row, a baseline of 5 and a count of 5 are met,
        // while 3 and 3 are not.
        return now != start || now == limit;
    case Rule::Above:
        // The limit itself is not enough. In the clothes row it is 44, so a count of 45 is met
        // with no growth at all, whereas a baseline of 44 needs the count to reach 45; a baseline
        // of 20 is met at 21.
        return now > limit || now > start;
    case Rule::StartAbove:
        // Here the baseline is what must exceed the limit. With the seedling row's 10, a baseline
        // of 11 passes at once, and a baseline of 10 needs one more. Crossing the limit during the
        // task is already covered by the growth test.
        return start > limit || now > start;
    case Rule::IsOne:
        // Exactly 1 is accepted; any other value, even a larger one, leaves the line unmet.
        return now == 1;
    case Rule::Arcade:
        // The second count is read live and has no baseline, so once it is at least 1 this line is
        // met in every task that uses it, without another play.
        return now > start || S::GetCountAchvmentMashineIncIteration() >= 1;
    case Rule::Stock:
        // Compares the present stock with the amount in the goal, not with the table's limit. Task
        // 40 asks for 2 of flower kind 9, so a stock of 1 is unmet and 2 or more is met. Since
        // nothing is remembered, the line becomes unmet again if the stock falls below the amount
        // before the next check.
        return now >= goal.b;
    case Rule::Film:
        // Met only while the stored film number equals the one in the goal. A line for film 2 is
        // unmet again as soon as another number is stored.
        return now == goal.a;
    }
    // Each rule returns inside the switch, so only a value outside the handled cases gets here,
    // and it counts as unmet. Leaving out a default case lets compilers that check enum switches
    // warn when a new rule has no case.
    return false;
}

// Builds the name of a text, not the text itself. Only the two kinds that take a number in the
// goal get it appended: {PlayFilm, 2} gives "TaskGoalFilm2" and {Fluers, 9, 2} gives
// "TaskGoalStock9". The amount of flowers is not part of the name, so lines asking for different
// amounts of one flower share a text. A new film or flower number in the task list needs a text
// under its own name.
std::string goalText(const Goal& goal) {
    std::string key(goalKind(goal.kind).text);
    if (goal.kind == K::Fluers) return key + std::to_string(goal.a);
    if (goal.kind == K::PlayFilm) return key + std::to_string(goal.a);
    return key;
}

std::string goalIcon(const Goal& goal) {
    const auto& k = goalKind(goal.kind);
    // The row's own picture wins, even when it also has a category, as the achievement row does.
    // Without a category there is no item to borrow from, so the row's picture is returned even if
    // it is empty.
    if (!k.icon.empty() || !k.category) return std::string(k.icon);
    // Shows the category's first item as the picture for the whole category, so reordering the
    // item list changes the icon. The category must not be empty, because front() on an empty list
    // is undefined.
    const auto* item = items::ItemTables::shared().item(category(*k.category).items.front());
    // An id that the item tables don't know gives a null pointer, and the medal picture stands in
    // for it.
    return item ? item->picture : std::string("ui/goal_medal");
}

// Takes the task's number as players count it, from 1, and returns a reference into the static
// list, which callers may keep.
const Task& task(int n) {
    // Must come before the subtraction below: 0 would otherwise become index -1, which wraps to a
    // huge position in the vector. The upper bound is taskCount and not the list's length, so the
    // list has to hold exactly that many entries; one too few would let the last number read past
    // the end.
    if (n < 1 || n > taskCount) throw std::out_of_range("no task " + std::to_string(n));
    return tasks()[n - 1];
}

} // namespace progress
