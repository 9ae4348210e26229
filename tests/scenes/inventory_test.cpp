// The inventory panel in a scene of its own, driven by its buttons: the owned items on their cards,
// placing and taking off right here or through the location, the items that may only be swapped, and
// lists longer than any screen.
#include "../shell/shell_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit.h"
#include "engine/ui/image.h"
#include "items/all_items.h"
#include "items/item_list.h"
#include "items/item_tables.h"
#include "items/panel_pre_view.h"
#include "items/universal_product.h"
#include "placement/active_mark.h"
#include "placement/inventar_adder.h"
#include "placement/switch_inventar_local_or_inventar.h"
#include "platform/store.h"
#include "scenes/inventory.h"
#include "shell/camera_manager.h"
#include "shell/localization_manager.h"
#include "shell/pool_object.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

// Each test describes a save to open(), which stores it, builds a scene around the panel and opens
// it. The tests then press the panel's buttons and read the outcome from the cards, the stored
// placed list, CameraManager and the active scene.
class InventoryPanel : public ::testing::Test {
protected:
    shell::testing::ShellHost game;
    // Filled in by open(), so nothing may be read from it earlier. A second open() in the same
    // test replaces it.
    scenes::Inventory inventory;

    void SetUp() override {
        game.linkData({"items", "art", "Items", "Localization"});
        store().setInt("FirstIn", 2);
        game.host->world().addScene("SceneHome", [](engine::Scene& s) { s.create("Home"); });
        // These are static and outlive a test. Resetting them lets a test tell "no location was
        // asked for" (0 and -1) from a request, which sets index to 1 and indexId to the item.
        CameraManager::index = 0;
        CameraManager::indexId = -1;
    }

    platform::Store& store() { return game.host->store(); }

    /// Opens the inventory on a save that owns `owned` and has placed `placed`.
    void open(const std::string& owned, const std::string& placed, float mode = 0) {
        // Both lists are text with an "I" before each id, as in "I100I180". They are stored before
        // the scene is built, so the panel opens on this save.
        store().setString("allIndexOfBuyedProduct", owned);
        store().setString("indToAdder", placed);
        store().setFloat("SwitchInventarLocalOrInventar", mode);
        game.show([this](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            // The tests compare captions with the English words "Put" and "Remove", so the
            // language is fixed before the panel is built.
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            s.create("Catalogue").add<AllItems>();
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            // Runs inside show(), and openInventory() below already uses the result.
            inventory = scenes::buildInventory(canvas);
        });
        scenes::openInventory(inventory, 0);
        game.frames(2);
    }

    /// The filled card of `id` in its location's list.
    UniversalProduct* card(int id) {
        // The thousands of an id give its location: 181 is in list 0, 1845 in list 1, 4012 in list
        // 4. The active mark tells filled cards from spare ones, since a list is made in whole
        // rows.
        for (auto& c : inventory.adder->cards(id / 1000))
            if (c->Id == id && c->find<ActiveMark>()->active) return c.tryGet();
        // Null means that no filled card has this id. tap() checks for it, while caption() and
        // tinted() do not, so those two are only for items known to be on a card.
        return nullptr;
    }

    void tap(int id) {
        UniversalProduct* c = card(id);
        // A failed ASSERT leaves tap() only; the calling test runs on.
        ASSERT_TRUE(c) << id;
        c->object().child(0).get<ui::Button>().click();
        game.frames();
    }

    std::string caption(int id) { return card(id)->Text->text; }
    bool tinted(int id) { return card(id)->mainImage->get<ui::Image>().color != engine::colors::white; }
    std::string placed() { return store().getString("indToAdder"); }
};

TEST_F(InventoryPanel, CardsShowTheOwnedItemsNewestFirstMarkedByWhetherTheyArePlaced) {
    open("I100I180I1000I181I320", "I100I180I1000I320");
    auto& home = inventory.adder->cards(0);
    // The loop below reads four cards by index. The list may be longer than the four owned items
    // because rows are filled up with spare cards.
    ASSERT_GE(home.size(), 4u);
    std::vector<int> shown;
    for (int k = 0; k < 4; ++k) shown.push_back(home[k]->Id);
    // The owned list read backwards is 320, 181, 1000, 180, 100. Item 1000 belongs to location 1
    // and drops out of this list, to be found first in its own.
    EXPECT_EQ(shown, (std::vector<int>{320, 181, 180, 100}));
    EXPECT_EQ(inventory.adder->cards(1)[0]->Id, 1000);

    EXPECT_TRUE(tinted(180));
    EXPECT_EQ(caption(180), "Remove");
    EXPECT_EQ(card(180)->mainImage->get<ui::Image>().color, InventarAdder::locationTint(0));
    EXPECT_TRUE(card(180)->object().child(4).activeSelf()) << "placed is marked without colour too";
    EXPECT_FALSE(tinted(181));
    EXPECT_EQ(caption(181), "Put");
    EXPECT_TRUE(tinted(320));
    EXPECT_EQ(caption(320), "") << "a swap-only item offers no removal";
    EXPECT_FALSE(card(181)->Name->text.empty());
}

