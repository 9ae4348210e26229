// The pots game on its real scene: the plans and their order, a wrong tool, the tool in hand while
// another glides home, the level's stored value, the exit, the prize screen and the prizes.
#include "../shell/shell_fixture.h"
#include "engine/input/touch.h"
#include "engine/scene/world.h"
#include "items/game.h"
#include "minigames/pots/gorshock.h"
#include "minigames/pots/item_for_gorshock_game.h"
#include "minigames/pots/item_logic.h"
#include "minigames/pots/pots_rules.h"
#include "minigames/pots/tablo.h"
#include "platform/store.h"
#include "scenes/pots_game.h"
#include "shell/localization_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

#include <gtest/gtest.h>

namespace {

using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

// Plays the game through the tools' own touch handlers. pick(), hold() and drop() are the phases
// of one drag and belong in that order; give() runs the three and waits for the tool to get home.
struct PotsGame : ::testing::Test {
    shell::testing::ShellHost game;
    // Looked up again by open(), which shows a newly built scene each time.
    Gorshock* pot = nullptr;

    void SetUp() override {
        game.linkData({"items", "art", "Items", "Localization"});
        store().setInt("PotsHelp", 1); // the help has been seen
        // Static, so a glide cut short by the end of one test would otherwise still be flagged in
        // the next.
        ItemLogic::check = false;
    }
    platform::Store& store() { return game.host->store(); }

    void open(int level) {
        // The level goes into the store before the scene is built, because the game takes its
        // level from there. Values outside the range can be tried the same way.
        store().setInt("GorshocCount", level);
        game.show([](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            scenes::buildPotsGame(s);
        });
        game.frames(2);
        pot = &game.host->world().find("Pots Game")->child("Pot").get<Gorshock>();
    }
    engine::Object& tool(std::string_view name) {
        return *game.host->world().find("Pots Game")->findPath("Tools/" + std::string(name));
    }
    engine::Object& panel() { return *pot->Image; }
    /// The ticked steps of the shown plan board, and which one is marked as the next.
    std::pair<int, int> board() {
        int ticked = 0, next = -1, step = 0;
        for (auto* plan :
             {pot->tablo->plan1.tryGet(), pot->tablo->plan2.tryGet(), pot->tablo->plan3.tryGet()}) {
            if (!plan->activeSelf()) continue;
            for (auto& c : plan->children()) {
                // A child without a "Tick" is no step and does not advance the index, so the
                // result counts steps and not children. After two right tools the board gives 2
                // ticked and 2 as the next, counted from 0; with no step marked the next is -1.
                if (!c->findChild("Tick")) continue;
                ticked += c->child("Tick").activeSelf();
                if (c->child("Now").activeSelf()) next = step;
                ++step;
            }
        }
        return {ticked, next};
    }
    bool exitShown() { return pot->OutBut->activeSelf(); }

    static engine::Touch at(engine::Vec3 p) {
        engine::Touch t;
        t.world = {p.x, p.y, 0};
        return t;
    }
    // A point somewhat above the pot's own position, at which a dropped tool counts as given.
    engine::Vec3 overPot() { return pot->object().position() + engine::Vec3{0, 1.5f, 0}; }

