// Placing an item on its map: its slot group's old member leaves, the placed list and the view's
// offset change, the location's decoration counter steps through its tiers, and the item blinks.
// The placed-list operations of the inventory and the store card, without a map.
#include "../shell/shell_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "items/universal_product.h"
#include "placement/active_mark.h"
#include "placement/add_play_buy.h"
#include "placement/buy_animation.h"
#include "placement/decoration_counter.h"
#include "placement/inventar_adder.h"
#include "placement/sprite_list.h"
#include "placement/tag_not_animation.h"
#include "placement/unload_images_inventar.h"
#include "platform/log.h"
#include "platform/store.h"
#include "progress/achivment_image_controller.h"
#include "shell/camera_manager.h"
#include "shell/pool_object.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using engine::Object;
using engine::Vec3;
using shell::testing::ShellHost;
using Table = InventarAdder::Table;

// The tests share one fixture because the placement code keeps its state in static members and in
// the store. Both tables are indexed by ItemNumber minus one, so 190 sits in entry 189. `blinker`
// points into the current scene and is set anew whenever a scene with a canvas is built; the
// fixture doesn't own it.
struct Placement : ::testing::Test {
    ShellHost game;
    Table home, cafe;
    BuyAnimation* blinker = nullptr;

    // Statics outlive a test, so each one a placement reads or writes gets a known value here.
    // Without this, a request or a class copy left by one test would change the outcome of the
    // next.
    void SetUp() override {
        // Only the item tables are linked in. The call throws if the link can't be made, which
        // fails the test at once instead of letting it run without groups.
        std::filesystem::create_directory_symlink(std::filesystem::path(FT_BUILD_DIR) / "data" / "items",
                                                  game.data / "items");
        InventarAdder::indToAdder.clear();
        InventarAdder::ScenePositionS = {0, 0, 0};
        AddPlayBuy::check = false;
        AchivmentImageController::check = false;
        CameraManager::index = 0;
        CameraManager::indexId = -1;
    }
    // These lists hold references to scene objects. They are emptied here because TearDown runs
    // before the fixture's members, and with them the game, are destroyed.
    void TearDown() override {
        SpriteListHome::Sprites.clear();
        SpriteListCafe::Sprites.clear();
        PoolObject::StartImageConvasStatic = nullptr;
    }

    /// A scene with shown map objects, each with one sprite part, for `homeIds` and `cafeIds`, and
    /// the interface object that blinks them.
    void mapsWith(std::set<int> homeIds, std::set<int> cafeIds) {
        game.show([&](engine::Scene& s) {
            // Empties the table before filling it, so objects of an earlier scene don't linger. An
            // id must lie between 1 and `size`, since it is written to entry id - 1 without a
            // check. Objects start hidden, and a test switches on the ones it counts as placed.
            auto fill = [&s](Table& table, const std::set<int>& ids, std::size_t size) {
                table.assign(size, {});
                for (int id : ids) {
                    auto& o = s.create(std::to_string(id));
                    // The sprite sits on a child because the blink fades an object's children, not
                    // the object itself; `alpha` reads the same child.
                    o.addChild("0").add<engine::render::SpriteRenderer>();
                    o.setActive(false);
                    table[static_cast<std::size_t>(id - 1)] = o;
                }
            };
            fill(home, homeIds, 1000);
            fill(cafe, cafeIds, 2000);
            auto& canvas = s.create("Start image canvas");
            blinker = &canvas.add<BuyAnimation>();
            PoolObject::StartImageConvasStatic = canvas;
        });
        // Tests hand `home` or `cafe` to the placement directly, but the blink gets only an
        // ItemNumber and looks its object up in these static lists, so they must hold the same
        // references.
        SpriteListHome::Sprites = home;
        SpriteListCafe::Sprites = cafe;
    }
    // Turns entry indexes back into ItemNumbers and passes over empty entries. It reads the
    // object's own switch, so a hidden parent would make no difference.
    std::set<int> shown(const Table& table) const {
        std::set<int> out;
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i] && table[i]->activeSelf()) out.insert(static_cast<int>(i + 1));
        return out;
    }
    // The entry must be filled and its object must have a first child with a sprite; nothing here
    // checks for that.
    float alpha(const Table& table, int id) const {
        return table[static_cast<std::size_t>(id - 1)]
            ->child(0)
            .get<engine::render::SpriteRenderer>()
            .color.a;
    }
    platform::Store& store() { return game.host->store(); }
};

