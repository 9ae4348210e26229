// The achievement tiers: their table, the cursor their raisers step, the list screen driven by real
// touches (an unreached tier refuses every touch, a reached one pays its item once), and the watcher
// that shows the progress popup.
#include "../shell/shell_fixture.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/walk.h"
#include "engine/ui/hit.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/item_list.h"
#include "items/item_tables.h"
#include "platform/store.h"
#include "progress/achivment_image_controller.h"
#include "progress/achivment_manager.h"
#include "scenes/achievements.h"
#include "scenes/toast.h"
#include "shell/alert_tablo.h"
#include "shell/localization_manager.h"
#include "shell/pool_object.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace ui = engine::ui;
using shell::testing::ShellHost;

// Builds a small scene for each test: a translator, the toast, and a canvas whose HUD holds one
// badge and the watcher. The pointers are borrowed from that scene and are set while it is built
// in SetUp.
struct Achievements : ::testing::Test {
    ShellHost game;
    engine::Object* canvas = nullptr;
    engine::Object* hud = nullptr;
    engine::Object* badge = nullptr;
    AchivmentImageController* watcher = nullptr;

    // The store is filled before the scene is built, so a component that reads it on creation
    // finds these values.
    void SetUp() override {
        game.linkData({"items", "art", "Localization"});
        store().setInt("FirstIn", 2);
        store().setString("allIndexOfBuyedProduct", "I100I180");
        game.show([this](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            PoolObject::alertTabloStatic = scenes::buildToast(s);
            auto& c = s.create("Canvas");
            c.add<ui::Canvas>();
            canvas = &c;
            hud = &c.addChild("HUD");
            badge = &hud->addChild("Badge");
            badge->setActive(false);
            // One badge object stands in for both static images and for the watcher's own, so a
            // test sees it light up whichever of the three the code switches on.
            PoolObject::AchiveImageStartic = *badge;
            PoolObject::AchivementFaviconStatic = *badge;
            watcher = &hud->add<AchivmentImageController>();
            watcher->Achive = *badge;
        });
    }
    // These statics outlive the scene. Left set, they would lead the next test to objects of this
    // one, and a raised `check` would light its badge unasked.
    void TearDown() override {
        PoolObject::alertTabloStatic = nullptr;
        PoolObject::AchiveImageStartic = nullptr;
        PoolObject::AchivementFaviconStatic = nullptr;
        AchivmentImageController::check = false;
    }
    platform::Store& store() { return game.host->store(); }

    // Runs three frames before handing the screen back, so that a test measures and taps entries
    // that have been laid out.
    engine::Object& open() {
        auto& screen = scenes::openAchievements(*canvas, *hud);
        game.frames(3);
        return screen;
    }
    // An entry's object is named by its reward's item number: 2340 is found at
    // Sheet/Grid/Content/2340.
    static engine::Object& entry(engine::Object& screen, int reward) {
        auto* e = screen.findPath("Sheet/Grid/Content/" + std::to_string(reward));
        EXPECT_TRUE(e) << reward;
        return *e;
    }
    /// Taps the window at `share` (0..1 on each axis) of the entry's rectangle.
    void tapAt(engine::Object& e, engine::Vec2 share) {
        // The point is measured from the rectangle's minimum corner: with a box starting at 100
        // and 200 wide, a share of 0.05 gives 110.
        auto box = e.get<ui::Rect>().worldRect();
        engine::Vec2 p{box.min.x + box.size.x * share.x, box.min.y + box.size.y * share.y};
        // Two parents up from an entry is the Grid that frames the list. A point outside it would
        // touch something else, and a test that expects a refusal would then pass for the wrong
        // reason.
        auto view = e.parent()->parent()->get<ui::Rect>().worldRect();
        ASSERT_TRUE(p.x > view.min.x && p.x < view.max().x && p.y > view.min.y && p.y < view.max().y)
            << "the entry shows in the list";
        // The tap goes in as window input, not as a call to the button, so covers and hit testing
        // decide who receives it.
        game.host->input().tap(engine::screen().canvasToWindow(p));
        game.frames(2);
    }
    // Counts the copies in the owned list where a plain lookup would not do: an item paid twice
    // gives 2 and fails a test that expects 1.
    int owned(int id) {
        int n = 0;
        for (int k : items::ItemList(store().getString("allIndexOfBuyedProduct")).numbers()) n += k == id;
        return n;
    }
};

