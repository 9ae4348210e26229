// The store: its cards, the preview of a card's slot, buying, the owned look, the counter and the
// renovation purchase, in the real store scene where the scene matters.
#include "../shell/shell_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/adder.h"
#include "items/item_counter_slider.h"
#include "items/location_tint.h"
#include "items/purchase_of_renovation_objects.h"
#include "items/store_panel_load.h"
#include "items/universal_product.h"
#include "platform/store.h"
#include "scenes/scenes.h"
#include "scenes/store_scene.h"
#include "shell/camera_manager.h"
#include "shell/game_manager.h"
#include "shell/localization_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/pool_object.h"
#include "story/tuter_inventar_suport.h"
#include "story/tutor_game.h"

#include <gtest/gtest.h>

namespace {

using shell::testing::ShellHost;
using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

// The scene tests here press the real buttons and then read three places: the store's saved
// values, the cards, and the `CameraManager` statics that carry a bought item over to the map.
class ItemsStore : public ::testing::Test {
protected:
    ShellHost game;

    void SetUp() override {
        game.linkData({"items", "art", "Items", "Localization", "FaviconParam"});
        scenes::registerAll(game.host->world());
        auto& s = store();
        s.setInt("check", 1);
        s.setInt("FirstIn", 2);
        s.setInt("Money", 3200);
        s.setString("Language", "en_US");
        // The first list holds what is placed on the map, the second what is owned. They start
        // equal, and the tests then change them separately.
        s.setString("indToAdder", GameManager::StarterItems);
        s.setString("allIndexOfBuyedProduct", GameManager::StarterItems);
        // An index of 0 with id -1 means that no item waits to be placed. Being static, the pair
        // has to be put back for each test.
        CameraManager::index = 0;
        CameraManager::indexId = -1;
        game.show([](engine::Scene& scene) {
            auto& words = scene.create("LocalizationManager");
            words.tag = shell::LocalizationManager::Tag;
            words.add<shell::LocalizationManager>();
        });
        // `openStore` replaces this scene, and the labels still need the translations, so the
        // language object is kept.
        game.host->world().keep(*game.host->world().findWithTag(shell::LocalizationManager::Tag));
    }

    platform::Store& store() { return game.host->store(); }

    /// The store scene, open at `tab`.
    void openStore(int tab) {
        Loader::indexInventOrStore = tab;
        game.host->world().loadNow(scenes::storeScene);
        game.frames(3);
    }

    // Searches the cards by id and throws when there is none, so a test must open the right
    // category first.
    engine::Object& card(int id) {
        for (auto* c : game.host->world().findAllOfType<UniversalProduct>())
            if (c->Id == id) return c->object();
        throw std::runtime_error("no shown card " + std::to_string(id));
    }

    // The tap goes to child 0, the card's background button. It opens the preview and buys nothing
    // yet.
    void tapCard(int id) { card(id).child(0).get<engine::ui::Button>().click(); }

