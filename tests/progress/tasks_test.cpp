// The daily tasks: the counters they read, when a goal line is met, and all ninety tasks played in
// order on the real task card, each met by its own counters and paid exactly once.
#include "../shell/shell_fixture.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "platform/store.h"
#include "progress/check_last_achive.h"
#include "progress/get_set_progress_tasks.h"
#include "progress/task_check_button.h"
#include "progress/task_manager.h"
#include "progress/task_table.h"
#include "scenes/task_card.h"
#include "scenes/toast.h"
#include "shell/alert_tablo.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "shell/save_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace {

using progress::Category;
using progress::Goal;
using progress::GoalKind;
using progress::GoodKind;
using shell::testing::ShellHost;

TEST(ProgressCounters, CountTheOwnedListAndTheOtherKeys) {
    ShellHost game;
    auto& s = game.host->store();
    using S = GetSetProgressTasks;

    // A new store: nothing counted, except the one empty part of an absent clothes list.
    EXPECT_EQ(S::GetCountLakeIncIteration(), 0);
    EXPECT_EQ(S::GetCountCafeBackItemsWasBuyedIncIteraton(), 0);
    EXPECT_EQ(S::GetCountItemCharacterWasBuyedIncIteraton(), 1);
    EXPECT_EQ(S::GetCountGorshockWasBuyedIncIteraton() + S::GetCountFilmsBuyedIncIteraton() +
                  S::GetCountAchvmentMashineIncIteration() + S::GetCountGrowFlowersWasDoneIncIteration(),
              0);

    struct Case {
        const char* list;
        Category category;
        int count;
    };
    for (const auto& c : std::initializer_list<Case>{
             {"I1841I1841", Category::CafeBack, 2},           // an item owned twice counts twice
             {"I0100I1841I", Category::CafeBack, 1},          // a leading zero and a trailing separator
             {"1841", Category::CafeBack, 0},                 // no separator, no entry
             {"I 1841I+1841I1841 ", Category::CafeBack, 0},   // signs and spaces never match
             {"I280I2341I382I400", Category::FlowersHome, 3}, // only the home's flowers
             {"I44I45I2276", Category::Achievement, 3},       // rewards of tiers of every location
         }) {
        EXPECT_EQ(progress::countIn(c.category, c.list), c.count) << c.list;
    }
    EXPECT_EQ(progress::potsPrizesOwned("I300I300I2390I1"), 2); // a prize owned twice counts once

    s.setString("ClothesBuyed", "100,200,300,400,500,600,700,800,1000,1100,1200,1300,1400,1500,1600");
    EXPECT_EQ(S::GetCountItemCharacterWasBuyedIncIteraton(), 15);
    s.setString("ClothesBuyed", "100,200,");
    EXPECT_EQ(S::GetCountItemCharacterWasBuyedIncIteraton(), 3);

    for (auto [score, tiers] :
         std::initializer_list<std::pair<int, int>>{{124, 0}, {125, 1}, {199, 3}, {999, 5}}) {
        s.setInt("ScoreGameMashine1", score);
        EXPECT_EQ(S::GetCountAchvmentMashineIncIteration(), tiers) << score;
    }
    s.setInt("FilmBuyed0", 1);
    s.setInt("FilmBuyed4", 1);
    s.setInt("FilmBuyed5", 1); // there is no sixth film
    s.setInt("FilmBuyed2", 2);
    EXPECT_EQ(S::GetCountFilmsBuyedIncIteraton(), 2);
    s.setInt("MiniGorshki1", 1);
    s.setInt("MiniGorshki12", 1);
    EXPECT_EQ(S::GetCountGorshockWasBuyedIncIteraton(), 2);

    S::SetCountLakeIncIteration();
    S::SetCountLakeIncIteration();
    EXPECT_EQ(s.getInt("CountLakeIncIteration"), 2);
}

