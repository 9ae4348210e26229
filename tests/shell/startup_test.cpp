// Start-up and new-game state: the device id, the repair and de-duplication of old saves, the play-day
// counter, the migration, the play days' prompts and the update notice, the first-run objects, and
// saves holding values of the wrong type.
#include "account/analytics_helper.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "scenes/home_startup.h"
#include "services/open_url.h"
#include "shell/closer_all_colider.h"
#include "shell/convas_controller.h"
#include "shell/game_manager.h"
#include "shell/localization_manager.h"
#include "shell/stat.h"
#include "shell/time_system.h"
#include "shell/update_notification.h"
#include "shell/updater.h"
#include "shell_fixture.h"
#include "story/tutor_game.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <variant>

using namespace engine;

namespace {

using Value = std::variant<std::int64_t, double, std::string>;

// Runs the home's start-up objects against a save that a test writes key by key, then reads back
// the store and the live objects. The usual path is fresh, set, loadHome, then checks. A second
// loadHome without fresh stands for the next start of the same install, because the store is kept
// while the scene is built again. The clock and the remote settings are process-wide, so SetUp and
// TearDown both put them into a known state.
struct ShellStartup : ::testing::Test {
    std::unique_ptr<shell::testing::ShellHost> game;
    scenes::HomeStartup home;
    Ref<Object> hud;
    Ref<ui::Button> tagged; ///< a HUD button under the "Button" tag

    void SetUp() override {
        fresh();
        platform::remoteConfig().reset();
        // Noon leaves room on both sides of midnight, so a few simulated frames can't carry a test
        // into another play day.
        platform::clock().simulate(*platform::fromCivil(2026, 12, 26, 12, 0, 0));
    }
    void TearDown() override {
        platform::remoteConfig().reset();
        platform::clock().useSystemTime();
        // Stat::panels is static and refers to the HUD of this test's world, so it is cleared
        // before a later test could follow it.
        Stat::panels = nullptr;
    }

    /// A new install: an empty save, the game's pictures and English texts.
    void fresh() {
        // The old host is destroyed before the new one is built, so two hosts are not alive
        // together.
        game.reset();
        game = std::make_unique<shell::testing::ShellHost>();
        game->linkData({"art"});
        // The texts are copied out of the build's data, so a test works on its own en_US.json. No
        // other language is put there, which the first-run test relies on when it picks Russian.
        std::filesystem::copy_file(std::filesystem::path(FT_BUILD_DIR) / "data" / "Localization" /
                                       "en_US.json",
                                   game->data / "en_US.json");
        std::filesystem::create_directories(game->data / "Localization");
        std::filesystem::rename(game->data / "en_US.json", game->data / "Localization" / "en_US.json");
        // These statics outlive the host, so a new store alone would not make a new game. Without
        // the resets the money and items of the previous case would leak into the next one.
        GameManager::check = 0;
        TutorGame::reset();
        GameManager::allIndexOfBuyedProduct = GameManager::indToAdder = GameManager::StarterItems;
        // A sum that differs from a new game's 3200 coins, so a test that finds 3200 knows the
        // start-up set it and didn't merely leave the old value standing.
        GameManager::Money = 100000;
    }
    bool noErrors() { return game->host->world().errors().entries.empty(); }