    engine::ui::Label& label(engine::Object& o, const char* path) {
        return o.findPath(path)->get<engine::ui::Label>();
    }
};

TEST_F(ItemsStore, ThePreviewOf181ShowsThe180ItReplacesAndTheBuyButtonPaysOnce) {
    openStore(1);
    // Item 181 is listed under the decorations, so that category is opened and given a few frames
    // to build its cards before the tap.
    game.host->world().find("CategoryDecorations")->get<engine::ui::Button>().click();
    game.frames(3);
    tapCard(181);
    game.frames();
    auto& preview = *PoolObject::PanelmStatic;
    ASSERT_TRUE(preview.activeInHierarchy());
    // There are two preview panels. The second compares the item now in the slot with the new one,
    // and it must replace the first, not join it.
    EXPECT_TRUE(PoolObject::Panel2Static->activeSelf());
    EXPECT_FALSE(PoolObject::Panel1Static->activeSelf());
    EXPECT_EQ(label(*PoolObject::Panel2Static, "Now/Name").text, "Picnic blanket");
    EXPECT_EQ(label(*PoolObject::Panel2Static, "New/Name").text, "Strawberry patch");
    EXPECT_TRUE(PoolObject::Panel2Static->findPath("Now/Frame/Picture")->get<engine::ui::Image>().sprite());
    auto& buy = PoolObject::StoreBuyButtonStatic->get<engine::ui::Button>();
    EXPECT_EQ(PoolObject::StoreBuyButtonStatic->findPath("Label")->get<engine::ui::Label>().text, "240");

    buy.click();
    // An assertion that stops the test: the button must be out of reach at once, without waiting
    // for a frame, so that a quick second tap cannot pay again.
    ASSERT_FALSE(PoolObject::StoreBuyButtonStatic->activeInHierarchy()) << "a second tap finds nothing";
    EXPECT_EQ(store().getInt("Money", 0), 3200 - 240) << "paid once";
    EXPECT_FALSE(preview.activeSelf()) << "the preview closes after the purchase";
    EXPECT_NE(store().getString("allIndexOfBuyedProduct").find("I181"), std::string::npos);
    auto& bought = card(181);
    EXPECT_FALSE(bought.child(2).activeSelf()) << "no price tag";
    EXPECT_FALSE(bought.child(0).get<engine::ui::Button>().interactable);
    // The tint follows the location, the id divided by 1000: 181 gives 0, the home.
    EXPECT_EQ(bought.child(0).get<engine::ui::Image>().color, *items::locationTint(0));
    // The purchase leaves its request here, and the home scene, loaded some frames later, is where
    // the item goes.
    EXPECT_EQ(CameraManager::index, 1);
    EXPECT_EQ(CameraManager::indexId, 181);
    game.frames(20);
    EXPECT_EQ(game.host->world().activeSceneName(), "SceneHome");
}

// The price of 181 is 240, so 239 is one coin short. The roof 562 costs 300 and is bought with
// exactly that, which covers both sides of the limit in one open store.
TEST_F(ItemsStore, TooFewCoinsBuyNothingAndATutorialRoofStaysForTheTutorial) {
    store().setInt("Money", 239);
    openStore(1);
    game.host->world().find("CategoryDecorations")->get<engine::ui::Button>().click();
    game.frames(3);
    tapCard(181);
    PoolObject::StoreBuyButtonStatic->get<engine::ui::Button>().click();
    EXPECT_EQ(store().getInt("Money", 0), 239);
    EXPECT_TRUE(card(181).child(2).activeSelf());
    EXPECT_EQ(CameraManager::index, 0);
    // The mark comes on with the refused purchase and goes off by itself, so it is checked right
    // away and again after 70 frames.
    auto& mark = *Adder::DontHaveMoneyStatic;
    EXPECT_TRUE(mark.activeInHierarchy()) << "the balance shows the shortage";
    game.frames(70);
    EXPECT_FALSE(mark.activeSelf()) << "and a second later no more";

    store().setInt("Money", 300);
    // The change is made while the store is open and the scene is not loaded again, so the
    // purchase has to work with the value as it is now.
    store().setInt("FirstIn", 1);
    game.host->world().find("CategoryRoofs")->get<engine::ui::Button>().click();
    game.frames(3);
    tapCard(562);
    PoolObject::StoreBuyButtonStatic->get<engine::ui::Button>().click();
    EXPECT_EQ(store().getInt("Money", 0), 0) << "exactly the price";
    EXPECT_FALSE(card(562).child(2).activeSelf());
    EXPECT_EQ(CameraManager::index, 0) << "the tutorial places its roof itself";
}

TEST_F(ItemsStore, TheTourHandLeavesTheFirstRoofWhileItsPreviewIsOpen) {
    store().setInt("FirstIn", 1);
    openStore(1);
    // Set after the store has opened, followed by two frames in which the hand can react to the
    // step.
    TutorGame::Count = 4;
    game.frames(2);
    auto& hand = *TuterInventarSuport::CoorsoirStatic;
    EXPECT_TRUE(hand.activeSelf()) << "the hand points at the first roof";
    tapCard(561);
    game.frames(2);
    ASSERT_TRUE(PoolObject::PanelmStatic->activeInHierarchy());
    EXPECT_FALSE(hand.activeSelf()) << "no hand under the preview";
    // Closes the preview without buying, so the hand has to come back because the panel is hidden
    // and not because of a purchase.
    PoolObject::PanelmStatic->setActive(false);
    game.frames(2);
    EXPECT_TRUE(hand.activeSelf()) << "back on the roof once the preview is closed";
    // The tour's step is static and would otherwise carry over into the next test.
    TutorGame::reset();
}

TEST_F(ItemsStore, TheHomePageOpensOnItsRoofsAndOwnedCardsLookOwned) {
    // Two owned items are added, one for each page checked below: the roof 562 at home and the
    // flower 4100 in the tent.
    store().setString("allIndexOfBuyedProduct", GameManager::StarterItems + std::string("I562I4100"));
    openStore(1);
    auto* first = PoolObject::FirstProductInStoreStatic.tryGet();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "561");
    EXPECT_EQ(first->parent()->child(0).name, "561") << "561 comes first";
    EXPECT_TRUE(card(561).child(2).activeSelf());
    EXPECT_FALSE(card(562).child(2).activeSelf());
    // This mark lies inside the card's button, at child 2 of child 0, and is separate from the
    // price tag at child 2 of the card itself.
    EXPECT_FALSE(card(562).child(0).child(2).activeSelf()) << "the for-sale mark goes";