TEST(ProgressGoals, EachRuleComparesTheCountWithItsBaseline) {
    struct Case {
        Goal goal;
        int now, start;
        bool met;
    };
    for (const auto& c : std::initializer_list<Case>{
             {{GoalKind::Lake}, 3, 3, false},
             {{GoalKind::Lake}, 4, 3, true},
             {{GoalKind::GrowFlowersPlayed}, 1, 5, true}, // ever, whatever the baseline
             {{GoalKind::GrowFlowersPlayed}, 0, 0, false},
             {{GoalKind::FlowersGard}, 33, 33, true}, // all 33 owned when the task began
             {{GoalKind::FlowersGard}, 32, 32, false},
             {{GoalKind::FlowersGard}, 33, 32, true},
             {{GoalKind::BarItems}, 16, 16, true}, // all 16 owned now
             {{GoalKind::BarItems}, 15, 15, false},
             {{GoalKind::GrowFlowersWasDone}, 89, 89, true},
             {{GoalKind::CustomersFlowersWasSell}, 2, 3, true}, // any change
             {{GoalKind::CustomersFlowersWasSell}, 3, 3, false},
             {{GoalKind::FilmsBuyed}, 5, 5, true},
             {{GoalKind::FilmsBuyed}, 4, 4, false},
             {{GoalKind::ItemCharacterWasBuyed}, 45, 45, true},
             {{GoalKind::ItemCharacterWasBuyed}, 44, 44, false},
             {{GoalKind::GorshockWasBuyed}, 11, 11, true},
             {{GoalKind::GorshockWasBuyed}, 10, 10, false},
             {{GoalKind::StoreBuyLocation}, 1, 0, true},
             {{GoalKind::StoreBuyLocation}, 2, 0, false},
             {{GoalKind::Fluers, 9, 2}, 2, 5, true}, // the stock, not its change
             {{GoalKind::Fluers, 9, 2}, 1, 0, false},
             {{GoalKind::PlayFilm, 0}, 0, 0, true},
             {{GoalKind::PlayFilm, 0}, -1, 0, false}, // no film running
         }) {
        EXPECT_EQ(progress::goalMet(c.goal, c.now, c.start), c.met)
            << progress::goalKind(c.goal.kind).check << " now " << c.now << " start " << c.start;
    }
}

/// The real task card on a canvas of its own.
struct TaskCardTest : ::testing::Test {
    ShellHost game;
    scenes::TaskCard card;
    std::map<Category, std::size_t> nextMember; ///< the next member of each category to buy
    int nextPrize = 0, nextPot = 1, nextFilm = 0;

    void SetUp() override {
        game.linkData({"items"});
        shell::SaveSystem::Load(); // the flags of this save, not of the test before
        game.show([this](engine::Scene& s) {
            auto& canvas = s.create("Canvas");
            canvas.add<engine::ui::Canvas>();
            card = scenes::buildTaskCard(canvas, {});
        });
    }

    platform::Store& store() { return game.host->store(); }
    TaskManager& manager() { return *card.manager; }
    /// Closes the card if open and opens it again, as the HUD's button does.
    void reopen() {
        card.root->setActive(false);
        scenes::openTaskCard(card);
    }
    engine::Object& panel(int n) { return *manager().tasks[n - 1]; }
    engine::Object& goals(int n) { return panel(n).child(0); }
    bool ticked(int n, int line) { return goals(n).child(line).child(2).activeSelf(); }
    engine::Object& claim(int n) { return goals(n).child(goals(n).childCount() - 1); }
    bool waiting() { return manager().textBack->object().activeInHierarchy(); }
    int shownPanels() {
        int shown = 0;
        for (auto& p : manager().tasks) shown += p->activeSelf();
        return shown;
    }
    /// The game's English words in the card's scene, which is returned.
    engine::Scene& inEnglish() {
        game.linkData({"Localization"});
        auto& scene = *engine::world().loadedScenes().back();
        auto& translator = scene.create("Translator");
        translator.tag = shell::LocalizationManager::Tag;
        translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
        return scene;
    }
    void add(const std::string& key, int by) { store().setInt(key, store().getInt(key, 0) + by); }
    void own(int id) {
        store().setString("allIndexOfBuyedProduct",
                          store().getString("allIndexOfBuyedProduct") + "I" + std::to_string(id));
    }