    platform::Store& store() { return game->host->store(); }
    // Stores the value under the type it has in the variant, which is how a test plants a number
    // where text belongs, or the reverse.
    void set(const std::string& key, const Value& v) {
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                // The branch is chosen at compile time for each alternative, so each setter is
                // compiled only for the type it takes. The last branch is left for the 64-bit
                // integer.
                if constexpr (std::is_same_v<T, std::string>)
                    store().setString(key, x);
                else if constexpr (std::is_same_v<T, double>)
                    store().setDouble(key, x);
                else
                    store().setInt(key, x);
            },
            v);
    }
    // The fallback -999 marks a key that was not written, which a plain 0 could not show. Tests
    // compare with it to prove that a step has not left its mark yet.
    std::int64_t num(const std::string& key) { return store().getInt(key, -999); }
    std::string text(const std::string& key) { return store().getString(key, "<none>"); }

    /// A load of the home's start-up objects with a translator and a HUD of the shape prompts expect:
    /// children 0 to 4, child 1 holding four controls.
    void loadHome() {
        // The translator and the HUD are made before buildHomeStartup, and Stat::panels is set by
        // then, so the start-up objects find them in place. The home and hud references are
        // replaced by each call, so pointers a test took from an earlier load must be fetched
        // again.
        game->show([this](Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>();
            auto& panels = s.create("HUD");
            for (int i = 0; i < 5; ++i) panels.addChild("Part " + std::to_string(i));
            for (int i = 0; i < 4; ++i) panels.child(1).addChild("Control " + std::to_string(i));
            // The tagged button sits under child 2, a part the prompts leave active. A change in
            // its enabled state therefore comes from its tag and not from a hidden parent.
            auto& button = panels.child(2).addChild("Tagged");
            button.tag = CloserAllColider::buttonTag;
            tagged = button.add<ui::Button>();
            hud = panels;
            Stat::panels = panels;
            home = scenes::buildHomeStartup(s);
        });
        // A few frames let work that waits for the first updates finish before the test looks at
        // the result.
        game->frames(3);
    }
};

// ---- a new game and its device id --------------------------------------------------------------------

TEST_F(ShellStartup, EmptyFolderStartsANewGameWithTheStarterItemsAndKeepsItsDeviceId) {
    // Checked first, so that the false after the load is known to be the home's doing.
    ASSERT_TRUE(engine::input().multiTouch);
    loadHome();
    EXPECT_FALSE(engine::input().multiTouch) << "the home follows one finger at a time";
    EXPECT_EQ(num("Money"), 3200);
    EXPECT_EQ(num("check"), 1);
    EXPECT_EQ(text("allIndexOfBuyedProduct"), GameManager::StarterItems);
    EXPECT_EQ(text("indToAdder"), GameManager::StarterItems);
    EXPECT_EQ(text("ClothesBuyed"), GameManager::DefaultClothes);
    EXPECT_EQ(text("ClothesBuyedInLocation"), GameManager::DefaultClothes);
    // A new game ends with the same step count as a migrated save, yet its lists equal the starter
    // items, so no migration step was appended to them.
    EXPECT_EQ(num("updateCount"), 4);
    const std::string id = text("ID_Device");
    // The id is a random UUID: the digit 4 opens the third group and one of 8, 9, a or b opens the
    // fourth. After the comma come two non-empty parts joined by a dash.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12},.+-.+")))
        << id;

    // The store now holds check = 1, so this load must take the path of an existing save: the same
    // id, no second grant of coins and no starter items added twice.
    loadHome(); // the next start
    EXPECT_EQ(text("ID_Device"), id);
    EXPECT_EQ(num("Money"), 3200);
    EXPECT_EQ(text("allIndexOfBuyedProduct"), GameManager::StarterItems);
    EXPECT_EQ(text("indToAdder"), GameManager::StarterItems);
    EXPECT_TRUE(noErrors());
}

