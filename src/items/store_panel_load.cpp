/*
 * Turns the stored list of owned items into changes on the store's cards. The start pass collects
 * the owned numbers as text flags in `simb` and checks each card of `products` against them.
 * Reload leaves `simb` alone: it reads the stored lists afresh, finds the open tab's page by child
 * position and walks its cards once for each listed item of that tab. Both passes only add the
 * owned look; neither takes it away again.
 */
#include "items/store_panel_load.h"

#include "engine/app/host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "items/adder.h"
#include "items/item_list.h"
#include "items/location_tint.h"
#include "items/universal_product.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"

#include <chrono>

namespace {

const platform::Log logger("StorePanelLoad");

platform::Store& prefs() { return engine::host().store(); }

/// The owned look with the tint of store tab `tab` (tab 5 and others keep their colour).
void owned(engine::Object& card, int tab) {
    // Tabs 1 to 4 are locations 0 to 3, but the tent, location 4, sits on tab 6.
    int location = tab == 6 ? 4 : tab - 1;
    if (tab != 5)
        if (auto color = items::locationTint(location)) card.child(0).get<engine::ui::Image>().color = *color;
    card.child(2).setActive(false);
    if (auto* b = card.child(0).find<engine::ui::Button>()) b->interactable = false;
}

} // namespace

int StorePanelLoad::tabOf(int id) { return id <= 3999 ? id / 1000 + 1 : 6; }

engine::Object* StorePanelLoad::pageOf(engine::Object& root, int tab) {
    if (root.childCount() < 2 || root.child(1).childCount() < 2) return nullptr;
    engine::Object& pages = root.child(1).child(1);
    if (tab < 1 || tab - 1 >= pages.childCount()) return nullptr;
    return &pages.child(tab - 1);
}

void StorePanelLoad::start() {
    auto began = std::chrono::steady_clock::now();
    simb.clear();
    for (int id = 0; id <= 4999; ++id) simb[std::to_string(id)] = false;
    items::ItemList list(prefs().getString("allIndexOfBuyedProduct", ""));
    // Entry 0 is the empty piece before the first "I". A number outside 0 to 4999 becomes a new
    // key here, so its card is restyled too, only without a tint.
    for (std::size_t k = 1; k < list.entries().size(); ++k) simb[list.entries()[k]] = true;
    for (auto& ref : products) {
        auto* card = ref.tryGet();
        if (!card) continue;
        auto flag = simb.find(std::to_string(card->Id));
        if (flag == simb.end() || !flag->second) continue;
        engine::Object& o = card->object();
        o.child(2).setActive(false);
        if (auto* b = o.child(0).find<engine::ui::Button>()) b->interactable = false;
        if (auto color = items::itemTint(card->Id)) o.child(0).get<engine::ui::Image>().color = *color;
        if (o.child(0).childCount() > 2) o.child(0).child(2).setActive(false);
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began);
    // The message gives the method's run time in milliseconds.
    logger.info("Время выполнения метода: {} мс", ms.count());
}

void StorePanelLoad::restylePage(engine::Object& page, int tab, const std::string& idText) {
    try {
        for (int g = firstGroup; g < page.childCount(); ++g) {
            engine::Object& rows = page.child(g).child(0);
            for (const auto& row : rows.children())
                for (const auto& card : row->children()) {
                    // A card that throws is logged and passed over, so the rest of the page is
                    // still walked. An exception outside this inner block ends the walk for this
                    // item.
                    try {
                        auto* product = card->find<UniversalProduct>();
                        if (product && std::to_string(product->getId()) == idText) owned(*card, tab);
                    } catch (const std::exception& e) {
                        logger.error("card {} not restyled: {}", card->name, e.what());
                    }
                }
        }
    } catch (const std::exception& e) {
        logger.error("the page's groups were not walked for {}: {}", idText, e.what());
    }
}

void StorePanelLoad::Reload() {
    logger.debug("Reload begins");
    int tab = ManagerLoaderInventarAndStoreSceneOrSceneAlbom::indexInventOrStore;
    engine::Object* page = store ? pageOf(*store, tab) : nullptr;
    if (!page) return;
    // This local list hides the function `owned` inside Reload; restylePage still calls the
    // function.
    items::ItemList owned(prefs().getString("allIndexOfBuyedProduct", ""));
    for (std::size_t k = 1; k < owned.entries().size(); ++k) {
        auto id = items::ItemList::number(owned.entries()[k]);
        if (id && tabOf(*id) == tab) restylePage(*page, tab, owned.entries()[k]);
    }
    // The placed items by the thousand: tent items count as 5 here and so meet no tent page, but
    // every placed item is owned and has been restyled above.
    items::ItemList placed(prefs().getString("indToAdder", ""));
    for (std::size_t k = 1; k < placed.entries().size(); ++k) {
        auto id = items::ItemList::number(placed.entries()[k]);
        // On tab 5 a tent number such as 4200 does match (4200 / 1000 + 1 = 5); a card found there
        // would lose its price tag and button but keep its colour.
        if (id && *id / 1000 + 1 == tab) restylePage(*page, tab, placed.entries()[k]);
    }
    logger.debug("Reload ends");
}