TEST_F(Placement, APlacementReplacesItsGroupsPlacedMemberAndChoosesTheViewsOffset) {
    // `mark` is an offset that no placement chooses. Finding it afterwards proves the offset was
    // left alone, which a zero start couldn't show, since `down` is zero too.
    const Vec3 up = InventarAdder::upOffset, down{0, 0, 0}, mark{0, -3, 0};
    struct Case {
        const char* list;
        int id;
        const char* after;
        std::set<int> shownAfter; ///< of 100, 180, 185, 190, 130, 300, 620
        Vec3 offsetAfter;         ///< from `mark`
        bool blinks;
    };
    // In the first case 180 and 190 share a group, so 190 takes 180's position in the text and
    // 180's object is hidden. In the second nothing of 130's group is placed, so 130 goes to the
    // front and everything shown stays shown. An entry that isn't a number, such as x7, keeps its
    // place.
    const Case cases[] = {
        {"I100I180I220", 190, "I100I190I220", {100, 190}, down, true},
        {"I100I180I220", 130, "I130I100I180I220", {100, 180, 130}, down, true},
        {"I100I180I220", 300, "I300I100I180I220", {100, 180, 300}, up, true},
        {"I100I180", 620, "I620I100I180", {100, 180, 620}, mark, true}, // a group near the middle
        {"I", 190, "I190", {100, 180, 190}, down, true},
        {"I100I100I180", 190, "I100I190", {100, 190}, down, true},
        {"I100Ix7I180", 190, "I100Ix7I190", {100, 190}, down, true},
        {"I180", 180, "I180", {100, 180}, down, true},               // placed again: replaces itself
        {"I100I100I180", 2875, "I100I180", {100, 180}, mark, false}, // no group: repeats go, nothing else
        {"I185I180", 190, "I185I190", {100, 190}, down, true},       // 185 has no object here: passed over
        {"I185", 190, "I185", {100, 180}, down, false}, // and with no other member, nothing placed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " + " + std::to_string(c.id));
        // The scene is rebuilt for each case so that nothing shown or blinking carries over. 185
        // and 220 are deliberately left without an object, which the last two cases rely on.
        mapsWith({100, 180, 190, 130, 300, 620}, {});
        // 100 and 180 are shown in every case, whatever its list says. That is why the list "I"
        // with 190 ends with 100, 180 and 190 shown: only a member named in the list is hidden.
        for (int id : {100, 180}) home[static_cast<std::size_t>(id - 1)]->setActive(true);
        store().setString("indToAdder", c.list);
        InventarAdder::ScenePositionS = mark;
        AddPlayBuy::check = false;
        InventarAdder::AddOnMap(c.id, home);
        EXPECT_EQ(store().getString("indToAdder"), c.after);
        std::set<int> expected = c.shownAfter;
        EXPECT_EQ(shown(home), expected);
        EXPECT_EQ(InventarAdder::ScenePositionS, c.offsetAfter);
        EXPECT_EQ(AddPlayBuy::check, c.blinks);
        // The request alone would be made even for an object the blink can't find, so the part's
        // transparency is checked as well, a few frames into the fade.
        if (c.blinks) {
            EXPECT_EQ(AddPlayBuy::id, c.id);
            game.frames(15);
            EXPECT_LT(alpha(home, c.id), 0.9f);
        }
    }
}

TEST_F(Placement, AReplaceOnlyGroupSwapsItsMemberAndACafeItemLeavesThroughTheCafesTable) {
    // The home table stays empty here, so 1210 can only be hidden through the table passed to the
    // call. 1000 is a bystander that must keep both its place in the list and its visibility.
    mapsWith({}, {1000, 1210, 1215});
    for (int id : {1000, 1210}) cafe[static_cast<std::size_t>(id - 1)]->setActive(true);
    store().setString("indToAdder", "I1000I1210");
    InventarAdder::AddOnMap(1215, cafe);
    EXPECT_EQ(store().getString("indToAdder"), "I1000I1215");
    EXPECT_EQ(shown(cafe), (std::set<int>{1000, 1215}));
}

