/*
 * On awake the entry clip plays, then the loader's shared indexes decide what opens: a store index
 * other than 0 opens the store, and 0 opens the inventory at its own index. Store tabs therefore
 * count from 1 and inventory tabs from 0.
 */
#include "shell/open_scene.h"

#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/play_clip.h"
#include "shell/stat.h"

using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

void OpenScene::awake() {
    shell::playClip(Stat::anims, "inOfScene");
    if (Loader::indexInventOrStore != 0)
        openStore(Loader::indexInventOrStore);
    else
        openInventory(Loader::indexInvent);
}

void OpenScene::openStore(int tab) {
    if (Loader::buttonsStat) Loader::buttonsStat->setActive(false);
    store->setActive(true);
    // The tab pages sit under the store's child 1, child 1, with the page frame last.
    if (store->childCount() < 2) return;
    engine::Object& first = store->child(1);
    if (first.childCount() < 2) return;
    engine::Object& pages = first.child(1);
    if (pages.childCount() == 0) return;
    pages.child(pages.childCount() - 1).setActive(true);
    // Tab 3 activates child 2; a tab beyond the children activates nothing more than the frame.
    if (tab - 1 < pages.childCount()) pages.child(tab - 1).setActive(true);
}

void OpenScene::openInventory(int tab) {
    inventar->setActive(true);
    // With a tab out of range or a button not set, the inventory still opens, but no tab is
    // pressed.
    if (tab < 0 || tab >= static_cast<int>(_buttons.size()) || !_buttons[tab]) return;
    _buttons[tab]->click();
}