TEST_F(ShellStartup, AStoredValueOfTheWrongTypeOrShapeNeverStopsTheStart) {
    // Each entry spoils one key, either with another type or with text of the wrong shape. Some
    // keys appear twice because their right type can be broken in more than one way.
    const std::vector<std::pair<std::string, Value>> cases{
        {"ID_Device", std::int64_t{7}},
        {"check", std::string("yes")},
        {"Money", std::string("lots")},
        {"allIndexOfBuyedProduct", std::int64_t{100}},
        {"indToAdder", 2.5},
        {"ClothesBuyed", std::int64_t{3}},
        {"ClothesBuyedInLocation", 1.5},
        {"GorshocCountitem", std::string("I1")},
        {"Patch17112023", std::string("done")},
        {"updateCount", std::int64_t{-5}},
        {"UpdaterFix", std::string("x")},
        {"CountDay", std::string("two")},
        {"DateTimeTomorow", std::int64_t{12}},
        {"DateTimeTomorow", std::string("tomorrow")},
        {"FirstIn", std::string("2")},
        {"Language", std::int64_t{1}},
        {"allIndexOfBuyedProduct", std::string("IIxIyyII")},
        {"ReviewShowed", std::string("?")},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(key);
        // A fresh install for each case keeps one spoiled key from hiding or causing the effect of
        // another. CountDay is written before the spoiled value, so the case that spoils CountDay
        // itself still wins.
        fresh();
        set("CountDay", std::int64_t{2});
        set(key, value);
        loadHome();
        EXPECT_TRUE(noErrors());
        // The load must have got as far as writing its own marks. A start that gave up quietly
        // without raising an error would be caught here and by the step count below.
        EXPECT_NE(num("check"), -999);
        EXPECT_FALSE(text("ID_Device").empty());
        EXPECT_EQ(num("updateCount"), 4);
    }
}

TEST_F(ShellStartup, ADamagedProgressMarkIsTakenAsDoneAndKeepsTheCoinsAndItems) {
    // The spoiled marks are unreadable text, empty text, negative numbers and numbers too large to
    // be a stage. 1e300 doesn't even fit a 64-bit integer, so a plain conversion would not give a
    // usable value.
    const std::vector<std::pair<std::string, Value>> cases{
        {"FirstIn", std::string("}{ [")},
        {"FirstIn", std::string("")},
        {"FirstIn", std::int64_t{-1}},
        {"FirstIn", INT64_MAX},
        {"FirstIn", 1e300},
        {"check", std::string("")},
        {"check", std::int64_t{-1}},
        {"check", 1e300},
        {"updateCount", std::int64_t{-1}},
        {"updateCount", std::string("")},
        {"UpdaterFix", std::string("?")},
        {"UpdaterFix", 1e300},
    };
    // 3140 is in both lists on purpose. Owning it is what lets the migration's correction run, so
    // if a spoiled UpdaterFix were read as "not done", steps 2 and 3 would be appended and the
    // lists would no longer match.
    const std::string owned = "I100I180I3140", placed = "I100I3140", clothes = "100,200";
    for (const auto& [key, value] : cases) {
        // The keys repeat in the table, so the value is printed as well to tell which case failed.
        SCOPED_TRACE(key + " " + std::visit([](const auto& v) { return fmt::format("{}", v); }, value));
        fresh();
        // A far advanced save with every one-time mark already set. Nothing in it is due for
        // change, so a difference after the load can come only from how the one spoiled key was
        // read.
        for (auto& [k, v] : std::vector<std::pair<std::string, Value>>{{"FirstIn", std::int64_t{2}},
                                                                       {"check", std::int64_t{1}},
                                                                       {"updateCount", std::int64_t{4}},
                                                                       {"UpdaterFix", std::int64_t{1}},
                                                                       {"Patch17112023", std::int64_t{1}},
                                                                       {"ComicCount", std::int64_t{5}},
                                                                       {"Money", std::int64_t{12345}},
                                                                       {"allIndexOfBuyedProduct", owned},
                                                                       {"indToAdder", placed},
                                                                       {"ClothesBuyed", clothes},
                                                                       {"ClothesBuyedInLocation", clothes}})
            set(k, v);
        set(key, value);
        std::vector<std::string> warnings;
        // The hook is registered before the load, since the damage is reported while the marks are
        // read. It keeps warnings that name the spoiled key, so an unrelated warning can't satisfy
        // the check.
        auto hook = platform::onLogLine([&](platform::LogLevel level, std::string_view l) {
            if (level == platform::LogLevel::warn && l.find(key) != std::string_view::npos)
                warnings.emplace_back(l);
        });
        loadHome();
        EXPECT_TRUE(noErrors());
        EXPECT_FALSE(warnings.empty()) << "the damage is logged";
        // Reading the damage as zero would look like a new game and put 3200 here. The odd sum
        // 12345 shows that neither the new-game grant nor a refund touched the coins.
        EXPECT_EQ(num("Money"), 12345);
        EXPECT_EQ(text("allIndexOfBuyedProduct"), owned);
        EXPECT_EQ(text("indToAdder"), placed);
        EXPECT_EQ(text("ClothesBuyed"), clothes);
        // The stage is not just taken as finished for this run: the store holds 2 afterwards, also
        // in the cases where FirstIn was the spoiled key.
        EXPECT_EQ(num("FirstIn"), 2);
        // At least 1 is asked for, not exactly 1, because what matters is that the save still
        // counts as an existing game.
        EXPECT_GE(num("check"), 1);
        EXPECT_EQ(num("updateCount"), 4);
    }
}

