#pragma once
/// The inventory panel of the store scene: a tab for each location (home first) with the owned items
/// on cards in rows of five, the switch between placing through the location and placing right here,
/// the preview of a card's slot with its confirm button, and the wardrobe, where the owned outfits are
/// worn.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <array>

class InventarAdder;
class SwitchInventarLocalOrInventar;
class SetUProf;
namespace widgets {
class TabBar;
}

namespace scenes {

struct Inventory {
    engine::Ref<engine::Object> root;  ///< always active; holds the inventory component
    engine::Ref<InventarAdder> adder;  ///< the card lists
    engine::Ref<engine::Object> panel; ///< the panel itself (`PoolObject.Inventar`), shown to open it
    engine::Ref<widgets::TabBar> tabs; ///< home, café, garden, store, tent, wardrobe
    std::array<engine::Ref<engine::Object>, 6> pages; ///< the pages of the tabs
    engine::Ref<SwitchInventarLocalOrInventar> switcher;
    engine::Ref<engine::Object> preview; ///< the slot preview (`PoolObject.Panelm1`)
    engine::Ref<SetUProf> confirm;       ///< the preview's buttons
};

/// Builds the inventory under `parent` (a canvas or a part of one), the panel hidden. It brings its own
/// `PoolObject` with the panel and the preview's views, and `images` of the items.
Inventory buildInventory(engine::Object& parent);

/// Shows the panel on the tab of `location` (0 home ... 4 tent).
void openInventory(const Inventory& inventory, int location = 0);

} // namespace scenes