TEST_F(Placement, ATextWithoutAListGrowsTheClassCopyAndNothingElse) {
    mapsWith({5, 40, 190}, {});
    store().setString("indToAdder", "");
    InventarAdder::AddOnMap(190, home);
    EXPECT_EQ(store().getString("indToAdder"), "I190");
    // Emptying the store doesn't empty the class copy, which still holds "I190" from the call
    // before. The next item is appended to that copy and the whole is saved, giving "I190I40".
    store().setString("indToAdder", "");
    InventarAdder::AddOnMap(40, home);
    EXPECT_EQ(store().getString("indToAdder"), "I190I40") << "the class copy grows";
    InventarAdder::AddOnMap(5, home);
    EXPECT_EQ(store().getString("indToAdder"), "I190I40") << "a list now: 5 has no group and changes nothing";
    EXPECT_EQ(shown(home), (std::set<int>{40, 190}));

    // An absent key has to behave like an empty text. The class copy is cleared too, or 5 would be
    // appended to the items left from the calls above.
    store().remove("indToAdder");
    InventarAdder::indToAdder.clear();
    AddPlayBuy::check = false;
    InventarAdder::AddOnMap(5, home);
    EXPECT_EQ(store().getString("indToAdder"), "I5");
    EXPECT_FALSE(AddPlayBuy::check) << "no blink, no counter, no nudge";
    // The default of -1 tells a counter that was never written from one written as zero.
    EXPECT_EQ(store().getInt("CountDecoratePark", -1), -1);
}

TEST_F(Placement, TheDecorationCounterKeepsTheLargestCountAndStepsItsTierCursor) {
    struct Case {
        std::int64_t counter, cursor; ///< before; -2: absent
        int placed;
        std::int64_t counterAfter, cursorAfter; ///< -2: absent
        bool badge;
    };
    // The cursor moves only when the kept counter equals it. With 15/15 and 12 placed, the counter
    // stays 15, matches, and the cursor goes to 18. With 17/15 and 18 placed, the counter becomes
    // 18, which is past 15 but not equal, so nothing moves. An absent cursor stands for 10, and
    // after 23 it becomes -1, which ends the steps.
    const Case cases[] = {
        {-2, -2, 9, 9, -2, false},   {9, -2, 10, 10, 15, true},  {15, 15, 12, 15, 18, true},
        {20, 20, 20, 20, 23, true},  {22, 23, 23, 23, -1, true}, {17, 15, 18, 18, 15, false},
        {23, -1, 24, 24, -1, false},
    };
    const auto& park = *placement::DecorationCounter::of(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.counter << "/" << c.cursor << " + " << c.placed);
        // Absence is written as -2 because -1 is a real cursor value, the one stored after the
        // last tier. The key is removed rather than set, so the code under test meets a missing
        // key.
        for (auto [key, value] : {std::pair{park.counter, c.counter}, {park.cursor, c.cursor}})
            value == -2 ? store().remove(key) : store().setInt(key, value);
        AchivmentImageController::check = false;
        park.raise(c.placed);
        EXPECT_EQ(store().getInt(park.counter, -2), c.counterAfter);
        EXPECT_EQ(store().has(park.cursor) ? store().getInt(park.cursor) : -2, c.cursorAfter);
        EXPECT_EQ(AchivmentImageController::check, c.badge);
    }

    // A placement counts the finished list's items of the location: 180 gives way to 190, ten at home.
    mapsWith({100, 180, 190}, {});
    store().remove(park.counter);
    store().remove(park.cursor);
    AchivmentImageController::check = false;
    // The list names twelve items. 1000 and 2000 belong to other locations, and 190 replaces 180
    // without changing the number, so ten are counted. Ten meets the absent cursor's first tier,
    // which moves the cursor to 15 and raises the badge.
    store().setString("indToAdder", "I20I40I80I100I120I140I160I180I200I220I1000I2000");
    InventarAdder::AddOnMap(190, home);
    EXPECT_EQ(store().getInt(park.counter), 10);
    EXPECT_EQ(store().getInt(park.cursor), 15);
    EXPECT_TRUE(AchivmentImageController::check);
    EXPECT_EQ(store().getInt("CountDecorateCofe", -1), -1) << "only the item's own location counts";
}