    /// Does what a player would to meet the goal: plays, buys, sells, stocks.
    void meet(const Goal& g) {
        const auto& kind = progress::goalKind(g.kind);
        if (kind.category) {
            const auto& items = progress::category(*kind.category).items;
            own(items[nextMember[*kind.category]++ % items.size()]);
            return;
        }
        // A game played, a bunch sold, a film watched: one more on its counter.
        static const std::pair<GoalKind, const char*> counted[] = {
            {GoalKind::Lake, "CountLakeIncIteration"},
            {GoalKind::GrowFlowersPlayed, "CountGrowFlowersIncIteration"},
            {GoalKind::MadeCofe, "CountMadeCofeIncIteration"},
            {GoalKind::Coctail, "CountCoctailIncIteration"},
            {GoalKind::CustomersFlowersWasSell, "CountCustomersFlowersWasSell"},
            {GoalKind::FilmsWasPlayed, "CountShowFilms"},
            {GoalKind::TryPlayMiniGameMashine, "CountTryPlayMiniGameMashine"},
        };
        for (const auto& [counter, key] : counted)
            if (g.kind == counter) return add(key, 1);
        switch (g.kind) {
        case GoalKind::GrowFlowersWasDone:
            own(progress::potsPrizes()[nextPrize++]);
            break;
        case GoalKind::StoreBuyLocation:
            store().setInt("StoreBuyLocation", 1);
            break;
        case GoalKind::ChillBuyLocation:
            store().setInt("ChillBuyLocation", 1);
            break;
        case GoalKind::ItemCharacterWasBuyed:
            store().setString("ClothesBuyed",
                              store().getString("ClothesBuyed", "100") + ",9" + std::to_string(nextPot));
            break;
        case GoalKind::GorshockWasBuyed:
            store().setInt("MiniGorshki" + std::to_string(nextPot++), 1);
            break;
        case GoalKind::FilmsBuyed:
            store().setInt("FilmBuyed" + std::to_string(nextFilm++), 1);
            break;
        case GoalKind::Fluers:
            store().setInt("BillFlowers" + std::to_string(g.a), g.b);
            break;
        case GoalKind::PlayFilm:
            store().setInt("FilmNumber", g.a);
            break;
        default:
            FAIL() << "no way to meet " << kind.check;
        }
    }
};