    // The tent's page by its tab: its owned card takes the tent's tint.
    store().setInt("ChillBuyLocation", 1);
    auto& tabs = *PoolObject::StoreStatic->findPath("Sheet/Pages/Tabs");
    tabs.child("Chill").get<engine::ui::Button>().click();
    game.frames(3);
    EXPECT_EQ(Loader::indexInventOrStore, 6);
    game.host->world().find("CategoryFlowers")->get<engine::ui::Button>().click();
    game.frames(3);
    // 4100 / 1000 is 4, so the card takes tint 4 and not the home's 0.
    EXPECT_EQ(card(4100).child(0).get<engine::ui::Image>().color, *items::locationTint(4));
}

// Two items share a slot when they have the same thousand and their remainders fall into the same
// step of the slot's width. With a width of ten, 4010 and 4019 both give 1, while 4020 gives 2.
TEST(ItemsStoreSlots, TheStorePreviewsSlotWidths) {
    struct Case {
        int placed, item;
        bool same;
    } cases[] = {{180, 181, true},   {1850, 1845, true},  {3975, 3965, true}, {1850, 1830, false},
                 {2300, 2310, true}, {2340, 2350, false}, {4010, 4019, true}, {4010, 4020, false}};
    for (const auto& c : cases) {
        // The remainder is taken first and then divided, both in whole numbers. The placed item's
        // width is asked for with the new item beside it, since the width may depend on the pair.
        bool same =
            c.placed / 1000 == c.item / 1000 && c.placed % 1000 / Adder::slotWidth(c.placed, c.item) ==
                                                    c.item % 1000 / Adder::slotWidth(c.item, c.item);
        EXPECT_EQ(same, c.same) << c.placed << " beside " << c.item;
    }
}

// A minus stands for the owned count and a plus for the total. The minus is replaced wherever it
// occurs, so "-/-" gives "3/3" and the 9 has no place to go.
TEST(ItemsStoreCounter, TheCounterWritesOwnedAndTotal) {
    EXPECT_EQ(ItemCounterSlider::counterText("Collected: - of +", 120, 600), "Collected: 120 of 600");
    EXPECT_EQ(ItemCounterSlider::counterText("-/-", 3, 9), "3/3");
}