// ---- repairs of old saves ----------------------------------------------------------------------------

TEST_F(ShellStartup, TheOneTimeRepairRefundsRepeatsOnceAndTidiesBothLists) {
    set("check", std::int64_t{1});
    set("updateCount", std::int64_t{4});
    set("allIndexOfBuyedProduct", std::string("I100I180I100I100"));
    set("indToAdder", std::string("I100II180I100"));
    set("Money", std::int64_t{500});
    // The owned list has two repeats of 100 and the placed list has one repeat and an empty entry
    // between two separators. The load leaves one of each item in both, and the refund lifts the
    // coins from 500 to 2900.
    loadHome();
    EXPECT_EQ(text("allIndexOfBuyedProduct"), "I100I180");
    EXPECT_EQ(text("indToAdder"), "I100I180");
    EXPECT_EQ(num("Money"), 2900);
    EXPECT_EQ(num("Patch17112023"), 1);

    set("allIndexOfBuyedProduct", std::string("I100I100"));
    set("indToAdder", std::string(""));
    // Patch17112023 is 1 by now. The repeated 100 still goes, through the clean-up made at each
    // start, but that clean-up pays nothing, so the coins stay at 2900.
    loadHome();
    EXPECT_EQ(num("Money"), 2900) << "the repair runs once";
    EXPECT_EQ(text("allIndexOfBuyedProduct"), "I100");

    set("indToAdder", std::string(""));
    store().setInt("Patch17112023", 0);
    // Called directly, with its mark set back to 0, to see the repair's own result before other
    // start-up steps act on the list. An empty placed list comes out as a lone separator, not as
    // empty text.
    GameManager::Patch17112023();
    EXPECT_EQ(text("indToAdder"), "I");
}

TEST_F(ShellStartup, EachStartDropsRepeatedOwnedItemsAndOutfits) {
    struct Case {
        std::string owned, clothes, ownedAfter, clothesAfter;
    };
    // The separators differ in how they treat empty entries. In the owned list "I100II180" loses
    // the empty one. In the outfits "100,,200," splits into 100, empty, 200, empty: the first
    // empty entry stays and the second goes as a repeat, which gives "100,,200". Empty lists stay
    // empty and are not refilled with starter items.
    for (const auto& c : {Case{"I100I180I100", "100,200,100", "I100I180", "100,200"}, Case{"", "", "", ""},
                          Case{"I100II180", "100,,200,", "I100I180", "100,,200"}}) {
        set("check", std::int64_t{1});
        set("updateCount", std::int64_t{4});
        set("Patch17112023", std::int64_t{1});
        set("allIndexOfBuyedProduct", c.owned);
        set("ClothesBuyed", c.clothes);
        // The one-time repair and the migration are marked as done above, so what changes here is
        // the work of the clean-up that runs at each start.
        loadHome();
        EXPECT_EQ(text("allIndexOfBuyedProduct"), c.ownedAfter) << c.owned;
        EXPECT_EQ(text("ClothesBuyed"), c.clothesAfter) << c.clothes;
    }
}