TEST_F(TaskCardTest, AllNinetyTasksInOrderAreMetByTheirOwnCountersAndPayExactlyTheirRewards) {
    std::set<std::string> cocktails{"0", "1", "2", "3", "4"};
    std::set<int> tokenOnly;
    std::set<std::string> lake;
    int items = 0;
    for (int n = 1; n <= progress::taskCount; ++n) {
        SCOPED_TRACE("task " + std::to_string(n));
        const auto& task = progress::task(n);
        // A new play day; the cinema and the flower store's stock start empty.
        store().setInt("CountDay", n);
        store().setInt("FilmNumber", -1);
        for (int kind = 1; kind <= 15; ++kind) store().setInt("BillFlowers" + std::to_string(kind), 0);

        reopen();
        ASSERT_TRUE(panel(n).activeSelf());
        EXPECT_EQ(shownPanels(), 1);
        EXPECT_FALSE(waiting());
        EXPECT_EQ(store().getInt("TaskStart"), 1);
        for (std::size_t line = 1; line <= task.goals.size(); ++line) EXPECT_FALSE(ticked(n, line)) << line;
        EXPECT_FALSE(claim(n).activeSelf());

        // Each line is met by its own counter, one after the other.
        for (std::size_t line = 1; line <= task.goals.size(); ++line) {
            meet(task.goals[line - 1]);
            reopen();
            for (std::size_t other = 1; other <= task.goals.size(); ++other)
                EXPECT_EQ(ticked(n, other), other <= line)
                    << "after meeting line " << line << ", line " << other;
        }
        ASSERT_TRUE(claim(n).activeSelf());

        // Two quick presses pay once.
        const auto before = store().getString("allIndexOfBuyedProduct");
        const auto money = store().getInt("Money"), tokens = store().getInt("Token");
        auto& button = claim(n).get<engine::ui::Button>();
        button.onClick();
        button.onClick();
        EXPECT_EQ(store().getInt("TaskCount"), n);
        EXPECT_EQ(store().getInt("TaskDay"), n);
        EXPECT_EQ(store().getInt("TaskStart"), 0);
        EXPECT_EQ(store().getInt("Money"), money + task.coins);
        EXPECT_EQ(store().getInt("Token"), tokens + 1);
        std::string owned = before;
        if (task.coins == 0 && task.goods.empty()) tokenOnly.insert(n);
        for (const auto& good : task.goods) {
            items += good.kind == GoodKind::Item || good.kind == GoodKind::GrantedItem;
            if (good.kind == GoodKind::LakeDecoration) lake.insert(std::string(good.name));
            switch (good.kind) {
            case GoodKind::Item:
            case GoodKind::GrantedItem:
                owned += "I" + std::to_string(good.number);
                break;
            case GoodKind::Cocktail:
                cocktails.insert(std::to_string(good.number));
                break;
            case GoodKind::LakeDecoration:
                EXPECT_EQ(store().getInt("FishGameObj" + std::string(good.name)), 1);
                break;
            case GoodKind::Flag:
                EXPECT_EQ(store().getInt(good.name), 1);
                break;
            case GoodKind::FishSkin:
                EXPECT_EQ(store().getString("FishSkin"), "1,2");
                break;
            }
        }
        EXPECT_EQ(store().getString("allIndexOfBuyedProduct"), owned);
        // Every recipe once, in the order they were given.
        std::string all = "0,1,2,3,4";
        for (int r = 5; r <= 14; ++r)
            if (cocktails.count(std::to_string(r))) all += "," + std::to_string(r);
        EXPECT_EQ(store().getString("AllCocktail", "0,1,2,3,4"), all);

        // The claim button went with the task; the next one waits for the next play day.
        EXPECT_EQ(shownPanels(), 0);
        EXPECT_TRUE(waiting());
        reopen();
        EXPECT_EQ(shownPanels(), 0);
        EXPECT_TRUE(waiting());
    }
    // Over the ninety: the coins, the tokens, the items, the recipes and the lake's decorations.
    EXPECT_EQ(store().getInt("Money"), 4905);
    EXPECT_EQ(store().getInt("Token"), 90);
    EXPECT_EQ(items, 52);
    EXPECT_EQ(store().getString("AllCocktail"), "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    EXPECT_EQ(lake, (std::set<std::string>{"Stone", "Snail", "Crab", "Flashlights", "Frog", "Mushrooms",
                                           "Corals", "Torch", "Plant1"}));
    EXPECT_EQ(tokenOnly, (std::set<int>{46, 48, 50, 52, 54, 56, 58, 60, 62, 63, 64,
                                        66, 67, 69, 70, 72, 74, 75, 77, 79, 84, 87}));
    // The last claim leaves the closing words for good.
    store().setInt("CountDay", 91);
    reopen();
    EXPECT_EQ(shownPanels(), 0);
    EXPECT_EQ(manager().textBack->object().get<shell::LocalizedText>().key, "EndDalyQest");
}