TEST_F(Placement, TheListOperationsWithoutAMapToggleKeepSortedAndDropRepeatedGroups) {
    struct Case {
        const char* list;
        int id;
        const char* after;
    };
    // Unlike a placement on the map, Push toggles and sorts: 180 pushed onto a list that holds it
    // is taken out, and 130 lands between 100 and 180 rather than in front. Members of a
    // replace-only group, such as 320, 1869 and 3959, stay when pushed again. Entries that aren't
    // numbers are dropped.
    const Case pushes[] = {
        {"I100I180I220", 190, "I100I190I220"},
        {"I100I180I220", 130, "I100I130I180I220"},
        {"I100I180I220", 180, "I100I220"},
        {"I100I320", 320, "I100I320"}, // may only be swapped
        {"I100I320", 330, "I100I330"},
        {"I1855", 1869, "I1869"},
        {"I1869", 1869, "I1869"},
        {"I3950", 3959, "I3959"},
        {"I3959", 3959, "I3959"},
        {"I100", 2875, "I100I2875"},
        {"I100I2875", 2875, "I100"},
        {"", 5, "I5"},
        {"I220IxI180", 190, "I190I220"},
    };
    for (const auto& c : pushes) {
        SCOPED_TRACE(std::string(c.list) + " + " + std::to_string(c.id));
        store().setString("indToAdder", c.list);
        InventarAdder::Push(c.id);
        EXPECT_EQ(store().getString("indToAdder"), c.after);
    }
    // The first member of each group wins and the order is kept, so "I180I190I100" becomes
    // "I180I100" without sorting. Items without a group are left even when repeated, and an empty
    // text comes back as a lone "I".
    const std::pair<const char*, const char*> cleanUps[] = {{"I180I190I100", "I180I100"},
                                                            {"I2875I2875", "I2875I2875"},
                                                            {"", "I"},
                                                            {"I180IxI190I1855I1869", "I180I1855"}};
    for (auto [list, after] : cleanUps)
        EXPECT_EQ(InventarAdder::RemoveDuplicatesWithCustomRanges(list), after) << list;

    mapsWith({}, {1000, 1210});
    cafe[1209]->setActive(true);
    store().setString("indToAdder", "I1000I1210IxI1840");
    // Taking an item off the map removes its entry and hides its object but leaves the rest of the
    // text as it was: the entry x stays and nothing is sorted.
    InventarAdder::DisFromTheMap(1210, cafe);
    EXPECT_EQ(store().getString("indToAdder"), "I1000IxI1840");
    EXPECT_FALSE(cafe[1209]->activeSelf());
    // 1215 is neither in the list nor in the table, though 1210 of the same group was a moment
    // ago. The call must change nothing and must cope with the empty entry.
    InventarAdder::DisFromTheMap(1215, cafe);
    EXPECT_EQ(store().getString("indToAdder"), "I1000IxI1840");

    // The two operations nothing in the game calls.
    const Case roofs[] = {{"I100I165I565I220", 170, "I100I170I170I220"},
                          {"I100I565", 170, "I100I170I565"},
                          {"I170IxI100", 170, "I100I170"}};
    // With 165 in the list, both 165 and 565 go and 170 stands twice. With 565 alone, 170 joins it
    // and 565 stays. The third case shows that the result is sorted, loses entries that aren't
    // numbers and doesn't gain a second 170.
    for (const auto& c : roofs) {
        store().setString("indToAdder", c.list);
        InventarAdder::ReplaceNumbersInRange(c.id);
        EXPECT_EQ(store().getString("indToAdder"), c.after) << c.list;
    }
    // Every occurrence of the number goes, while the entry x stays. Entries are matched as text,
    // not by value: "0100" isn't taken for 100.
    const Case removals[] = {{"I100I180IxI180", 180, "I100Ix"}, {"", 180, ""}, {"I0100", 100, "I0100"}};
    for (const auto& c : removals) {
        store().setString("indToAdder", c.list);
        InventarAdder::RemoveNumberFromString(c.id);
        EXPECT_EQ(store().getString("indToAdder"), c.after) << c.list;
    }
}