    void pick(engine::Object& t) { t.get<ItemLogic>().onPress(at(t.position())); }
    void hold(engine::Object& t, engine::Vec3 where) {
        t.get<ItemLogic>().onDrag(at(t.get<ItemLogic>().startPos));
        // The tool's own grip point was its position: it lands where the finger goes.
        t.get<ItemLogic>().onDrag(at(where));
        // Lets the game run with the tool held in its new place, so that its being over the pot
        // can be noticed before the release.
        game.frames(3);
    }
    void drop(engine::Object& t) {
        // Released where the tool already is, so letting go adds no move of its own.
        t.get<ItemLogic>().onRelease(at(t.position()));
        game.frames(2);
    }
    /// Drags a tool onto the pot and lets it glide home.
    void give(std::string_view name) {
        auto& t = tool(name);
        pick(t);
        hold(t, overPot());
        drop(t);
        // Long enough for the tool to be home again before the next one is picked, so steps played
        // through give() do not overlap.
        game.frames(40);
    }
};

TEST_F(PotsGame, EachLevelIsWonByItsToolsInTheirOrderAndAWrongToolCountsForNothing) {
    for (int level = 0; level < pots::toolLevels; ++level) {
        open(level);
        auto plan = pots::planOf(level);
        // The last tool of the plan first: it flies back and the step stays.
        give(plan.back());
        // The plan's last tool is wrong at step 0. It must neither raise the count nor spoil the
        // plan, which is then played from its start.
        EXPECT_EQ(pot->count, 0) << level;
        for (std::size_t k = 0; k < plan.size(); ++k) {
            EXPECT_TRUE(exitShown()) << "level " << level << " step " << k;
            EXPECT_FALSE(panel().activeSelf());
            // After k right tools, k steps are ticked and the mark stands on index k: none ticked
            // and the first marked at the start, two ticked and the third marked after two.
            EXPECT_EQ(board(), std::pair(static_cast<int>(k), static_cast<int>(k))) << level;
            give(plan[k]);
            EXPECT_EQ(pot->count, static_cast<int>(k + 1)) << level;
        }
        EXPECT_EQ(plan.size(), level == 1 ? 4u : 5u);
        EXPECT_FALSE(exitShown());
        // The exit is gone as soon as the last tool counts, while the panel takes some time to
        // come up, so it is checked after more frames.
        game.frames(60);
        EXPECT_TRUE(panel().activeSelf()) << level;
        // The panel shows this level's picture; only a payout moves the level on.
        EXPECT_TRUE(pot->succeedPanel->child(level + 1).activeSelf());
        // Under the panel's child 0, entry 4 belongs to a won level, 3 to a prize and 5 to the end
        // of the prize list. The level's picture is the panel's child level + 1, as child 0 is
        // taken.
        EXPECT_TRUE(pot->succeedPanel->child(0).child(4).activeSelf());
        EXPECT_FALSE(pot->succeedPanel->child(0).child(3).activeSelf());
        EXPECT_EQ(store().getInt("GorshocCount"), level);
    }
}

TEST_F(PotsGame, TheToolInHandCountsOnlyWhenItIsDroppedEvenWhileAnotherGlidesHome) {
    open(0);
    // Dropped beside the pot, the can glides home; the pebbles are picked up meanwhile.
    auto& can = tool("лейка");
    pick(can);
    hold(can, pot->object().position() + engine::Vec3{5, 6, 0});
    drop(can);
    // The flag is set while a dropped tool is on its way home, and picking up another tool clears
    // it even though the first is still gliding.
    EXPECT_TRUE(ItemLogic::check);
    auto& pebbles = tool("камушки");
    pick(pebbles);
    EXPECT_FALSE(ItemLogic::check);
    hold(pebbles, overPot());
    // Gives the can time to finish its glide while the pebbles are held over the pot. Its arrival
    // must not be taken for a drop of the tool in hand.
    game.frames(40);
    EXPECT_EQ(pot->count, 0) << "held over the pot, not yet dropped";
    drop(pebbles);
    EXPECT_EQ(pot->count, 1);
    game.frames(40);
    // Compared exactly: the glide has to end on startPos itself, not merely near it.
    EXPECT_EQ(pebbles.position(), pebbles.get<ItemLogic>().startPos);
    EXPECT_FALSE(ItemLogic::check);
}

TEST_F(PotsGame, AStoredLevelOutsideTheCycleStartsItAgain) {
    for (auto [stored, level] : {std::pair{7, 0}, {-1, 0}, {3, 3}, {2, 2}}) {
        open(stored);
        // The corrected level is written back to the store, not just used in the scene: 7 and -1
        // are both replaced by 0, while 2 and 3 stay.
        EXPECT_EQ(store().getInt("GorshocCount"), level) << stored;
        EXPECT_EQ(pot->level(), level) << stored;
    }
}

TEST_F(PotsGame, LevelFourOpensOnThePrizeOrOnTheEndOfTheList) {
    for (auto [index, prize] : {std::pair{1, true}, {89, true}, {90, false}}) {
        // The position in the prize list is stored before the scene opens, which picks the prize
        // screen or the end screen by it: 89 still has a prize, 90 has none.
        store().setInt("GorshocCountitem", index);
        open(pots::prizeLevel);
        EXPECT_FALSE(exitShown());
        game.frames(70);
        ASSERT_TRUE(panel().activeSelf()) << index;
        auto& parts = *pot->succeedPanel;
        // The two screens exclude each other: a prize shows entry 3 and part 4, the end of the
        // list shows entry 5 and part 6.
        EXPECT_EQ(parts.child(0).child(3).activeSelf(), prize) << index;
        EXPECT_EQ(parts.child(4).activeSelf(), prize) << index;
        EXPECT_EQ(parts.child(0).child(5).activeSelf(), !prize) << index;
        EXPECT_EQ(parts.child(6).activeSelf(), !prize) << index;
    }
}

TEST(PotsPrizes, TheListGivesItsItemsInOrderAndEndsOnAnEmptyEntry) {
    struct Case {
        std::int64_t index;
        std::optional<int> id;
    };
    // Positions count from 1: 0 holds no prize, 1 is the first, 89 the last and 90 the empty entry
    // that ends the list. Positions beyond it and negative ones give an empty result as well.
    for (auto c : {Case{0, {}}, Case{1, 300}, Case{2, 2390}, Case{31, 3002}, Case{89, 4368}, Case{90, {}},
                   Case{91, {}}, Case{-1, {}}})
        EXPECT_EQ(pots::prizeAt(c.index), c.id) << c.index;
    int count = 0;
    // The range runs past the end of the list, so a prize wrongly reported beyond it would push
    // the sum over prizeCount.
    for (int i = 0; i < 100; ++i) count += pots::prizeLeft(i);
    EXPECT_EQ(count, pots::prizeCount);
}

TEST_F(PotsGame, APrizeIsOwnedOnceAndOpensItsInventoryPageOrTheGardenWhileItsPlaceIsClosed) {
    struct Case {
        int index;
        int id;
        bool open;      ///< the store and the tent are bought
        bool owned;     ///< bought before
        int page;       ///< the inventory page chosen
        bool inventory; ///< the trip goes to the inventory, not back to the garden
    };
    // Item 300 leads to the inventory even while both places are closed. Item 4000 does so only
    // once they are bought; before that it is still owned, but no page is chosen and the trip goes
    // to the garden.
    for (auto c : {Case{1, 300, false, false, 0, true}, Case{2, 2390, false, true, 2, true},
                   Case{38, 4000, false, false, -1, false}, Case{38, 4000, true, false, 4, true}}) {
        store().setInt("GorshocCountitem", c.index);
        store().setInt("ChillBuyLocation", c.open);
        store().setInt("StoreBuyLocation", c.open);
        // Item 100 is there from the start, so the check below also shows that earlier purchases
        // are kept. With 2390 already owned the list must come out as "I100I2390", not with the
        // item twice.
        store().setString("allIndexOfBuyedProduct", c.owned ? "I100I" + std::to_string(c.id) : "I100");
        // The value -1 stands for no page chosen, so a page left by the previous case cannot pass
        // for a new choice.
        Loader::indexInvent = -1;
        open(pots::prizeLevel);
        // The host keeps its registered scenes from case to case, so a destination is added just
        // the first time.
        for (const char* name : {"SceneGard", Loader::storeAndInventoryScene})
            if (!game.host->world().hasScene(name)) game.host->world().addScene(name, [](engine::Scene&) {});
        auto& prizes = game.host->world().find("Prizes")->get<itemForGorshockGame>();
        prizes.AddItemInInventar();
        std::string owned = store().getString("allIndexOfBuyedProduct");
        EXPECT_EQ(owned, "I100I" + std::to_string(c.id)) << c.id;
        // The position moves on even when the item was owned before: 2 becomes 3 without a new
        // entry in the list.
        EXPECT_EQ(store().getInt("GorshocCountitem"), c.index + 1);
        EXPECT_EQ(Loader::indexInvent, c.page) << c.id;
        // Read before the frames run, because the trip then replaces the scene this object belongs
        // to.
        EXPECT_EQ(prizes.check, c.inventory) << c.id;
        game.frames(30);
        EXPECT_EQ(game.host->world().activeSceneName(),
                  c.inventory ? Loader::storeAndInventoryScene : "SceneGard")
            << c.id;
    }
}

} // namespace