// The two sets drop duplicates, so 75 distinct rewards and names are needed to pass. Two tiers
// sharing a name would also fail the lookup, which can return just one of them.
TEST(AchievementTable, SeventyFiveTiersOfFifteenGroupsEachGivingItsOwnItem) {
    const auto& tiers = AchivmentManager::Tiers();
    std::set<int> rewards;
    std::set<std::string> names;
    for (std::size_t k = 0; k < tiers.size(); ++k) {
        const auto& t = tiers[k];
        // The table is ordered by group, five tiers each: indices 0 to 4 must carry group 1, and
        // 70 to 74 group 15.
        EXPECT_EQ(t.group, static_cast<int>(k / 5) + 1) << t.name;
        rewards.insert(t.reward);
        names.insert(t.name);
        // Within a group of one counter the thresholds rise, so the tiers are reached in order.
        if (k % 5 != 0 && std::string_view(t.counter) == tiers[k - 1].counter) {
            EXPECT_GT(*t.threshold, *tiers[k - 1].threshold) << t.name;
        }
        // Compares addresses: the lookup has to return the table's own row.
        EXPECT_EQ(AchivmentManager::tierNamed(t.name), &t);
    }
    EXPECT_EQ(rewards.size(), 75u);
    EXPECT_EQ(names.size(), 75u);
    EXPECT_EQ(*AchivmentManager::tierOfReward(1870)->threshold, 50);
    EXPECT_EQ(std::string(AchivmentManager::tierOfReward(2352)->counter), "CountNewsAd");
}

// Guards the links from the tier table to the item catalogue and the translations. A tier added
// without its picture or either of its two texts fails here, with its reward or key in the
// message.
TEST_F(Achievements, EveryRewardIsACatalogueItemWithAPictureAndEveryCardHasItsTexts) {
    for (const auto& t : AchivmentManager::Tiers()) {
        const auto* item = items::ItemTables::shared().item(t.reward);
        // Stops the test on a missing item, because the next check reads through the pointer.
        ASSERT_TRUE(item) << t.reward;
        EXPECT_FALSE(item->picture.empty()) << t.reward;
        EXPECT_NO_THROW(PoolObject::localizedText.Text(t.key())) << t.key();
        EXPECT_NO_THROW(PoolObject::localizedText.Text(t.key() + "HowMatch")) << t.key();
    }
}

TEST_F(Achievements, ARaiserStepsTheCursorOnlyWhenTheCountLandsOnIt) {
    // An absent cursor stands at its first tier.
    auto cursor = [this](const char* key) {
        // Takes the first tier that uses the key and falls back to its threshold, so an unset
        // CountLakeInc reads as 5.
        for (const auto& t : AchivmentManager::Tiers())
            if (t.cursor && std::string_view(t.cursor) == key) return store().getInt(key, *t.threshold);
        // For a key that no tier uses; it equals none of the expected cursors, so a misspelt key
        // in the steps fails.
        return std::int64_t{-99};
    };
    // The steps share one store and their order matters: CountLake at 5 moves the cursor to 10,
    // which the step at 10 needs in order to be announced, and the step at 12 finds it at 20.
    struct Step {
        const char* counter;
        std::int64_t value;
        bool announced;
        const char* cursor; ///< null: not looked at
        std::int64_t cursorAfter;
    } steps[] = {
        {"CountLake", 4, false, "CountLakeInc", 5},
        {"CountLake", 5, true, "CountLakeInc", 10},
        {"CountLake", 10, true, "CountLakeInc", 20},
        {"CountLake", 12, false, "CountLakeInc", 20},
        // Passed over: the cursor stays behind, and the later tiers go unannounced.
        {"CountFlowers", 11, false, "CountFlowersInc", 10},
        {"CountFlowers", 30, false, "CountFlowersInc", 10},
        {"CountNewsAd", 24, false, nullptr, 0},
        {"CountNewsAd", 25, true, nullptr, 0},
        {"CountNewsAd", 26, false, nullptr, 0},
        {"CountMadeCoctail", 15, false, nullptr, 0},
        {"CountDay", 5, false, nullptr, 0},
    };
    for (const auto& s : steps) {
        // Put out before each step, so that a lit badge belongs to this step and not to an earlier
        // one.
        badge->setActive(false);
        store().setInt(s.counter, s.value);
        // The returned answer and the badge have to agree, for the steps that announce and for
        // those that don't.
        EXPECT_EQ(AchivmentManager::StepTier(s.counter, s.value), s.announced) << s.counter << " " << s.value;
        EXPECT_EQ(badge->activeSelf(), s.announced) << s.counter << " " << s.value;
        if (s.cursor) {
            EXPECT_EQ(cursor(s.cursor), s.cursorAfter) << s.counter << " " << s.value;
        }
    }
    // 50 is the last lake threshold. Landing on it leaves the cursor at -1, which a rising count
    // does not meet again, so 51 is silent.
    store().setInt("CountLakeInc", 50);
    EXPECT_TRUE(AchivmentManager::StepTier("CountLake", 50));
    EXPECT_EQ(store().getInt("CountLakeInc"), -1);
    EXPECT_FALSE(AchivmentManager::StepTier("CountLake", 51));
    // A payout raises its count by one and steps the tier it lands on.
    store().setInt("CountMadeCofe", 2);
    // With no cursor stored the first tier, 3, is awaited. The raise from 2 lands on it and moves
    // the cursor to 9, so the next raise, to 4, counts but announces nothing.
    EXPECT_TRUE(AchivmentManager::Raise("CountMadeCofe"));
    EXPECT_EQ(store().getInt("CountMadeCofe"), 3);
    EXPECT_EQ(store().getInt("CountMadeCofeInc"), 9);
    EXPECT_FALSE(AchivmentManager::Raise("CountMadeCofe"));
    EXPECT_EQ(store().getInt("CountMadeCofe"), 4);
}

