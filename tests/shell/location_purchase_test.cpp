// Buying a location: the price, the flag under the seller's name, the lock on its buttons, and the
// HUD's view-clearing switch.
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "platform/store.h"
#include "shell/buy_location.h"
#include "shell/closer_all_colider.h"
#include "shell/control_buy_location_button.h"
#include "shell/hide_maine_button.h"
#include "shell/store_buttons_buyed.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives purchases through the real store component and checks what they leave behind: the coin
// balance, the stored flag and the lock on two cards of one location. build() creates the cards
// and fills seller, card and second, so a test has to call it before using those pointers, and the
// tests put money into the store before that. The last two tests leave build() aside and show
// small scenes of their own.
struct ShellLocationPurchase : ::testing::Test {
    shell::testing::ShellHost game;
    BuyLocation* seller = nullptr;
    Object* card = nullptr;
    Object* second = nullptr; ///< another button for the same location

    platform::Store& store() { return game.host->store(); }

    /// A locked "Store" card with its lock as child 1, and a second card of the same name.
    void build(int price) {
        game.show([&](Scene& s) {
            auto make = [&](const char* holder) -> Object& {
                auto& root = s.create(holder);
                auto& c = root.addChild("Store");
                c.add<ui::Button>().setEnabled(false);
                // Face has to come before Lock, because locked() finds the lock as child 1.
                c.addChild("Face");
                c.addChild("Lock");
                return c;
            };
            second = &make("Elsewhere");
            card = &make("Menu");
            seller = &card->add<BuyLocation>();
            seller->price = price;
            seller->Store = *second;
            seller->unlockedTag = CloserAllColider::buttonTag;
        });
    }
    // Needs both signs at once: a shown lock over an enabled button, or a disabled button without
    // its lock, counts as not locked.
    bool locked(Object& c) { return c.child(1).activeSelf() && !c.get<ui::Button>().enabled(); }
};

TEST_F(ShellLocationPurchase, PaysOnlyWithEnoughCoinsAndOnlyOnce) {
    struct Case {
        int money, taps;
        int moneyAfter;
        bool bought;
    };
    // One coin short changes nothing, and exactly 2000 is enough and leaves 0. With 5000 and two
    // taps 3000 remain, not 1000, because the second tap takes no money.
    for (auto c : {Case{1999, 1, 1999, false}, Case{2000, 1, 0, true}, Case{5000, 2, 3000, true}}) {
        // Without this the flag bought in the 2000 case would still be stored when the 5000 case
        // starts.
        store().removeAll();
        store().setInt("Money", c.money);
        build(2000);
        ASSERT_EQ(BuyLocation::key(card->name), BuyLocation::storeKey);
        for (int i = 0; i < c.taps; ++i) seller->Buy();
        EXPECT_EQ(store().getInt("Money"), c.moneyAfter) << c.money;
        EXPECT_EQ(store().has(BuyLocation::storeKey), c.bought) << c.money;
        EXPECT_EQ(locked(*card), !c.bought) << c.money;
        EXPECT_EQ(locked(*second), !c.bought) << c.money;
    }
}

TEST_F(ShellLocationPurchase, AnUnlockPassNeverOpensALockedButton) {
    store().setInt("Money", 10);
    build(2000);
    // The card does not carry buttonTag yet. Buy() gives it the tag from unlockedTag, and from
    // then on the closing pass below reaches it.
    CloserAllColider::ColseAllButtonsStatic(false);
    CloserAllColider::ColseAllButtonsStatic(true);
    EXPECT_TRUE(locked(*card));

    store().setInt("Money", 2000);
    seller->Buy();
    EXPECT_EQ(card->tag, CloserAllColider::buttonTag);
    CloserAllColider::ColseAllButtonsStatic(false);
    EXPECT_FALSE(card->get<ui::Button>().enabled()); // bought, it joins the locks like any button
}

TEST_F(ShellLocationPurchase, APurchaseShowsOnEveryScreenTheNextTimeItAppears) {
    ASSERT_EQ(BuyLocation::key("Chill"), BuyLocation::chillKey);
    // The flag is stored before the scene is shown, since the button looks it up when it appears.
    store().setInt(BuyLocation::chillKey, 1);
    StoreButtonsBuyed* shopButton = nullptr;
    Object* onlyWhenBought = nullptr;
    game.show([&](Scene& s) {
        auto& chill = s.create("Chill");
        chill.add<ui::Button>().interactable = false;
        shopButton = &chill.add<StoreButtonsBuyed>();
        onlyWhenBought = &s.create("Store");
        // No flag for "Store" has been saved, so this object has to hide itself.
        onlyWhenBought->add<ControlBuyLocationButton>();
    });
    EXPECT_TRUE(shopButton->get<ui::Button>().interactable);
    EXPECT_FALSE(onlyWhenBought->activeSelf());
}

TEST_F(ShellLocationPurchase, ClearingTheViewAndBack) {
    HideMaineButton* hider = nullptr;
    Object *map = nullptr, *show = nullptr;
    game.show([&](Scene& s) {
        auto& hud = s.create("HUD");
        map = &hud.addChild("Map");
        map->tag = CloserAllColider::buttonTag;
        map->add<ui::Button>();
        show = &hud.addChild("Show");
        show->add<ui::Button>();
        show->setActive(false);
        hider = &hud.add<HideMaineButton>();
        hider->menue = *map;
        hider->show = *show;
    });
    hider->Hide();
    EXPECT_FALSE(map->activeSelf());
    EXPECT_TRUE(show->activeSelf());
    // The button that brings the view back must stay usable while the rest is hidden, or there
    // would be no way back.
    EXPECT_TRUE(show->get<ui::Button>().enabled());
    hider->Show();
    EXPECT_TRUE(map->activeSelf());
    EXPECT_FALSE(show->activeSelf());
    EXPECT_TRUE(map->get<ui::Button>().enabled());
}

} // namespace
