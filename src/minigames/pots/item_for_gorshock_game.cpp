/*
 * Hands out the current prize and leaves the game scene. AddItemInInventar looks the prize up by a
 * stored counter, adds it to the owned items and advances the counter;
 * ChangeIndexOfOpenInventarOrStore then picks the inventory page, plays the out-animation and
 * schedules the load of the next scene.
 */
#include "minigames/pots/item_for_gorshock_game.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "items/game.h"
#include "minigames/pots/pots_rules.h"
#include "platform/store.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"

using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

const std::string& itemForGorshockGame::addNewIndToAdderGorshock() { return pots::prizeList(); }

void itemForGorshockGame::start() { engine::host().store().setInt("GorshockGameScipWitjAdd", 0); }

void itemForGorshockGame::AddItemInInventar() {
    auto& store = engine::host().store();
    std::int64_t n = store.getInt("GorshocCountitem", 1);
    auto id = pots::prizeAt(n);
    // When the counter has no prize, nothing changes: the counter stays and no scene is loaded.
    if (!id) return;
    Game::AddId(*id);
    store.setInt("GorshocCountitem", n + 1);
    ChangeIndexOfOpenInventarOrStore(*id);
}

void itemForGorshockGame::ChangeIndexOfOpenInventarOrStore(int itemNumber) {
    auto& store = engine::host().store();
    auto page = pots::inventoryPageOf(itemNumber);
    bool open = true;
    if (page == 3 && store.getInt("StoreBuyLocation", 0) == 0) open = false;
    if (page == 4 && store.getInt("ChillBuyLocation", 0) == 0) open = false;
    // An item without a page still counts as open, so the inventory comes up on whatever page was
    // set before.
    if (page && open) Loader::indexInvent = *page;
    shell::playClip(Stat::anims, "OutOfScene");
    if (!open) {
        invoke(&itemForGorshockGame::backToGarden, settleDelay);
        // Keeps the block below from scheduling the inventory as well as the garden.
        check = false;
    }
    if (check) {
        Loader::indexInventOrStore = 0;
        Loader::index = "SceneGard";
        invoke(&itemForGorshockGame::openInventory, settleDelay);
    }
}

void itemForGorshockGame::backToGarden() {
    engine::scenes().load("SceneGard");
    if (auto* hud = Stat::panels.tryGet()) hud->setActive(true);
}

void itemForGorshockGame::openInventory() { engine::scenes().load(Loader::storeAndInventoryScene); }