TEST_F(Achievements, AnUnreachedTierRefusesEveryTouch) {
    store().setInt("CountDay", 4); // the second day's tier asks for 5
    auto& screen = open();
    auto& e = entry(screen, 2501);
    EXPECT_TRUE(e.child(4).activeInHierarchy()) << "the cover lies over it";
    // Twenty-five taps spread from edge to edge, so a gap in the cover or a button reaching out
    // from under it would let one through.
    for (float x : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f})
        for (float y : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f}) tapAt(e, {x, y});
    EXPECT_EQ(owned(2501), 0);
}

TEST_F(Achievements, AReachedTierIsClaimedOnceAndItsItemIsOwned) {
    // Exactly the first flower threshold, which is enough to lift the cover.
    store().setInt("CountFlowers", 10);
    // Noted before the claim, to show afterwards that the tier pays its item and no coins.
    std::int64_t money = store().getInt("Money", 0);
    auto& screen = open();
    auto& e = entry(screen, 2340);
    EXPECT_FALSE(e.child(4).activeSelf());
    EXPECT_TRUE(e.child(2).activeSelf()) << "it offers its item";
    tapAt(e, {0.5f, 0.5f});
    // The second tap hits the same spot after the claim; a second payout would make the count 2.
    tapAt(e, {0.5f, 0.5f});
    EXPECT_EQ(owned(2340), 1);
    EXPECT_EQ(store().getInt("Money", 0), money);
    EXPECT_FALSE(e.child(0).get<ui::Button>().interactable);

    // Opened again, it shows as claimed: no claim, no cover, its location's colour.
    screen.findPath("Top/Back")->get<ui::Button>().click();
    game.frames(2);
    EXPECT_TRUE(hud->activeSelf());
    // The entry is looked up again because the list was opened anew; `e` belongs to the earlier
    // opening.
    auto& again = entry(open(), 2340);
    EXPECT_FALSE(again.child(2).activeSelf());
    EXPECT_FALSE(again.child(4).activeSelf());
    EXPECT_NE(again.child(0).get<ui::Image>().color, engine::colors::white);
}

// Covers the three looks of an entry: offering its item (child 2 on), covered (child 4 on), and
// claimed (both off).
TEST_F(Achievements, TheListMarksEachEntryByItsCounterAndByOwnership) {
    store().setInt("CountMadeCoctail", 225);
    store().setInt("CountDecorateCofe", 17);
    // Bought before its tier was reached: claimed all the same.
    store().setString("allIndexOfBuyedProduct", "I100I1870");
    badge->setActive(true);
    auto& screen = open();
    EXPECT_FALSE(badge->activeSelf()) << "opening the list puts the badge out";
    struct Case {
        int reward;
        // Neither flag set means claimed, as for 1870. The entry 1632 stays covered because 17 is
        // one short of its 18.
        bool claimable, covered;
    } cases[] = {{1901, true, false}, {1007, true, false}, {2752, true, false}, {491, false, true},
                 {1127, true, false}, {1632, false, true}, {1870, false, false}};
    for (const auto& c : cases) {
        auto& e = entry(screen, c.reward);
        EXPECT_EQ(e.child(2).activeSelf(), c.claimable) << c.reward;
        EXPECT_EQ(e.child(4).activeSelf(), c.covered) << c.reward;
    }
    // The café's cards name their target by the threshold.
    EXPECT_EQ(entry(screen, 1632).findPath("Caption/Text")->get<ui::Label>().text,
              PoolObject::localizedText.Text("AchievementCountDecorateCofeInc2") + "\n17 \\ 18");
}

