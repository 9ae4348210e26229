// The coffee game: what each press pours, the order draw and its history, the timing bar's greens,
// and on the real scene the judging of cups, the hearts, the win that no later mistake undoes, the
// rail and the bin, a fresh start on every visit, and the machine's unlocked looks.
#include "../shell/shell_fixture.h"
#include "engine/animation/animation.h"
#include "engine/input/touch.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "minigames/coffee/cofe_mashine_manager.h"
#include "minigames/coffee/coffee_rules.h"
#include "minigames/coffee/cup_logic.h"
#include "minigames/coffee/ofer_card.h"
#include "platform/store.h"
#include "scenes/coffee_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace {

using coffee::empty;
using coffee::Layers;
using coffee::Pour;
using engine::Object;
using engine::Vec2;

// ---- the rules --------------------------------------------------------------------------------------

TEST(CoffeeRules, WhatOnePressPours) {
    struct Case {
        const char* what;
        Layers cup;
        bool open;
        int position;
        const char* button;
        Pour::Kind kind;
        int animator, slot;
        const char* clip;
        bool closes;
    };
    const Layers fresh = coffee::emptyCup;
    const Case cases[] = {
        {"coffee into an empty cup", fresh, true, 1, "кофе", Pour::Kind::Fill, 5, 0, "CofeAnim1", false},
        {"milk on coffee",
         {5, empty, empty, empty, empty},
         true,
         2,
         "молоко",
         Pour::Kind::Fill,
         10,
         1,
         "наполнение молоком 2",
         false},
        {"chocolate at the bottom", fresh, true, 4, "шоколад", Pour::Kind::Fill, 17, 0, "Chokolate1", false},
        {"a fifth layer overflows",
         {5, 10, 11, 12, empty},
         true,
         2,
         "молоко",
         Pour::Kind::Overflow,
         26,
         empty,
         "perelivMilk",
         false},
        {"away from its spout it spills", fresh, true, 3, "молоко", Pour::Kind::Spill, 1, empty, "prolivMilk",
         false},
        {"chocolate spills on its own animator", fresh, true, 1, "шоколад", Pour::Kind::Spill, 2, empty,
         "proliv", false},
        {"cream needs something under it", fresh, true, 5, "взбитые сливки", Pour::Kind::Nothing, empty,
         empty, "", false},
        {"cream closes the cup",
         {5, empty, empty, empty, empty},
         true,
         5,
         "взбитые сливки",
         Pour::Kind::Fill,
         22,
         1,
         "slivki1",
         true},
        {"cream never overflows",
         {5, 10, 11, 12, empty},
         true,
         5,
         "взбитые сливки",
         Pour::Kind::Nothing,
         empty,
         empty,
         "",
         false},
        {"a closed cup takes nothing",
         {5, 22, empty, empty, empty},
         false,
         1,
         "кофе",
         Pour::Kind::Nothing,
         empty,
         empty,
         "",
         false},
        {"an unknown button does nothing", fresh, true, 1, "чай", Pour::Kind::Nothing, empty, empty, "",
         false},
    };
    for (const Case& c : cases) {
        Pour p = coffee::pour(c.cup, c.open, c.position, c.button);
        EXPECT_EQ(p.kind, c.kind) << c.what;
        EXPECT_EQ(p.animator, c.animator) << c.what;
        EXPECT_EQ(p.slot, c.slot) << c.what;
        EXPECT_EQ(p.clip, c.clip) << c.what;
        EXPECT_EQ(p.closes, c.closes) << c.what;
    }
}

TEST(CoffeeRules, AnOrderIsNeverOneOfTheLastFive) {
    // The history a new game reads: 0 to 4, so the first order is one of 5 to 8.
    int next = 0;
    EXPECT_EQ(coffee::nextOrder({0, 1, 2, 3, 4}, [&] { return next++; }), 5);
    next = 0;
    EXPECT_EQ(coffee::nextOrder({5, 6, 7, 8, 0}, [&] { return next++; }), 1);
    EXPECT_EQ((coffee::pushOrder({5, 6, 7, 8, 0}, 3)), (coffee::History{6, 7, 8, 0, 3}));

    std::mt19937 rng(7);
    coffee::History recent{0, 1, 2, 3, 4};
    std::set<int> seen;
    for (int k = 0; k < 500; ++k) {
        int order = coffee::nextOrder(recent, [&] { return static_cast<int>(rng() % 1000); });
        ASSERT_EQ(std::count(recent.begin(), recent.end(), order), 0) << "draw " << k;
        recent = coffee::pushOrder(recent, order);
        seen.insert(order);
    }
    EXPECT_EQ(seen.size(), coffee::recipes.size());
}