TEST_F(InventoryPanel, PlacingRightHereTogglesTheItemOnThePlacedList) {
    // The last argument, 1, selects placing right here; the default 0 goes through the preview and
    // the location.
    open("I100I180I181I320I330", "I100I180I320", 1);
    const std::string shown = game.host->world().activeSceneName();
    struct Step {
        int tapped;
        const char* after;
    };
    // The steps build on each other, each starting from the list the one before it left. Items 180
    // and 181 share a slot, as do 320 and 330, so tapping one member while the other is placed
    // swaps them.
    for (Step s : {Step{181, "I100I181I320"},  // replaces the member of its slot group
                   Step{181, "I100I320"},      // taken off again
                   Step{180, "I100I180I320"},  // put back, the list kept sorted
                   Step{320, "I100I180I320"},  // may only be swapped: stays
                   Step{330, "I100I180I330"}}) // the swap
    {
        tap(s.tapped);
        EXPECT_EQ(placed(), s.after) << "after tapping " << s.tapped;
    }
    EXPECT_EQ(game.host->world().activeSceneName(), shown) << "no location is visited";
    EXPECT_TRUE(tinted(330));
    EXPECT_FALSE(tinted(320));
    // Item 320 was not tapped in the last step, so this shows that a swap also refreshes the card
    // of the item that was pushed out.
    EXPECT_EQ(caption(320), "Put");
}

TEST_F(InventoryPanel, EveryTouchOnTheModeSwitchReachesItsButtonTheTrackIncluded) {
    open("I100I180", "I100I180");
    engine::Object& row = inventory.switcher->object();
    bool reached = false;
    for (const auto& r : ui::reachableTargets()) {
        bool inside = false;
        // Climbs from the target through its parents until it meets the row, so inside is true for
        // the row itself and for anything below it.
        for (engine::Object* o = r.target; o && !inside; o = o->parent()) inside = o == &row;
        if (!inside) continue;
        EXPECT_EQ(r.target, &row) << r.target->name << " takes the touch for itself";
        reached = reached || r.target == &row;
    }
    // Without this the test would pass when no target lies in the row at all.
    EXPECT_TRUE(reached);
}

TEST_F(InventoryPanel, APreviewShowsThePlacedItemOfTheSlotAndItsConfirmGoesToTheLocation) {
    open("I100I180I181", "I100I180");
    tap(181);
    auto& preview = *inventory.preview;
    // Item 181 is owned but not placed, and the save is opened in mode 0, so the tap opens the
    // preview and leaves the list alone.
    ASSERT_TRUE(preview.activeSelf());
    auto* panel = preview.find<PanelPreView>();
    EXPECT_TRUE(panel->favicon1->object().activeInHierarchy()) << "the replace view is open";
    EXPECT_FALSE(panel->favicon0->object().activeInHierarchy());
    EXPECT_FALSE(panel->textFavicon1->text.empty());
    EXPECT_FALSE(panel->textFavicon2->text.empty());
    EXPECT_TRUE(panel->textFavicon2->object().activeInHierarchy());
    EXPECT_NE(panel->textFavicon1->text, panel->textFavicon2->text);
    EXPECT_EQ(placed(), "I100I180") << "nothing changes before the confirm";

    preview.findPath("Box")->findChild("Content")->findChild("Put")->get<ui::Button>().click();
    EXPECT_FALSE(preview.activeSelf());
    // The confirm hands the item over through CameraManager, and the frames below give the change
    // to SceneHome time to happen.
    EXPECT_EQ(CameraManager::index, 1);
    EXPECT_EQ(CameraManager::indexId, 181);
    game.frames(30);
    EXPECT_EQ(game.host->world().activeSceneName(), "SceneHome");
}