TEST_F(TaskCardTest, EachNamedEntryActsOnItsOwnRow) {
    // The claim handlers by name pay their own task.
    using Handler = TaskManager::Handler;
    for (auto [handler, n] : std::initializer_list<std::pair<Handler, int>>{
             {&TaskManager::GetAwardButton1, 1},
             {&TaskManager::GetAwardButton37, 37},
             {&TaskManager::GetAwardButton90, 90},
         }) {
        const auto money = store().getInt("Money");
        (manager().*handler)();
        EXPECT_EQ(store().getInt("TaskCount"), n);
        EXPECT_EQ(store().getInt("Money"), money + progress::task(n).coins) << n;
        EXPECT_EQ(TaskManager::awardButtons[n - 1], handler) << n;
    }

    // Each check by name: its table row bears its name, its setter keeps that row's baseline, and it
    // ticks the line only once the goal is met.
    store().setInt("TaskCount", 0);
    reopen();
    auto& m = manager();
    engine::Object& tick = goals(1).child(1).child(2);
    struct Entry {
        GoalKind kind;
        const char* name;
        void (*set)();
        void (TaskManager::*check)(int);
    };
#define FT_PAIR(kind, setter, name) {GoalKind::kind, #name, &TaskManager::setter, &TaskManager::name},
#define FT_CHECK(kind, name) {GoalKind::kind, #name, nullptr, &TaskManager::name},
    const Entry entries[] = {FT_GOAL_PAIRS(FT_PAIR) FT_GOAL_CHECKS(FT_CHECK)};
#undef FT_PAIR
#undef FT_CHECK
    std::set<GoalKind> named;
    for (const auto& e : entries) {
        SCOPED_TRACE(e.name);
        named.insert(e.kind);
        const auto& row = progress::goalKind(e.kind);
        EXPECT_EQ(row.check, e.name);
        EXPECT_EQ(e.set == nullptr, row.prefix.empty());
        const std::string key = std::string(row.prefix) + panel(1).name;
        if (e.set) {
            store().setInt(key, -5);
            e.set();
            EXPECT_EQ(store().getInt(key, -5), progress::goalNow({e.kind}));
        }
        tick.setActive(false);
        m.compliteTask = true;
        (m.*e.check)(1);
        EXPECT_FALSE(tick.activeSelf());
        EXPECT_FALSE(m.compliteTask);
        meet({e.kind});
        (m.*e.check)(1);
        EXPECT_TRUE(tick.activeSelf());
    }
    // With the stock and the film checks, every kind has its entry.
    EXPECT_EQ(named.size() + 2, static_cast<std::size_t>(progress::goalKindCount));

    store().setInt("BillFlowers9", 1);
    TaskManager::SetCountFluers(9);
    EXPECT_EQ(store().getInt("CountFluersTask" + panel(1).name), 1);
    store().setInt("FilmNumber", 3);
    store().setString("allIndexOfBuyedProduct", "I1871");
    struct Case {
        std::function<void()> check;
        bool met;
    } cases[] = {
        {[&] { m.CountFluers(1, 9, 2); }, false},   {[&] { m.CountFluers(1, 9, 1); }, true},
        {[&] { m.CheckPlayFils(1, 2); }, false},    {[&] { m.CheckPlayFils(1, 3); }, true},
        {[&] { m.CheckLastAchiveLake(1); }, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        tick.setActive(false);
        m.compliteTask = true;
        cases[i].check();
        EXPECT_EQ(tick.activeSelf(), cases[i].met) << i;
        EXPECT_EQ(m.compliteTask, cases[i].met) << i;
    }

    // The owned list is looked up entry by entry.
    for (auto [list, found] : std::initializer_list<std::pair<const char*, bool>>{
             {"", false}, {"I18700", false}, {"I187", false}, {"I5I1870", true}, {"1870I5", true}}) {
        store().setString("allIndexOfBuyedProduct", list);
        EXPECT_EQ(TaskManager::CheckItemAchive("1870"), found) << list;
    }

    // Distinct draws within the range, or none when it is too small.
    auto drawn = TaskManager::GenerateUniqueRandomNumbers(3, 7, 5);
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_TRUE(TaskManager::GenerateUniqueRandomNumbers(3, 6, 5).empty());
}

TEST_F(TaskCardTest, EachShowingEvaluatesAfreshAndKeepsTheFirstBaselines) {
    // Task 35's fourth line wants a flower of kind 1 in stock: sold out again, it loses its tick.
    store().setInt("TaskCount", 34);
    store().setInt("TaskDay", 3);
    store().setInt("CountDay", 4);
    store().setInt("BillFlowers1", 1);
    store().setInt("CountCustomersFlowersWasSell", 7);
    reopen();
    EXPECT_TRUE(ticked(35, 4));
    EXPECT_EQ(store().getInt("CountCustomersFlowersWasSellTask" + panel(35).name), 7);
    store().setInt("BillFlowers1", 0);
    store().setInt("CountCustomersFlowersWasSell", 8);
    reopen();
    EXPECT_FALSE(ticked(35, 4));
    EXPECT_TRUE(ticked(35, 3)); // measured from the first showing's baseline, kept
    EXPECT_EQ(store().getInt("CountCustomersFlowersWasSellTask" + panel(35).name), 7);

    // Closed for the day without a claim: the same task comes back the next play day, started afresh.
    manager().GetAwardAutoTask();
    EXPECT_EQ(store().getInt("TaskCount"), 34);
    reopen();
    EXPECT_TRUE(waiting());
    store().setInt("CountDay", 5);
    reopen();
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(panel(35).activeSelf());
    EXPECT_FALSE(ticked(35, 3));
    EXPECT_EQ(store().getInt("CountCustomersFlowersWasSellTask" + panel(35).name), 8);

    // Past tasks 2 and 3, items 26 and 255 come once each, also to a player who skipped their claims.
    EXPECT_NE(store().getString("allIndexOfBuyedProduct").find("I26"), std::string::npos);
    EXPECT_TRUE(shell::SaveSystem::GetBool("Add255"));
    const auto owned = store().getString("allIndexOfBuyedProduct");
    reopen();
    EXPECT_EQ(store().getString("allIndexOfBuyedProduct"), owned);
}

TEST_F(TaskCardTest, TheCatchUpGiftsTellOnlyAPlayerWhoLacksThem) {
    auto& board = scenes::buildToast(inEnglish()); // the toast, in words
    PoolObject::alertTabloStatic = board;
    struct Case {
        const char* owned;
        const char* after;
        bool told;
    } cases[] = {
        {"I100I26I255", "I100I26I255", false}, // given by the claims of tasks 1 and 2
        {"I100", "I100I26I255", true},         // claimed before these gifts came with the claims
    };
    for (const auto& c : cases) {
        shell::SaveSystem::Save("Add26", false);
        shell::SaveSystem::Save("Add255", false);
        board.Dis();
        store().setString("allIndexOfBuyedProduct", c.owned);
        store().setInt("TaskCount", 3);
        reopen();
        EXPECT_EQ(store().getString("allIndexOfBuyedProduct"), c.after) << c.owned;
        EXPECT_EQ(!board.GetCurentText().empty(), c.told) << c.owned;
        EXPECT_TRUE(shell::SaveSystem::GetBool("Add26") && shell::SaveSystem::GetBool("Add255"));
    }
    PoolObject::alertTabloStatic = nullptr;
}

TEST_F(TaskCardTest, TheTopRewardChecksTickTheirLineOnlyForTheirOwnReward) {
    reopen(); // task 1 on screen; its third line is not met
    struct Case {
        CheckLastAchive* check;
        int reward;
    } cases[] = {
        {&card.root->add<CheckLastAchiveLake>(), 1870},
        {&card.root->add<CheckLastAchiveCofe>(), 1991},
        {&card.root->add<CheckLastAchiveCoctail>(), 1190},
        {&card.root->add<CheckLastAchiveFlowers>(), 3620},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        c.check->manager = manager();
        c.check->stingNumber = 3;
        // The other three rewards, and a longer number, are not this one.
        std::string owned = "I100I" + std::to_string(c.reward) + "1";
        for (const auto& other : cases)
            if (other.reward != c.reward) owned += "I" + std::to_string(other.reward);
        store().setString("allIndexOfBuyedProduct", owned);
        reopen();
        manager().compliteTask = true;
        c.check->Check();
        EXPECT_FALSE(manager().compliteTask);
        EXPECT_FALSE(ticked(1, 3));
        own(c.reward);
        manager().compliteTask = true;
        c.check->Check();
        EXPECT_TRUE(manager().compliteTask);
        EXPECT_TRUE(ticked(1, 3));
    }
}

TEST_F(TaskCardTest, TheOpenButtonReadsAsTheClosingTextOnlyAfterTheLastTask) {
    inEnglish();
    auto& button = card.root->parent()->addChild("TasksButton");
    auto& label = button.add<engine::ui::Label>();
    label.text = "Tasks";
    auto& tag = button.addChild("AllDone");
    tag.setActive(false);
    auto& check = button.add<TaskCheckButton>();
    check.text = label;
    check.shown = tag;
    for (int count : {0, 89, 91}) {
        store().setInt("TaskCount", count);
        button.setActive(false);
        button.setActive(true);
        EXPECT_EQ(label.text, "Tasks") << count;
        EXPECT_FALSE(tag.activeSelf()) << count;
    }
    store().setInt("TaskCount", 90);
    button.setActive(false);
    button.setActive(true);
    EXPECT_EQ(label.text, "Tavi has done all ninety tasks. Thank you for playing!");
    EXPECT_TRUE(tag.activeSelf());
}

TEST_F(TaskCardTest, EveryTextFitsItsPlaceInEveryLanguage) {
    std::map<std::string, std::map<std::string, std::string>> languages;
    for (const char* code : {"en_US", "ru_RU"}) {
        std::ifstream in(std::string(FT_BUILD_DIR) + "/data/Localization/" + code + ".json");
        auto file = nlohmann::json::parse(in);
        for (auto& item : file.at("items"))
            languages[code][item.at("k").get<std::string>()] = item.at("v").get<std::string>();
    }
    // Everything shown at once, so that every text has its component and its place.
    std::function<void(engine::Object&)> show = [&](engine::Object& o) {
        o.setActive(true);
        for (int i = 0; i < o.childCount(); ++i) show(o.child(i));
    };
    show(*card.root);
    game.frames();
    int checked = 0;
    std::function<void(engine::Object&)> walk = [&](engine::Object& o) {
        auto* words = o.find<shell::LocalizedText>();
        auto* label = o.find<engine::ui::Label>();
        if (words && label) {
            auto box = engine::ui::Rect::of(o).worldRect().size;
            auto style = label->style;
            // At its full size: a text that only fits when shrunk is laid out on screen in other
            // line breaks than it was measured in, and runs over.
            // Both languages are set in the rounded face, as the translator does it.
            style.family = shell::Font::Roman().family;
            style.lineSpacing = 0.7f * shell::Font::Roman().lineHeight;
            // Laid out in whole pixels on a small window a text runs a little wider: leave it room.
            const float width = box.x * 0.85f;
            for (auto& [code, texts] : languages) {
                auto text = texts.find(words->key);
                ASSERT_NE(text, texts.end()) << code << " has no " << words->key;
                auto size = engine::text::measure(text->second, style, width);
                EXPECT_LE(size.y, box.y) << code << " " << words->key << ": " << text->second;
                EXPECT_LE(size.x, width) << code << " " << words->key << ": " << text->second;
                ++checked;
            }
        }
        for (int i = 0; i < o.childCount(); ++i) walk(o.child(i));
    };
    walk(*card.root);
    EXPECT_GT(checked, 2 * 400);
}

} // namespace