// The watcher compares a count with the one it saw at its previous look. A rise to 4 of 5 (0.8) is
// shown; one to 6 of 10 (0.6) is not.
TEST_F(Achievements, TheWatcherShowsARiseToThreeQuartersOfATier) {
    struct Case {
        const char* counter;
        std::int64_t from, to;
        int firstIn;
        bool shown;
        float value, target;
    } cases[] = {
        {"CountLake", 3, 4, 2, true, 4, 5},
        {"CountLake", 4, 5, 2, true, 5, 5},
        {"CountLake", 5, 6, 2, false, 0, 0},
        {"CountLake", 7, 8, 2, true, 8, 10},
        {"CountFlowers", 6, 11, 2, false, 0, 0}, // past the first tier, short of the second
        {"CountMadeCofe", 1, 3, 1, false, 0, 0}, // the first run shows nothing
        {"CountMadeCofe", 3, 3, 2, false, 0, 0}, // ... and the rise it saw is not shown later
        {"ScoreGameMashine1", 0, 100, 2, true, 100, 125},
    };
    auto& board = *PoolObject::alertTabloStatic;
    for (const auto& c : cases) {
        store().setInt("FirstIn", c.firstIn);
        store().setInt(c.counter, c.from);
        // This first look makes `from` the known count. It may raise the popup itself, so the flag
        // is cleared before the rise under test.
        watcher->Check();
        board.blockAchiv = false;
        store().setInt(c.counter, c.to);
        watcher->Check();
        EXPECT_EQ(board.blockAchiv, c.shown) << c.counter << " " << c.from << " → " << c.to;
        if (c.shown) {
            // The popup carries the new count and the threshold it is measured against, such as 8
            // and 10.
            EXPECT_EQ(std::pair(board.lim0, board.lim1), std::pair(c.value, c.target));
        }
    }
    // A placement's tier: the badge comes with the next look.
    badge->setActive(false);
    AchivmentImageController::check = true;
    // Nothing calls Check here: the watcher has to take its look by itself within these frames,
    // light the badge and lower the flag.
    game.frames(70);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(AchivmentImageController::check);
}

TEST_F(Achievements, ThePopupComesInWithItsCountOverTheWholeBar) {
    // What is drawn of the popup's count, and within what clip.
    struct Seen : ui::detail::Walker {
        // The label to watch for, matched by address, so other graphics on the canvas are passed
        // over.
        const ui::Graphic* count = nullptr;
        bool drawn = false;
        ui::detail::WalkState state;
        // Keeps a copy of the walk's state at the moment the label is reached, as the clip in
        // force there is what the test asks about.
        void graphic(ui::Graphic& g, const engine::Affine&, const ui::detail::WalkState& s,
                     const ui::Box&) override {
            if (&g != count) return;
            drawn = true;
            state = s;
        }
    };
    auto& board = *PoolObject::alertTabloStatic;
    auto& bar = board.achvePanel->child(2);
    Seen seen;
    // The label hangs four levels below the bar, inside the part that grows with the count. Placed
    // carelessly it would be cut off or shrink along with that part.
    seen.count = &bar.child(0).child(0).child(0).child(0).get<ui::Label>();
    // The walk starts from a canvas, so this climbs from the toast to the nearest ancestor that
    // has one.
    engine::Object* top = &board.object();
    while (!top->find<ui::Canvas>()) top = top->parent();
    auto look = [&] {
        game.frames(1);
        // Reset on each look; otherwise a label drawn earlier would pass for one drawn now.
        seen.drawn = false;
        ui::detail::walk(top->get<ui::Canvas>(), seen);
    };

    store().setInt("CountLake", 3);
    watcher->Check();
    store().setInt("CountLake", 4);
    watcher->Check();
    ASSERT_TRUE(board.blockAchiv);
    const auto& track = bar.get<ui::Rect>().worldRect();
    auto& count = bar.child(0).child(0).child(0).child(0).get<ui::Rect>();
    // From the first frame, with the bar still empty and then filled to four fifths, the count is
    // drawn whole over the middle of the whole track.
    for (int frames : {0, 150}) {
        // The first pass adds no frames, so `look` sees the popup after its single frame; the
        // second gives the bar time to fill.
        game.frames(frames);
        look();
        ASSERT_TRUE(seen.drawn) << frames;
        EXPECT_FALSE(seen.state.clipped) << frames;
        EXPECT_NEAR(count.worldRect().min.x, track.min.x, 0.5f) << frames;
        EXPECT_NEAR(count.worldRect().size.x, track.size.x, 0.5f) << frames;
    }
    // Four of five: the filled part ends at 0.8 of the track.
    EXPECT_NEAR(bar.child(0).get<ui::Rect>().worldRect().size.x / track.size.x, 0.8f, 0.01f);
    // It only shows: a touch anywhere on it reaches what lies under it, such as a task's claim.
    for (auto& r : ui::reachableTargets())
        EXPECT_FALSE(r.target->isChildOf(board.object())) << r.target->path();
}

} // namespace
