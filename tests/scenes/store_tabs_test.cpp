// The store's location tabs on windows of every shape: each keeps a finger's size and the row keeps
// clear of the balance beside it.
#include "../shell/shell_fixture.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "items/adder.h"
#include "items/all_items.h"
#include "items/store_panel_load.h"
#include "platform/store.h"
#include "scenes/store_panel.h"
#include "shell/localization_manager.h"
#include "widgets/tab_bar.h"
#include "widgets/theme.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

// Builds the store panel once for each language, then runs that one panel through four window
// shapes and measures its tabs after each change. One game host serves both languages, and the
// panel is not rebuilt between shapes, so the layout has to follow the new window size by itself.
// The tabs' laid-out boxes are checked against the theme's smallest touch size and the right edge
// of the coin balance.
TEST(StoreTabs, KeepAFingersSizeAndClearOfTheBalanceAtEveryShape) {
    shell::testing::ShellHost game;
    game.linkData({"items", "art", "Items", "Localization"});
    // Stored before the scene is built, so the store starts for a player past the first run.
    game.host->store().setInt("FirstIn", 2);
    const auto& t = widgets::theme();
    for (const char* language : {"en_US", "ru_RU"}) {
        scenes::StorePanel panel;
        game.show([&](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage(language);
            s.create("Catalogue").add<AllItems>();
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            auto& adder = canvas.add<Adder>();
            auto& owned = canvas.add<StorePanelLoad>();
            panel = scenes::buildStorePanel(canvas, adder, owned, [] {});
        });
        panel.store->setActive(true);
        // Children count from 0, so this is the second page. Store, page and tab row are switched
        // on by hand, as no tap opens them here.
        panel.store->findPath("Sheet/Pages")->child(1).setActive(true);
        panel.tabs->setActive(true);
        for (auto [w, h] : {std::pair{1600, 800}, {1024, 768}, {1200, 900}, {2520, 1080}}) {
            engine::screen().width = w;
            engine::screen().height = h;
            // Boxes are read only after frames at the new size, so they describe this shape and
            // not the previous one.
            game.frames(3);
            const auto& bar = panel.tabs->get<widgets::TabBar>();
            float coins = ui::Rect::of(*panel.store->findPath("Top/Coins")).worldRect().max().x;
            for (const auto& tab : bar.tabs) {
                auto box = tab.rect->worldRect();
                EXPECT_GE(box.size.x, t.minTouch)
                    << language << " " << w << "x" << h << " " << tab.root->name;
                EXPECT_GE(box.size.y, t.minTouch)
                    << language << " " << w << "x" << h << " " << tab.root->name;
                // Strictly greater: a tab that starts exactly on the balance's right edge fails,
                // at whatever height it stands.
                EXPECT_GT(box.min.x, coins) << language << " " << w << "x" << h << " " << tab.root->name;
            }
        }
    }
}

} // namespace
