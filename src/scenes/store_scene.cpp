// The store-and-inventory scene. Its first object carries the scene's services, made before any card
// so that the catalogue is read when the cards start: the coin label, the scene's own registry, the
// catalogue, the store's actions and the opener.

#include "scenes/store_scene.h"

#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/adder.h"
#include "items/all_items.h"
#include "items/game.h"
#include "items/item_tables.h"
#include "items/seter_product_from_json.h"
#include "items/store_panel_load.h"
#include "platform/store.h"
#include "scenes/first_run.h"
#include "scenes/inventory.h"
#include "scenes/store_panel.h"
#include "scenes/talk_panel.h"
#include "shell/open_scene.h"
#include "shell/pool_object.h"
#include "shell/switch_zone.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

/// The picture of a placed item in the preview: the item's own, from its table.
engine::render::SpritePtr tablePicture(int id) {
    const items::Item* item = items::ItemTables::shared().item(id);
    if (!item || item->picture.empty()) return nullptr;
    return engine::render::assets().sprite(item->picture);
}

} // namespace

void buildStoreScene(engine::Scene& scene) {
    auto& services = scene.create("Store Scene");
    auto& coins = services.add<Game>();
    auto& registry = services.add<PoolObject>();
    services.add<AllItems>();
    auto& adder = services.add<Adder>();
    auto& opener = services.add<OpenScene>();
    auto& owned = services.add<StorePanelLoad>();
    services.add<ReadItemsFromJSON>();
    services.add<SaivarItems>().scene = services;
    Adder::placedPicture = tablePicture;

    // The cards are priced as they are made, from the catalogue as it is now.
    AllItems::load();

    auto& canvasObject = scene.create("Store Canvas");
    auto& canvas = canvasObject.add<engine::ui::Canvas>();
    canvas.order = engine::ui::Canvas::panelOrder;

    // The way back: the jump menu's move to the location the player came from.
    auto& way = canvasObject.addChild("Start Image Inventar");
    widgets::stretch(way, 0, 0, 0, 0);
    auto& zone = way.add<SwitchZone>();
    zone.StartInv = way;
    engine::Ref<SwitchZone> zoneRef(zone);
    StorePanel panel = buildStorePanel(canvasObject, adder, owned, [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    });

    // The inventory, the other half of the scene, with the same way back above its tabs.
    Inventory inv = buildInventory(canvasObject);
    auto& inventory = *inv.panel;
    buildWayBack(inventory, [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    });

    coins.Ui = panel.store->findPath("Top/Coins/Amount")->get<engine::ui::Label>();
    registry.Store = panel.store;
    registry.Inventar = inventory;
    registry.Panelm = panel.preview;
    registry.Panel1 = panel.plainView;
    registry.Panel2 = panel.replaceView;
    registry.StartImageInventar = way;
    registry.FirstProductInStore = panel.firstCard;
    registry.StoreBuyButton = panel.buyButton;
    registry.canvasInvenatarStore = canvas;
    // The first run's tour: its own overlay over the store.
    auto& overlay = scene.create("Store Tutorial");
    overlay.add<engine::ui::Canvas>().order = engine::ui::Canvas::tutorialOrder;
    buildStoreTour(canvasObject, overlay, panel, registry);
    opener.store = panel.store;
    opener.inventar = inventory;
    // The location tabs, which the way in presses; the wardrobe's is not among them.
    for (int i = 0; i < 5; ++i) opener._buttons.push_back(inv.tabs->tabs[static_cast<std::size_t>(i)].button);

    // Tavi's words about the items that have some, over the store's panel.
    buildTalkPanel(scene, {.itemTalks = true});

    // The collection counter's total, until the inventory counts its pictures.
    auto& store = engine::host().store();
    if (!store.has("ItemCountScrollBar")) {
        int total = 0;
        for (const auto& table : items::ItemTables::shared().locations)
            total += static_cast<int>(table.items.size());
        store.setInt("ItemCountScrollBar", total);
    }
}

} // namespace scenes