TEST(CoffeeRules, TheGaugeIsGreenInItsMiddleAndAtItsEnds) {
    const coffee::GreenZones zones{-0.9f, 0.9f, -2.4f, 2.4f};
    struct Case {
        float x;
        bool green;
    };
    for (Case c :
         {Case{0, true}, Case{-0.9f, false}, Case{0.9f, false}, Case{-0.89f, true}, Case{1.5f, false},
          Case{-2.4f, false}, Case{-2.41f, true}, Case{2.5f, true}, Case{-3, true}, Case{3, true}})
        EXPECT_EQ(zones.contains(c.x), c.green) << c.x;
}

// ---- the scene --------------------------------------------------------------------------------------

struct Coffee : ::testing::Test {
    shell::testing::ShellHost game;
    Object* root = nullptr;

    void SetUp() override { game.linkData({"items", "art", "Items", "Localization", "sound"}); }
    platform::Store& store() { return game.host->store(); }
    void wait(float seconds) { game.frames(static_cast<int>(seconds * 60) + 1); }
    /// Opens the game and waits for its first cup.
    void open() {
        game.show(scenes::buildCoffeeScene);
        root = game.host->world().find("Coffee");
        ASSERT_NE(root, nullptr);
        wait(1);
        ASSERT_FALSE(CofeMashineManager::YellowMark);
    }
    Object& cup() { return *root->findChild(coffee::cupName); }
    Object& canvasChild(const char* name) {
        return *game.host->world().find("Coffee Canvas")->findChild(name);
    }
    int fullHearts() {
        int n = 0;
        for (auto& heart : canvasChild("Hearts").children()) n += heart->child(0).activeSelf() ? 1 : 0;
        return n;
    }
    int madeCoffees() {
        int n = 0;
        for (auto& m : OferCard::succsseedCup) n += m->activeSelf() ? 0 : 1;
        return n;
    }
    Object& button(const char* name) { return *root->findPath(std::string("Machine/") + name); }

    /// A press on a machine button, with the gauge green or red.
    void press(const char* name, bool green) {
        CofeMashineManager::greenAreaCheck = green;
        button(name).get<PresAnimation>().onPress(engine::Touch{});
        button(name).get<PresAnimation>().onRelease(engine::Touch{});
    }
    /// Picks the cup up, carries it to the world point `to` and lets go.
    void carry(Vec2 to) {
        engine::Touch t;
        t.world = cup().position();
        cup().get<CupLogic>().onPress(t);
        cup().get<CapPosTransform>().onPress(t);
        t.world = {to.x, to.y, 0};
        cup().get<CapPosTransform>().onDrag(t);
        cup().get<CapPosTransform>().onRelease(t);
        game.frames(2);
    }
    Vec2 cardPoint() {
        auto p = root->findChild("Card")->position();
        return {p.x, p.y - 0.85f};
    }
    /// A cup holding `layers` carried onto the card, and the card's check run to its end.
    void serve(Layers layers) {
        CupLogic::indexLists = layers;
        carry(cardPoint());
        wait(2);
    }
};

TEST_F(Coffee, ACupMustMatchTheOrderSlotBySlot) {
    open();
    // With no history stored, the first order is one of the last four recipes.
    EXPECT_GE(OferCard::lastOrder, 5);
    const Layers flatWhite = coffee::recipes[1].layers;
    OferCard::list = coffee::recipes[4].layers; // a latte: a fourth layer more
    serve(flatWhite);
    EXPECT_EQ(fullHearts(), 2);
    EXPECT_EQ(madeCoffees(), 0);
    // Judged either way, the cup comes back empty and a new order is drawn.
    EXPECT_EQ(CupLogic::indexLists, coffee::emptyCup);
    EXPECT_EQ(OferCard::list,
              coffee::recipes[static_cast<std::size_t>(store().getInt("RandomIndexInCofe4"))].layers);
    EXPECT_TRUE(CupLogic::checkEndAnim);

    OferCard::list = flatWhite;
    serve(flatWhite);
    EXPECT_EQ(fullHearts(), 2);
    EXPECT_EQ(madeCoffees(), 1);
    EXPECT_FALSE(OferCard::succsseedCup[0]->activeSelf());
}