TEST_F(InventoryPanel, ThePreviewComparesTheSlotsOfEachLocationByTheirOwnWidths) {
    struct Case {
        int chosen, placed;
        bool replaces;
    };
    // The distance between two ids does not decide whether they share a slot: 40 and 55 are 15
    // apart and do, 1845 and 1860 are also 15 apart and do not. Each location therefore needs
    // cases of its own.
    for (Case c : {Case{40, 20, false}, Case{40, 55, true}, Case{1845, 1850, true}, Case{1845, 1860, false},
                   Case{3965, 3975, false}, Case{3965, 3961, true}, Case{4012, 4019, true}}) {
        const std::string placed = "I" + std::to_string(c.placed);
        open("I" + std::to_string(c.placed) + "I" + std::to_string(c.chosen), placed);
        tap(c.chosen);
        auto* panel = inventory.preview->find<PanelPreView>();
        ASSERT_TRUE(inventory.preview->activeSelf()) << c.chosen;
        EXPECT_EQ(panel->favicon1->object().activeInHierarchy(), c.replaces)
            << c.chosen << " by " << c.placed;
        // Checked along with favicon1 so that exactly one of the two views is open, never both or
        // neither.
        EXPECT_EQ(panel->favicon0->object().activeInHierarchy(), !c.replaces)
            << c.chosen << " by " << c.placed;
        // Shows an empty scene between cases, so that the next open() doesn't start beside the
        // panel of this one.
        game.show([](engine::Scene&) {});
    }
}

TEST_F(InventoryPanel, TappingAPlacedCardTakesItOffUnlessItMayOnlyBeSwapped) {
    open("I100I180I320", "I100I180I320");
    tap(180);
    EXPECT_FALSE(inventory.preview->activeSelf()) << "no preview for a placed item";
    EXPECT_EQ(placed(), "I100I320");
    EXPECT_EQ(CameraManager::index, 0);
    EXPECT_EQ(CameraManager::indexId, -1);

    // The same save is stored again, which undoes the removal of 180 before the swap-only item is
    // tried.
    open("I100I180I320", "I100I180I320");
    tap(320);
    EXPECT_EQ(placed(), "I100I180I320");
    EXPECT_EQ(CameraManager::index, 1) << "it is placed again, in its own place";
    EXPECT_EQ(CameraManager::indexId, 320);
}

TEST_F(InventoryPanel, AListOfSixtyItemsGetsACardForEachAndCullsTheRowsOutOfView) {
    std::vector<int> owned;
    for (const auto& item : items::ItemTables::shared().locations[0].items)
        if (static_cast<int>(owned.size()) < 60) owned.push_back(item.id);
    // Makes sure the table had sixty items to give, since the loop below indexes up to 59.
    ASSERT_EQ(owned.size(), 60u);
    // A lone "I" is a placed list without ids, so every owned item starts out not placed.
    open(items::ItemList::join(owned), "I");
    auto& cards = inventory.adder->cards(0);
    EXPECT_EQ(cards.size(), 60u) << "rows of five, made as needed";
    for (std::size_t k = 0; k < 60; ++k) {
        // Newest first again: card 0 shows owned[59] and card 59 shows owned[0].
        EXPECT_EQ(cards[k]->Id, owned[59 - k]);
        EXPECT_TRUE(cards[k]->find<ActiveMark>()->active);
    }
    int shownCards = 0;
    for (auto& c : cards) shownCards += c->object().activeInHierarchy();
    EXPECT_GT(shownCards, 0);
    EXPECT_LT(shownCards, 60) << "rows far below the view hide their cards";
    // Pictures arrive over several frames, so they are counted only after these have run.
    game.frames(60);
    int withPicture = 0;
    for (auto& c : cards) {
        const bool has = c->faviImagel->get<ui::Image>().sprite() != nullptr;
        // Checked one way only, because a hidden card may have its picture too, as the count below
        // requires.
        if (c->object().activeInHierarchy())
            EXPECT_TRUE(has) << c->Id << ": a card in view shows its picture";
        withPicture += has;
    }
    EXPECT_GT(withPicture, shownCards) << "the rows just beyond the view have their pictures read ahead";
    EXPECT_LT(withPicture, 60) << "the pictures of rows far from the view are not read";

    // Opened again with more, the lists grow; nothing is made twice.
    owned.push_back(1000);
    game.show([](engine::Scene&) {});
    open(items::ItemList::join(owned), "I");
    // Asked from the adder anew, because open() has assigned another inventory and the cards
    // reference above belongs to the earlier one.
    EXPECT_EQ(inventory.adder->cards(0).size(), 60u);
    // One owned item still gets a whole row of five cards, four of them spare.
    EXPECT_EQ(inventory.adder->cards(1).size(), 5u);
}

} // namespace
