#pragma once
/// The store's panel: a page of cards for each location (home, café, garden, store, clothes, tent)
/// with its category tabs down the left, the location tabs above, and the preview that opens when a
/// card is tapped. Cards are made from the item tables; pictures are read as they scroll into view.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <functional>
#include <string>
#include <vector>

class Adder;
class StorePanelLoad;

namespace scenes {

/// The category of a sold item, as its table names it ("tree", "decor", ...; "tutorial" for roofs).
std::string storeCategoryOf(const std::string& source);
/// The text key of a category's tab ("CategoryTrees"); empty for none.
std::string storeCategoryKey(const std::string& category);

struct StorePanel {
    engine::Ref<engine::Object> store;   ///< the panel's root (`PoolObject.Store`)
    engine::Ref<engine::Object> preview; ///< `PoolObject.Panelm`
    engine::Ref<engine::Object> plainView, replaceView;
    engine::Ref<engine::Object> buyButton;
    engine::Ref<engine::Object> firstCard; ///< the home's first roof
    engine::Ref<engine::Object> tabs;      ///< the location tabs
};

/// Builds the panel under `canvas`; `adder` runs the cards' and the preview's actions, `back` leaves.
StorePanel buildStorePanel(engine::Object& canvas, Adder& adder, StorePanelLoad& owned,
                           std::function<void()> back);

} // namespace scenes