TEST_F(Coffee, TheLastCoffeeWinsAndNothingCostsAHeartAfterIt) {
    open();
    for (int k = 0; k < 2; ++k) serve(OferCard::list);
    ASSERT_EQ(madeCoffees(), 2);
    CupLogic::indexLists = OferCard::list;
    carry(cardPoint());
    EXPECT_TRUE(OferCard::won);
    for (const char* b : {"кофе", "молоко", "взбитое молоко", "шоколад", "взбитые сливки"})
        EXPECT_FALSE(button(b).get<engine::BoxCollider>().enabled()) << b;
    EXPECT_FALSE(OferCard::panelSucceeds->activeSelf()) << "the panel waits a second";
    // Red presses and a wrong cup, before and after the panel opens, take no heart.
    CofeMashineManager::YellowMark = false;
    for (int k = 0; k < 3; ++k) press("кофе", false);
    Hards::Change();
    wait(1.2f);
    EXPECT_EQ(fullHearts(), 3);
    EXPECT_TRUE(OferCard::panelSucceeds->activeSelf());
    EXPECT_FALSE(canvasChild("Failure").activeSelf());
}

TEST_F(Coffee, RedPressesAndWrongCupsTakeTheHeartsUntilTheGameIsLost) {
    open();
    press("кофе", true);
    EXPECT_EQ(fullHearts(), 3);
    wait(1);
    press("кофе", false);
    press("молоко", false);
    EXPECT_EQ(fullHearts(), 1);
    EXPECT_FALSE(canvasChild("Failure").activeSelf());
    // The third heart, here a wrong cup, ends the game.
    serve({8, empty, empty, empty, empty});
    EXPECT_EQ(fullHearts(), 0);
    EXPECT_TRUE(canvasChild("Failure").activeSelf());
    EXPECT_FALSE(cup().get<engine::BoxCollider>().enabled());
    EXPECT_FALSE(button("кофе").get<engine::BoxCollider>().enabled());
    // A right cup after the loss counts for nothing.
    serve(OferCard::list);
    EXPECT_EQ(madeCoffees(), 0);
    EXPECT_FALSE(OferCard::won);
}

TEST_F(Coffee, EveryVisitStartsWithThreeHeartsAnEmptyCupAndANewOrder) {
    open();
    auto& cardClips = root->findChild("Card")->get<engine::anim::Animation>();
    wait(3);
    EXPECT_NE(cardClips.current(), "IngridCardAnim") << "the first visit shows its help instead";
    press("кофе", false);
    press("молоко", false);
    press("молоко", false);
    ASSERT_TRUE(canvasChild("Failure").activeSelf());
    int before = OferCard::lastOrder;
    open();
    EXPECT_EQ(fullHearts(), 3);
    EXPECT_FALSE(canvasChild("Failure").activeSelf());
    EXPECT_EQ(CupLogic::indexLists, coffee::emptyCup);
    EXPECT_FALSE(OferCard::won);
    EXPECT_NE(OferCard::lastOrder, before);
    EXPECT_TRUE(button("кофе").get<engine::BoxCollider>().enabled());
    // A returning player's eye is drawn to the order.
    wait(3);
    EXPECT_EQ(root->findChild("Card")->get<engine::anim::Animation>().current(), "IngridCardAnim");
}