TEST_F(ShellStartup, TheMigrationAppendsEachStepOnceAndCorrectsItsFirstStepOnce) {
    set("check", std::int64_t{1});
    set("Patch17112023", std::int64_t{1});
    set("allIndexOfBuyedProduct", std::string("I100"));
    set("indToAdder", std::string("I100"));
    set("ClothesBuyed", std::string("100"));
    // A separate Updater supplies the step texts, so the expected lists follow the step table and
    // need no copy of it here.
    Updater steps;
    loadHome();
    // With no updateCount in the save, the migration starts from its first step. Entry 1 is absent
    // from the result, so the lists gain entries 0, 2 and 3 in that order.
    const std::string all =
        steps.addNewIndexOfByed[0] + steps.addNewIndexOfByed[2] + steps.addNewIndexOfByed[3];
    EXPECT_EQ(text("allIndexOfBuyedProduct"), "I100" + all);
    EXPECT_EQ(text("indToAdder"), "I100" + all);
    EXPECT_EQ(text("ClothesBuyed"), "100,1400,1500,1600");
    EXPECT_EQ(num("updateCount"), 4);
    // The correction looks at ownership before this start has appended 3140, so it does not run
    // yet and leaves no mark.
    EXPECT_EQ(num("UpdaterFix"), -999);

    loadHome(); // 3140 is owned now: steps 2 and 3 once more; the placed list keeps its repeats
    const std::string later = steps.addNewIndexOfByed[2] + steps.addNewIndexOfByed[3];
    EXPECT_EQ(text("indToAdder"), "I100" + all + later);
    // The owned list still has its repeats after this load. The clean-up therefore comes before
    // the correction in the start-up order, and what the correction appends is tidied at the next
    // start.
    EXPECT_EQ(text("allIndexOfBuyedProduct"), "I100" + all + later);
    EXPECT_EQ(num("UpdaterFix"), 1);
    EXPECT_EQ(num("updateCount"), 4);

    loadHome(); // nothing more, and the owned list loses its repeats
    // UpdaterFix is 1, so nothing is appended again. The placed list is not part of the clean-up
    // at each start and keeps its repeats.
    EXPECT_EQ(text("indToAdder"), "I100" + all + later);
    EXPECT_EQ(text("allIndexOfBuyedProduct"), "I100" + all);
}

// ---- the play days -----------------------------------------------------------------------------------

TEST_F(ShellStartup, PlayDaysAreCountedOncePerDayPlayedAfterTheTutorial) {
    auto at = [](int day, int hour) { return *platform::fromCivil(2026, 12, day, hour, 0, 0); };
    const auto midnight27 = std::to_string(at(27, 0));
    struct Step {
        int firstIn;
        platform::Ticks now;
        std::int64_t day;
        std::string tomorrow;
    };
    // The store is shared by all the steps, so each row builds on the ones before. The second
    // row's later date must leave no trace, or the clock's return to the 26th would not count as
    // the first day. The last row skips two midnights and still adds one, and the new limit is
    // taken from the current day: the 31st, not the 29th.
    const Step steps[] = {
        {0, at(26, 12), 0, "<none>"}, // before the tutorial's end nothing counts
        {1, at(28, 12), 0, "<none>"},
        {2, at(26, 12), 1, midnight27}, // the first counted day
        {2, at(26, 23), 1, midnight27}, // the same day again
        {2, at(27, 9), 2, std::to_string(at(28, 0))},
        {2, at(30, 9), 3, std::to_string(at(31, 0))}, // three days away count as one
    };
    for (const auto& s : steps) {
        set("FirstIn", std::int64_t{s.firstIn});
        // SumVizitor is called without loading a scene, so the counter is tested alone. It
        // compares the time now with the midnight stored in DateTimeTomorow: at 23:00 on the 26th
        // that midnight is still ahead and the count stays 1, while at 9:00 on the 27th it has
        // passed and the count becomes 2.
        platform::clock().simulate(s.now);
        TimeSystem::SumVizitor();
        EXPECT_EQ(store().getInt("CountDay"), s.day) << platform::formatStamp(s.now);
        EXPECT_EQ(text("DateTimeTomorow"), s.tomorrow) << platform::formatStamp(s.now);
    }
}

