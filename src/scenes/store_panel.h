#pragma once
/// The store's panel: a page of cards for each location (home, café, garden, store, clothes, tent)
/// with its category tabs down the left, the location tabs above, and the preview that opens when a
/// card is tapped. Cards are made from the item tables; pictures are read as they scroll into view.

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/text/text.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui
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

/// A preview's picture of one item: `caption` above a well in the interface image table's units, the
/// item's name below it, and the spare last child that the table may hide.
struct Favicon {
    engine::Ref<engine::ui::Image> picture;
    engine::Ref<engine::ui::Label> name;
};
Favicon buildFavicon(engine::Object& parent, const char* name, engine::Vec2 at, const std::string& caption);

/// The top row of a panel of the scene: the back button, running `back`, and the balance ("Top", with
/// "Back" and "Coins/Amount").
engine::Object& buildWayBack(engine::Object& parent, std::function<void()> back);

/// A card's picture frame ("Frame": the paper well in the interface image table's units, drawn
/// smaller), filling the card from `wellBottom` to near its top; returns the picture to set.
engine::ui::Image& buildCardFrame(engine::Object& card, float wellBottom);

/// The box a store card lays its item's name out in, and the name's style at its largest.
engine::Vec2 storeCardNameBox();
engine::text::Style storeCardNameStyle();

/// Builds the panel under `canvas`; `adder` runs the cards' and the preview's actions, `back` leaves.
StorePanel buildStorePanel(engine::Object& canvas, Adder& adder, StorePanelLoad& owned,
                           std::function<void()> back);

} // namespace scenes