TEST_F(Placement, AWaitingPlacementIsPlacedOnceByTheFirstLocationThatLoads) {
    store().setString("indToAdder", "I100I180I1000");
    CameraManager::index = 1;
    CameraManager::indexId = 190;
    int placements = 0;
    // Counts placements by their log lines. The hook is declared after the counter it writes to,
    // so it is destroyed first and can't write to a dead variable.
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view line) {
        placements += line.find("AddOnMup") != std::string_view::npos;
    });
    // The argument is a null pointer used only for its type, which picks the list component to
    // build; it is never dereferenced.
    auto sceneOf = [&](auto* kind) {
        using List = std::remove_pointer_t<decltype(kind)>;
        game.show([](engine::Scene& s) {
            auto& list = s.create("Sprite List").add<List>();
            list.SpritesAll.resize(2000);
            for (int id : {100, 180, 190, 1000}) list.SpritesAll[id - 1] = s.create(std::to_string(id));
        });
    };
    // The first location to start takes the request: 190 replaces 180, and the index goes back to
    // 0 and the id to -1. That reset is what keeps the two locations started below from placing
    // the item again.
    sceneOf(static_cast<SpriteListHome*>(nullptr));
    EXPECT_EQ(store().getString("indToAdder"), "I100I190I1000");
    EXPECT_EQ(placements, 2) << "the log's line before and after";
    EXPECT_EQ(CameraManager::index, 0);
    EXPECT_EQ(CameraManager::indexId, -1);
    EXPECT_TRUE(SpriteListHome::Sprites[189]->activeSelf());
    sceneOf(static_cast<SpriteListCafe*>(nullptr));
    sceneOf(static_cast<SpriteListHome*>(nullptr));
    EXPECT_EQ(placements, 2);
}