// An item that is not on the map leaves the list alone and is handed to the camera to be placed.
// One already there is taken out of the list, except the roof 561, which stays and is handed over
// as well.
TEST_F(ItemsStore, ACardPutsItsItemOnTheMapOrTakesItOff) {
    struct Case {
        int id;
        std::string placed, after;
        int index, indexId;
        std::string scene;
    } cases[] = {
        {181, "I100I180", "I100I180", 1, 181, "SceneHome"},
        {180, "I100I180I220", "I100I220", 0, -1, "SceneHome"},
        {561, "I561I180", "I561I180", 1, 561, "SceneHome"},
        {1845, "I1845", "", 0, -1, "SceneCafe"},
        {2341, "I2000I2341", "I2000", 0, -1, "SceneGard"},
    };
    for (const auto& c : cases) {
        store().setString("indToAdder", c.placed);
        // Each item starts with a value under its own id, so the check at the end can tell a
        // restarted key from an untouched one.
        store().setString(std::to_string(c.id), "638000000000000000");
        CameraManager::index = 0;
        CameraManager::indexId = -1;
        // A scene with nothing but the card is enough, because `setPos` is called directly.
        // Building it anew also takes the test out of the scene that the previous case moved to.
        game.show([&](engine::Scene& s) { s.create("Card").add<UniversalProduct>().Id = c.id; });
        auto* card = game.host->world().findOfType<UniversalProduct>();
        card->setPos();
        EXPECT_EQ(store().getString("indToAdder"), c.after) << c.id;
        EXPECT_EQ(CameraManager::index, c.index) << c.id;
        EXPECT_EQ(CameraManager::indexId, c.indexId) << c.id;
        // The move to the item's scene takes some frames. The thousand of the id picks it: 1845
        // leads to the café and 2341 to the garden.
        game.frames(20);
        EXPECT_EQ(game.host->world().activeSceneName(), c.scene) << c.id;
        // A flower of the garden, store or tent taken off starts its old care keys again.
        bool flowerOff = c.id == 2341;
        EXPECT_EQ(store().getString(std::to_string(c.id)), flowerOff ? "0" : "638000000000000000") << c.id;
        EXPECT_EQ(store().getString(std::to_string(c.id) + "DeadLine"), flowerOff ? "0" : "") << c.id;
    }
}

// In the first case 6050 takes the place of 6010, since both divide to 60 by a hundred, and the
// balance drops from 1000 to 900. With 6050 already placed, nothing is paid.
TEST_F(ItemsStore, ARenovationKeepsOneObjectToAHundred) {
    struct Case {
        int id, price;
        std::string placed;
        int money;
        std::string list;
    } cases[] = {
        {6050, 100, "I6010I100", 900, "I6050I100"}, {6050, 100, "I6050", 1000, "none"},
        {6700, 100, "I100", 900, "I100"},           {150, 100, "I100I200", 900, "II150I200"},
        {1500, 100, "I100", 1000, "none"},
    };
    for (const auto& c : cases) {
        store().setInt("Money", 1000);
        store().setString("indToAdder", c.placed);
        // "none" is a starting value the purchase has to overwrite, so finding it afterwards shows
        // that no renovation was recorded.
        store().setString("RenovationList", "none");
        game.show([&](engine::Scene& s) {
            auto& card = s.create("Card").add<UniversalProduct>();
            card.Id = c.id;
            card.price = c.price;
        });
        auto* card = game.host->world().findOfType<UniversalProduct>();
        // The placed items are read from `indToAdder`, but the result is expected under
        // `RenovationList`.
        PurchaseOfRenovationObjects().Buy(*card);
        EXPECT_EQ(store().getInt("Money", 0), c.money) << c.id;
        EXPECT_EQ(store().getString("RenovationList"), c.list) << c.id;
    }
}

} // namespace