TEST_F(ShellStartup, EachPlayDayPromptComesOnceAndClosingItGivesTheHudBack) {
    struct Case {
        const char* name;
        std::int64_t day;
        std::vector<std::pair<std::string, std::int64_t>> flags;
        const char* language;
        int shown; ///< 0 none, 1 rate, 2 follow, 3 support
        const char* flagSet;
        bool hudHidden;
        bool pages = true; ///< the build names the pages that days 4 and 5 point to
    };
    // The flags are the marks of the days before. Day 3 shows nothing and just sets its mark, and
    // day 4 in Ukrainian is used up in the same quiet way. In the last row the mark of day 4 is
    // missing, so day 5 shows nothing, and with a null flagSet no mark is checked.
    const std::vector<Case> cases{
        {"day 2", 2, {}, "en_US", 1, "ReviewShowed", false},
        {"day 3", 3, {{"ReviewShowed", 1}}, "en_US", 0, "DiscontSuggest", false},
        {"day 4", 4, {{"ReviewShowed", 1}, {"DiscontSuggest", 1}}, "en_US", 2, "SocioNetworkFollow", true},
        {"day 4 in Ukrainian",
         4,
         {{"ReviewShowed", 1}, {"DiscontSuggest", 1}},
         "ua_UA",
         0,
         "SocioNetworkFollow",
         false},
        {"day 5",
         5,
         {{"ReviewShowed", 1}, {"DiscontSuggest", 1}, {"SocioNetworkFollow", 1}},
         "en_US",
         3,
         "PatronSuggest",
         true},
        // With no page to go to, days 4 and 5 pass quietly and leave the HUD at hand.
        {"day 4 without pages",
         4,
         {{"ReviewShowed", 1}, {"DiscontSuggest", 1}},
         "en_US",
         0,
         "SocioNetworkFollow",
         false,
         false},
        {"day 5 without pages",
         5,
         {{"ReviewShowed", 1}, {"DiscontSuggest", 1}, {"SocioNetworkFollow", 1}},
         "en_US",
         0,
         "PatronSuggest",
         false,
         false},
        {"day 5 after a missed day",
         5,
         {{"ReviewShowed", 1}, {"DiscontSuggest", 1}},
         "en_US",
         0,
         nullptr,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The host and its data folder are replaced here, so the save and links.json must be
        // written after this call. The next midnight is stored as well, which keeps the load from
        // counting one more day and moving the case off its day number.
        fresh();
        set("FirstIn", std::int64_t{2});
        set("check", std::int64_t{1});
        set("CountDay", c.day);
        set("DateTimeTomorow", std::to_string(platform::clock().nextLocalMidnight()));
        // The comic book read to its end: only the prompts hold the HUD here.
        set("ComicCount", std::int64_t{5});
        set("Language", std::string(c.language));
        for (const auto& [k, v] : c.flags) set(k, v);
        {
            // The braces around the stream close the file, so its text is on disk before the load
            // reads it.
            std::ofstream links(game->data / "links.json");
            links
                << (c.pages
                        ? R"({"youtube": "https://video.example.org/fernwick", "patreon": "https://members.example.org/fernwick"})"
                        : R"({"youtube": "", "patreon": ""})");
        }
        loadHome();
        // Read after the load, because the manager belongs to the scene just built. The index
        // matches Case::shown, with an empty slot at 0 for "none".
        Ref<Object> prompts[] = {nullptr, home.gameManager->reweue, home.gameManager->socio,
                                 home.gameManager->PatronSuggest};
        // A prompt with nothing to press is not even handed to the manager.
        for (int i = 1; i <= 3; ++i) {
            auto* prompt = prompts[i].tryGet();
            // Compared for all three prompts, so a second prompt that opened beside the expected
            // one fails as well.
            EXPECT_EQ(prompt && prompt->activeSelf(), c.shown == i) << i;
        }
        // The mark is set also when nothing was shown, so a day without a prompt is used up and
        // not tried again.
        if (c.flagSet) {
            EXPECT_EQ(num(c.flagSet), 1);
        }
        // The follow and support prompts hide children 0 and 4 and the last control of child 1.
        // The rate prompt leaves these visible, and child 2 stays active in each case.
        EXPECT_EQ(!hud->child(0).activeSelf(), c.hudHidden);
        EXPECT_EQ(!hud->child(1).child(3).activeSelf(), c.hudHidden);
        EXPECT_EQ(!hud->child(4).activeSelf(), c.hudHidden);
        EXPECT_TRUE(hud->child(2).activeSelf());
        // The tagged button is switched off under any of the three prompts, the rate prompt
        // included, so a press meant for the prompt does not also work the HUD.
        EXPECT_EQ(tagged->enabled(), c.shown == 0);
        if (c.shown) {
            // Closing must undo both effects: the hidden parts become active again and the tagged
            // button can be pressed.
            prompts[c.shown]->findPath("Panel/Close")->get<ui::Button>().click();
            game->frames(1);
            EXPECT_FALSE(prompts[c.shown]->activeSelf());
            for (int i : {0, 1, 3, 4}) EXPECT_TRUE(hud->child(i).activeSelf()) << i;
            EXPECT_TRUE(hud->child(1).child(0).activeSelf());
            EXPECT_TRUE(tagged->enabled());
        }
        loadHome(); // the same day again: no second prompt
        for (int i = 1; i <= 3; ++i) {
            // The prompts are fetched anew, since the second load built a new manager. The marks
            // saved by the first load are what keep them closed.
            Ref<Object> again[] = {nullptr, home.gameManager->reweue, home.gameManager->socio,
                                   home.gameManager->PatronSuggest};
            auto* prompt = again[i].tryGet();
            EXPECT_FALSE(prompt && prompt->activeSelf()) << i;
        }
    }
}

TEST_F(ShellStartup, PagesTheRemoteSettingsGaveOnAnEarlierDayBringThePromptsOfDays4And5) {
    // The build names no page; the service's settings do, and a start on day 3 hears them.
    set("FirstIn", std::int64_t{2});
    set("check", std::int64_t{1});
    set("ComicCount", std::int64_t{5});
    set("Language", std::string("en_US"));
    set("ReviewShowed", std::int64_t{1});
    set("DiscontSuggest", std::int64_t{1});
    {
        std::ofstream links(game->data / "links.json");
        links << R"({"youtube": "", "vk": "", "instagram": "", "patreon": ""})";
    }
    set("CountDay", std::int64_t{3});
    loadHome();
    // The answer arrives after the load, when the start-up objects are there to hear it. It is
    // given once, so the pages that days 4 and 5 use have to be remembered from this day.
    platform::remoteConfig().complete({{"youtube", "https://video.example.org/fernwick"},
                                       {"patreon", "https://members.example.org/fernwick"}});
    // Pointers to members are used because home.gameManager is another object after each load. Day
    // 4 must come first: its load sets SocioNetworkFollow, without which day 5 shows nothing.
    for (auto [day, shownOf] :
         {std::pair{4, &GameManager::socio}, std::pair{5, &GameManager::PatronSuggest}}) {
        SCOPED_TRACE(day);
        set("CountDay", std::int64_t{day});
        set("DateTimeTomorow", std::to_string(platform::clock().nextLocalMidnight()));
        loadHome();
        auto* prompt = ((*home.gameManager).*shownOf).tryGet();
        ASSERT_TRUE(prompt && prompt->activeSelf());
        if (day == 4) {
            auto* video = prompt->findPath("Panel/YouTube");
            ASSERT_TRUE(video);
            EXPECT_EQ(video->get<OpenURL>().url, "https://video.example.org/fernwick");
            EXPECT_FALSE(prompt->findPath("Panel/Inst")) << "a page the settings do not name shows no button";
        }
        prompt->findPath("Panel/Close")->get<ui::Button>().click();
    }
    EXPECT_EQ(num("PatronSuggest"), 1);
}

// ---- the update notice -------------------------------------------------------------------------------

TEST_F(ShellStartup, TheUpdateNoticeShowsOnlyAfterTheTutorialWhenTheRemoteSettingsAskForIt) {
    struct Case {
        std::int64_t firstIn;
        bool fetched;
        bool asked;
        bool shown;
    };
    // The notice needs three things together: the finished tutorial, an answer from the remote
    // settings, and a yes in that answer. Each later row takes one of them away. In the last row
    // no answer comes, so its asked value is not used.
    for (const auto& c : {Case{2, true, true, true}, Case{1, true, true, false}, Case{2, true, false, false},
                          Case{2, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.firstIn << c.fetched << c.asked);
        set("FirstIn", c.firstIn);
        set("Language", std::string("en_US"));
        loadHome();
        // Completed after the load, so the notice is already waiting for the answer when it comes.
        if (c.fetched) platform::remoteConfig().complete({{"checkUpdate12", c.asked}});
        game->frames(1);
        auto& notice = *home.updateNotification;
        EXPECT_EQ(notice.panel->activeSelf(), c.shown);
        if (c.fetched) {
            // The store button is chosen when the answer arrives, whether or not the panel opens,
            // so it is checked for the rows that stay closed too.
            EXPECT_TRUE(notice.goolgePlay->activeSelf());
            EXPECT_FALSE(notice.appStore->activeSelf());
        }
        if (c.shown) {
            // A later fetch is not listened to; the close gives the world its touches back.
            platform::remoteConfig().complete({{"checkUpdate12", false}});
            EXPECT_TRUE(notice.panel->activeSelf());
            notice.panel->findPath("Panel/Close")->get<ui::Button>().click();
            EXPECT_FALSE(notice.panel->activeSelf());
        }
    }
}

// ---- the first run -----------------------------------------------------------------------------------

TEST_F(ShellStartup, TheFirstRunShowsOnlyThePickerAndAPickedLanguageOpensTheBook) {
    loadHome();
    auto& controller = *home.convasController;
    // The whole chain of parents must be active, as an active picker under a hidden parent would
    // not be seen and the player could not go on.
    EXPECT_TRUE(home.languagePicker->activeInHierarchy());
    // The picker's place among the overlay's children is fixed at index 7, so an object added
    // before it would break this order.
    EXPECT_EQ(&home.overlay->child(7), home.languagePicker.get());
    EXPECT_FALSE(controller.sceneObject3->activeSelf());
    EXPECT_FALSE(controller.sceneObject2->activeSelf());
    EXPECT_FALSE(hud->activeSelf());

    // Russian has no texts here: the choice stays open.
    home.languagePicker->findPath("Panel/Content/ru_RU")->get<ui::Button>().click();
    // The choice must stay open after a failed load, or the player would be left with no texts and
    // no way to choose again.
    EXPECT_TRUE(home.languagePicker->activeSelf());
    game->host->world().errors().entries.clear(); // the failed load raised its error, as it must

    // The language opens the comic; the first run goes on, so the stage is still unwritten.
    home.languagePicker->findPath("Panel/Content/en_US")->get<ui::Button>().click();
    EXPECT_EQ(text("Language"), "en_US");
    EXPECT_FALSE(home.languagePicker->activeSelf());
    EXPECT_TRUE(controller.sceneObject3->activeSelf());
    EXPECT_EQ(num("FirstIn"), -999);

    // Left before the first run is over, the picker is there again.
    TutorGame::reset();
    loadHome();
    // Language is already stored by now, so it is the missing FirstIn, not a missing language,
    // that brings the picker back.
    EXPECT_TRUE(home.languagePicker->activeInHierarchy());

    set("FirstIn", std::int64_t{2});
    loadHome();
    EXPECT_FALSE(home.languagePicker->activeSelf());
    // Reached through home again and not through the controller reference above, which belongs to
    // the first load's scene.
    EXPECT_TRUE(home.convasController->sceneObject4->activeSelf());
    EXPECT_TRUE(noErrors());
}

} // namespace