TEST_F(Placement, TheBlinkFadesEveryPartThreeTimesAndEndsOpaque) {
    mapsWith({}, {});
    Object* item = nullptr;
    game.show([&](engine::Scene& s) {
        item = &s.create("190");
        item->add<engine::render::SpriteRenderer>().color = {1, 0, 0, 1}; // on the object itself: untouched
        for (int k = 0; k < 3; ++k)
            item->addChild(std::to_string(k)).add<engine::render::SpriteRenderer>().color = {0, 1, 0, 1};
        // A child without a sprite must be passed over, not stop the blink of its siblings.
        item->addChild("no picture");
        auto& fixed = s.create("191");
        fixed.add<TagNotAnimation>();
        fixed.addChild("0").add<engine::render::SpriteRenderer>();
        auto& canvas = s.create("Start image canvas");
        blinker = &canvas.add<BuyAnimation>();
    });
    // The lists are filled by hand because this scene has no sprite list component. 190 goes to
    // entry 189 and 191 to entry 190.
    SpriteListHome::Sprites.assign(1000, {});
    SpriteListHome::Sprites[189] = *item;
    SpriteListHome::Sprites[190] = *game.host->world().find("191");
    auto parts = [&] {
        std::vector<engine::Color> out;
        for (int k = 0; k < 3; ++k) out.push_back(item->child(k).get<engine::render::SpriteRenderer>().color);
        return out;
    };
    blinker->AnimationPlay(190, {0, -9.99f, 0});
    EXPECT_TRUE(AddPlayBuy::check);
    EXPECT_EQ(AddPlayBuy::ScenePosition.y, -9.99f);
    // Sampled at 0.25 s into each half-step: faint on the way out, brighter on the way back.
    const float dt = 1.0f / 60;
    float lowest = 1;
    // 180 frames of 1/60 s make 3 s, which covers three fades out and back at half a second each
    // way. In every frame the parts must agree, and the red channel must be 1 although they began
    // green, since the blink writes white over their tint.
    for (int frame = 1; frame <= 180; ++frame) {
        game.frames(1, dt);
        auto c = parts();
        EXPECT_EQ(c[0], c[1]);
        EXPECT_EQ(c[0], c[2]);
        EXPECT_EQ(c[0].r, 1) << "the part's own tint is gone";
        lowest = std::min(lowest, c[0].a);
    }
    // The lowest point falls between frames or on one, so it is compared with a small tolerance.
    // The frames that follow let the last half-step finish before the exact comparison with opaque
    // white.
    EXPECT_NEAR(lowest, BuyAnimation::lowAlpha, 0.02f);
    game.frames(10, dt);
    for (auto c : parts()) EXPECT_EQ(c, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(item->get<engine::render::SpriteRenderer>().color, (engine::Color{1, 0, 0, 1}));

    // A marked object, an ItemNumber of no location: the view's request only.
    for (int id : {191, 5000}) {
        // The flag is lowered before each call, so a raised one can only come from that call and
        // not from the blink above.
        AddPlayBuy::check = false;
        blinker->AnimationPlay(id, {0, 0, 0});
        game.frames(20, dt);
        EXPECT_TRUE(AddPlayBuy::check);
        EXPECT_EQ(AddPlayBuy::id, id);
    }
    EXPECT_EQ(game.host->world().find("191")->child(0).get<engine::render::SpriteRenderer>().color.a, 1);

    // Switched off half-way, the parts keep the transparency they had.
    blinker->AnimationPlay(190, {0, 0, 0});
    // 20 frames are a third of a second, still inside the first fade. The check that `held` is
    // below 0.9 matters: on an opaque part the final comparison would hold even if nothing had
    // been interrupted.
    game.frames(20, dt);
    blinker->setEnabled(false);
    float held = parts()[0].a;
    game.frames(120, dt);
    EXPECT_LT(held, 0.9f);
    EXPECT_EQ(parts()[0].a, held);
}

TEST_F(Placement, ABlinkOfAnItemWhoseSceneHasGoneLoadsThatScene) {
    game.host->world().addScene("SceneHome", [](engine::Scene& s) { s.create("Home again"); });
    mapsWith({190}, {});
    auto& canvas = *PoolObject::StartImageConvasStatic;
    // The canvas must survive the change of scene below; otherwise `canvas` would refer to a
    // destroyed object. The home list keeps its entry for 190, but the object behind it is gone,
    // and that is what makes the blink load the home.
    game.host->world().keep(canvas);
    game.show([](engine::Scene& s) { s.create("Elsewhere"); }); // the home's objects are gone
    canvas.get<BuyAnimation>().AnimationPlay(190, {0, 0, 0});
    game.frames();
    EXPECT_EQ(game.host->world().activeSceneName(), "SceneHome");
}

TEST_F(Placement, TheViewTurnsToTheNewItemOnceAtTheNextPhysicsStep) {
    struct Case {
        int id;
        Vec3 offset;
        float viewAfter;
    };
    // The view starts at -95. Item 300 adds the upper offset of -9.99 and ends at -104.99, while
    // 190 adds zero. The last three carry an offset too but aren't items of the home, so the
    // home's view must stay put.
    const Case cases[] = {{300, InventarAdder::upOffset, -104.99f},
                          {190, {0, 0, 0}, -95},
                          {5000, {0, -9.99f, 0}, -95},
                          {-1, {0, -9.99f, 0}, -95},
                          {1200, {0, -9.99f, 0}, -95}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Object* view = nullptr;
        game.show([&](engine::Scene& s) {
            view = &s.create("Home").addChild("View");
            view->localPosition = {0, -95, 0};
            view->addChild("Holder");
            s.create("Nudge").add<AddPlayBuy>().Home = *view;
        });
        AddPlayBuy::request(c.id, c.offset);
        game.frames(1, 0.02f);
        EXPECT_FALSE(AddPlayBuy::check) << "served or not, the request is consumed";
        EXPECT_NEAR(view->position().y, c.viewAfter, 1e-4f);
        // More steps must not move it again: serving the same request twice would put the view at
        // -114.98 for item 300.
        game.frames(3, 0.02f);
        EXPECT_NEAR(view->position().y, c.viewAfter, 1e-4f) << "once";
    }
}

} // namespace