TEST_F(Coffee, TheCupPoursUnderItsSpoutOnlyOnceEachFillHasRun) {
    open();
    // While the yellow light says a new cup is on its way, a press does nothing at all.
    CofeMashineManager::YellowMark = true;
    press("взбитое молоко", false);
    EXPECT_EQ(CupLogic::indexLists, coffee::emptyCup);
    EXPECT_EQ(fullHearts(), 3);
    CofeMashineManager::YellowMark = false;
    Object& left = *root->findChild("LeftButton");
    Object& right = *root->findChild("RightButton");
    // From the middle place two steps left reach the coffee; one more goes round to the cream.
    left.get<CupPozitionCofeMashine>().onPress(engine::Touch{});
    left.get<CupPozitionCofeMashine>().onPress(engine::Touch{});
    game.frames(2);
    EXPECT_EQ(CupLogic::indexPos, 1);
    press("кофе", true);
    press("кофе", true); // before the fill's end: nothing more
    EXPECT_EQ(CupLogic::indexLists, (Layers{5, empty, empty, empty, empty}));
    wait(1);
    press("кофе", true);
    EXPECT_EQ(CupLogic::indexLists, (Layers{5, 6, empty, empty, empty}));
    wait(1);
    left.get<CupPozitionCofeMashine>().onPress(engine::Touch{});
    game.frames(2);
    EXPECT_EQ(CupLogic::indexPos, 5);
    right.get<CupPozitionCofeMashine>().onPress(engine::Touch{});
    game.frames(2);
    EXPECT_EQ(CupLogic::indexPos, 1);
    EXPECT_NEAR(cup().localPosition.x, root->findPath("Rail/Place 1")->localPosition.x, 1e-4f);
}

TEST_F(Coffee, ACupLetGoAwayFromTheCardGoesBackToTheRailOrIntoTheBin) {
    open();
    CupLogic::indexLists = {5, 10, empty, empty, empty};
    int order = OferCard::lastOrder;
    // Let go high up beside the first spout: it slides down onto the first place.
    carry({root->findPath("Rail/Place 1")->position().x - 0.8f, 0});
    wait(0.5f);
    EXPECT_NEAR(cup().position().x, root->findPath("Rail/Place 1")->position().x, 1e-3f);
    EXPECT_NEAR(cup().position().y, root->findPath("Rail/Place 1")->position().y, 1e-3f);
    EXPECT_EQ(CupLogic::indexPos, 1);
    EXPECT_EQ(CupLogic::indexLists, (Layers{5, 10, empty, empty, empty}));
    // Over the bin its lid opens; let go there, the cup is thrown away for free and the order stays.
    auto bin = root->findChild("Bin")->position();
    {
        engine::Touch t;
        t.world = cup().position();
        cup().get<CapPosTransform>().onPress(t);
        t.world = {bin.x, bin.y + 0.4f, 0};
        cup().get<CapPosTransform>().onDrag(t);
        game.frames(3);
        EXPECT_TRUE(root->findPath("Bin/Lid Open")->activeSelf());
        EXPECT_FALSE(root->findPath("Bin/Lid Closed")->activeSelf());
        cup().get<CapPosTransform>().onRelease(t);
    }
    carry({bin.x, bin.y + 0.4f});
    wait(1.5f);
    EXPECT_EQ(CupLogic::indexLists, coffee::emptyCup);
    EXPECT_EQ(fullHearts(), 3);
    EXPECT_EQ(OferCard::lastOrder, order);
    EXPECT_NEAR(cup().position().x, root->findPath("Rail/Place 3")->position().x, 1e-3f);
}

TEST_F(Coffee, TheUnlockedLooksDressTheMachine) {
    struct Case {
        const char* key;
        int value;
    };
    auto back = [&](const char* name) { return root->findPath(std::string("Backs/") + name)->activeSelf(); };
    auto capTint = [&] {
        return button("кофе").findChild("Cap")->get<engine::render::SpriteRenderer>().color;
    };
    for (Case c :
         {Case{"MashineBack", 1}, Case{"MashineBack", 2}, Case{"Mashine", 1}, Case{"MashineButtons", 1}}) {
        for (const char* k : {"MashineBack", "Mashine", "MashineButtons"}) store().remove(k);
        store().setInt(c.key, c.value);
        open();
        std::string what = std::string(c.key) + " " + std::to_string(c.value);
        bool wood = std::string(c.key) == "MashineBack" && c.value == 1;
        EXPECT_EQ(back("Fern Wood"), wood) << what;
        EXPECT_EQ(back("Cafe"), !wood) << what;
        EXPECT_EQ(root->findPath("Machine/Print")->activeSelf(), std::string(c.key) == "Mashine") << what;
        EXPECT_EQ(capTint().b < 0.9f, std::string(c.key) == "MashineButtons") << what;
    }
}

} // namespace