namespace {

TEST_F(Placement, TheUncalledRowBuildersMakeHiddenBandedRowsAndCollectTheirCards) {
    game.show([](engine::Scene& s) {
        auto& list = s.create("List");
        auto& band = list.addChild("Band");
        band.addChild("Up");
        band.addChild("Down");
        auto& view = list.addChild("View");
        auto& content = view.addChild("Content");
        // This row was there before the call. If AddStrings didn't clear the content first, four
        // children would be counted below instead of three.
        content.addChild("Old row");
        auto& adder = s.create("Inventory").add<InventarAdder>();
        auto& row = s.create("Row");
        row.add<UnloadImagesInventar>();
        row.addChild("Card").add<UniversalProduct>();
        adder.rowTemplate = row;
    });
    auto& world = game.host->world();
    auto& adder = world.find("Inventory")->get<InventarAdder>();
    auto& view = *world.find("View");
    auto rows = adder.AddStrings(3, view);
    game.frames();
    auto& content = view.child(0);
    ASSERT_EQ(content.childCount(), 3) << "the old row went";
    for (const auto& r : rows) {
        EXPECT_FALSE(r->activeSelf());
        EXPECT_EQ(r->get<UnloadImagesInventar>().posUp.get(), world.find("Up"));
        EXPECT_EQ(r->get<UnloadImagesInventar>().posDown.get(), world.find("Down"));
    }
    // AddStrings leaves its rows hidden, so they are shown again here. Otherwise the check that
    // AddItems hides them would pass without its doing anything. It returns one card for each of
    // the three rows.
    for (const auto& r : rows) r->setActive(true);
    EXPECT_EQ(InventarAdder::AddItems(rows).size(), 3u);
    EXPECT_FALSE(rows[0]->activeSelf());
    InventarAdder::DestroyAllChildren(content);
    game.frames();
    EXPECT_EQ(content.childCount(), 0);
}

} // namespace

namespace {

// A row shows its filled cards while its height is inside the band and hides them outside; a row
// with no filled card hides itself. The limits stand either beside the list's content (the row's
// height is the scroll offset plus its place in the content) or anywhere else (world heights): the
// two give the same answer for the same heights.
TEST_F(Placement, ARowShowsItsFilledCardsOnlyInsideTheBand) {
    struct Case {
        const char* what;
        float scroll; ///< the content's offset in the list; the row sits 100 below the content's origin
        bool limitsBesideContent;
        bool shown;
    };
    // Measured in the list, the row's height is the scroll plus its place in the content, and the
    // band runs from -200 to 200. Scroll 0 gives -100, inside; 400 gives 300, above. At half size
    // the place counts half: 260 - 50 = 210, outside, where ignoring the scale would give 160 and
    // show the row.
    const Case cases[] = {
        {"in the band", 0, true, true},        {"in the band, world heights", 0, false, true},
        {"scrolled above", 400, true, false},  {"scrolled above, world heights", 400, false, false},
        {"scrolled below", -400, true, false}, {"scrolled below, world heights", -400, false, false},
        {"scrolled back in", 150, true, true}, {"the content at half size", 260, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object *row = nullptr, *emptyRow = nullptr;
        game.show([&](engine::Scene& s) {
            auto& list = s.create("List");
            list.localPosition = {0, 50, 0};
            auto& limits = c.limitsBesideContent ? list : s.create("Limits");
            // Limits outside the list get the list's own offset, so all world heights shift by the
            // same 50: at scroll 0 the row is at -50 between -150 and 250. The answer must match
            // the case measured inside the list.
            if (!c.limitsBesideContent) limits.localPosition = list.localPosition;
            limits.addChild("Up").localPosition = {0, 200, 0};
            limits.addChild("Down").localPosition = {0, -200, 0};
            auto& content = list.addChild("Content");
            content.localPosition = {0, c.scroll, 0};
            if (std::string_view(c.what) == "the content at half size") content.localScale = {0.5f, 0.5f, 1};
            for (Object** made : {&row, &emptyRow}) {
                auto& r = content.addChild("Row");
                *made = &r;
                r.localPosition = {0, -100, 0};
                auto& cull = r.add<UnloadImagesInventar>();
                cull.posUp = *limits.findChild("Up");
                cull.posDown = *limits.findChild("Down");
                cull.limit = 2;
                for (int i = 0; i < 2; ++i) {
                    auto& card = r.addChild("Card");
                    card.add<ActiveMark>().active = made == &row && i == 0;
                    // Each card starts in the state opposite to the one expected of the filled
                    // card, so the test can't pass unless the row really switches it.
                    card.setActive(!c.shown);
                }
            }
        });
        game.frames();
        ASSERT_TRUE(row && emptyRow);
        EXPECT_EQ(row->child(0).activeSelf(), c.shown) << "the filled card";
        EXPECT_FALSE(row->child(1).activeSelf()) << "an empty card is never shown";
        EXPECT_TRUE(row->activeSelf());
        // Only inside the band does a row look for filled cards and hide itself when it finds
        // none. Outside it, the empty row stays active like the other one.
        EXPECT_EQ(emptyRow->activeSelf(), !c.shown) << "an empty row in the band hides";
    }
}

} // namespace
