// The inventory half of InventarAdder: its life steps and the filling of its card lists.
#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/all_items.h"
#include "items/item_list.h"
#include "items/item_tables.h"
#include "items/universal_product.h"
#include "placement/active_mark.h"
#include "placement/inventar_adder.h"

#include "items/location_tint.h"
#include "placement/inventory_picture.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/game_manager.h"
#include "shell/localization_manager.h"
#include "shell/pool_object.h"

#include <algorithm>

namespace {

namespace ui = engine::ui;
using items::ItemList;

const platform::Log logger("InventarAdder");

// Both ends belong to the range.
struct Range {
    int first, last;
};

/// Placed items of these ranges show no caption: the toggle never takes them off.
constexpr Range noCaption[] = {
    {0, 19},      {320, 339},   {360, 379},   {540, 599},   {1000, 1239}, {1780, 1869},
    {1990, 1999}, {2000, 2179}, {2330, 2339}, {2690, 2699}, {3140, 3159}, {3220, 3239},
    {3540, 3579}, {3680, 3759}, {3780, 3859}, {3880, 3899}, {3950, 3959}, {4020, 4029},
    {4050, 4059}, {4080, 4089}, {4280, 4289}, {4320, 4329}, {4370, 4379}, {4480, 4519},
};

/// The order in which the lists are filled.
constexpr int fillOrder[] = {1, 0, 2, 3, 4};

// Clears the location tint that an earlier fill may have left on a reused card; objects without an
// image are passed over.
void whiten(engine::Object& o) {
    if (auto* image = o.find<ui::Image>()) image->color = engine::colors::white;
}

void tint(engine::Object& o, engine::Color c) {
    if (auto* image = o.find<ui::Image>()) image->color = c;
}

void setShown(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

std::string translated(const std::string& key, ui::Label& label) {
    return PoolObject::localizedText.Text(key, label);
}

} // namespace

// The language file is asked first. Its exception leads to the item table, tried in the stored
// language and then in en_US, and the same exception is thrown on when neither holds a name.
std::string InventarAdder::itemName(int n, ui::Label& label) {
    try {
        return translated(std::to_string(n), label);
    } catch (const std::exception&) {
        const items::Item* item = items::ItemTables::shared().item(n);
        if (!item) throw;
        auto found = item->names.find(shell::LocalizationManager::StoredLanguage());
        if (found == item->names.end()) found = item->names.find("en_US");
        if (found == item->names.end()) throw;
        return found->second;
    }
}

engine::Color InventarAdder::locationTint(int location) {
    return items::locationTint(location).value_or(engine::colors::white);
}

bool InventarAdder::withoutCaption(int id) {
    return std::ranges::any_of(noCaption, [id](Range r) { return id >= r.first && id <= r.last; });
}

// A number outside 0 to 3 falls to the tent's list, so callers have to check the range themselves.
std::vector<engine::Ref<UniversalProduct>>& InventarAdder::cards(int location) {
    switch (location) {
    case 0:
        return uproductHome;
    case 1:
        return uproductCafe;
    case 2:
        return uproductGard;
    case 3:
        return uproductStore;
    default:
        return uproductTent;
    }
}

// ---- life steps ------------------------------------------------------------------------------------

void InventarAdder::awake() {
    // An inventory without pictures leaves the published list of an earlier one standing.
    if (!Images.empty()) ImagesStatic = Images;
    ScenePositionS = ScenePosition;
}

void InventarAdder::onEnable() {
    // Counts the published pictures, not the component's own, so it relies on awake having run.
    auto filled = std::ranges::count_if(ImagesStatic, [](const std::string& s) { return !s.empty(); });
    engine::host().store().setInt("ItemCountScrollBar", filled);
    logger.debug("ItemCountScrollBar: {}", filled);
    AdderInInventar();
}

void InventarAdder::start() {
    auto& store = engine::host().store();
    // Cleaned only when the key exists; a new player's list stays unsaved and keeps reading as the
    // starter items.
    if (store.has("indToAdder"))
        store.setString("indToAdder", RemoveDuplicatesWithCustomRanges(store.getString("indToAdder")));
    // Has to come before the fill: while the catalogue is empty, fill hides the cards it is given.
    // A fill from onEnable before the first start therefore shows no items.
    dictinoary = AllItems::items;
    awake();
    AdderInInventar();
}

// ---- the inventory ---------------------------------------------------------------------------------

void InventarAdder::AdderInInventar() {
    auto& store = engine::host().store();
    ItemList owned(store.getString("allIndexOfBuyedProduct", GameManager::StarterItems));
    // Falls back to the same starter items as the owned list, so a new player's starters appear as
    // placed.
    ItemList placed(store.getString("indToAdder", GameManager::StarterItems));
    const auto placedNumbers = placed.numbers();

    // Newest first: the owned list grows at its end.
    std::array<std::vector<int>, 5> lists;
    const auto& entries = owned.entries();
    // The test comes before the decrement, so four entries are visited as 3, 2, 1 and entry 0 is
    // not read; in a text that starts with "I" that entry is the empty piece before it.
    for (std::size_t k = entries.size(); k-- > 1;) {
        auto n = ItemList::number(entries[k]);
        if (!n || *n < 0 || *n > 4999) continue;
        lists[static_cast<std::size_t>(*n / 1000)].push_back(*n);
    }

    for (int location : fillOrder) {
        const auto& list = lists[static_cast<std::size_t>(location)];
        auto& cardList = cards(location);
        for (std::size_t k = 0; k < list.size(); ++k) {
            // Rows are added only as the items need them. An addRow that brings no new card ends
            // the loop, which would otherwise never finish.
            while (cardList.size() <= k && addRow) {
                const std::size_t before = cardList.size();
                addRow(location);
                if (cardList.size() == before) break;
            }
            if (k >= cardList.size()) break;
            UniversalProduct* card = cardList[k].tryGet();
            // The item of a destroyed card is skipped, not moved to the next card, so the others
            // keep their positions.
            if (!card) continue;
            const int n = list[k];
            // Rows are five cards wide: cards 0, 5 and 10 start one.
            fill(*card, n, k % 5 == 0, std::ranges::count(placedNumbers, n) > 0);
        }
    }
}

// Resets the card's colours first, then shows the item, and tints the card last if the item is
// placed. The order matters because cards are filled again whenever the inventory opens.
void InventarAdder::fill(UniversalProduct& card, int n, bool startsRow, bool isPlaced) {
    auto& o = card.object();
    if (auto* m = card.mainImage.tryGet()) whiten(*m);
    if (o.childCount() > 0) whiten(o.child(o.childCount() - 1));
    // Done before the catalogue check, so a row whose first item is unknown still opens for the
    // cards after it.
    if (startsRow && o.parent()) {
        o.parent()->localScale = {1, 1, 1};
        o.parent()->setActive(true);
        if (auto* m = card.mainImage.tryGet()) whiten(*m);
        if (o.childCount() > 4) whiten(o.child(4));
    }
    if (!dictinoary.contains(n)) {
        o.setActive(false);
        return;
    }
    // Set outside the try, so a card whose texts fail still counts as filled and its row does not
    // hide as empty.
    if (auto* mark = o.find<ActiveMark>()) mark->active = true;
    // An exception leaves the card visible with whatever was set up to then, and the caller goes
    // on to the next card.
    try {
        o.setActive(true);
        card.Id = n;
        card.setName(std::to_string(n));
        if (auto* picture = card.faviImagel.tryGet()) {
            picture->setActive(true);
            // Items 0 to 19 use their own number and the others their number minus one: 7 gives 7,
            // 160 gives 159. With no name at that index the picture is left as it was.
            const int index = n >= 0 && n <= 19 ? n : n - 1;
            if (index >= 0 && index < static_cast<int>(Images.size()) && !Images[index].empty())
                if (auto* later = picture->find<placement::InventoryPicture>())
                    later->picture = Images[index];
                else if (auto* image = picture->find<ui::Image>())
                    image->setSprite(engine::render::assets().sprite(Images[index]));
        }
        setShown(card.mainImage, true);
        if (o.childCount() > 0)
            if (auto* button = o.child(0).find<ui::Button>()) button->setEnabled(true);
        setShown(card._buttonPos, true);
        if (auto* caption = card.Text.tryGet()) caption->object().setActive(true);
        if (auto* name = card.Name.tryGet()) name->text = itemName(n, *name);
        // Items 0 to 19 get no "Put" text.
        if (auto* caption = card.Text.tryGet(); caption && !(n >= 0 && n <= 19))
            caption->text = translated("Put", *caption);
        // The placed mark, the fifth child, says it without colour too.
        if (o.childCount() > 4) o.child(4).setActive(isPlaced);
        // Follows the "Put" text so that it can replace it. Item 1005, when placed, takes the tint
        // of location 1 and, lying in 1000 to 1239, an empty caption, which hides its button
        // below.
        if (isPlaced) {
            const engine::Color c = locationTint(n / 1000);
            if (auto* m = card.mainImage.tryGet()) tint(*m, c);
            tint(o.child(o.childCount() - 1), c);
            if (auto* caption = card.Text.tryGet())
                caption->text = withoutCaption(n) ? std::string() : translated("Remove", *caption);
        }
        // A tag with nothing to say is not shown.
        if (auto* caption = card.Text.tryGet()) setShown(card._buttonPos, !caption->text.empty());
    } catch (const std::exception& e) {
        if (n / 1000 == 1)
            logger.error("e: {} {}", e.what(), n);
        else
            logger.debug("the card of {}: {}", n, e.what());
    }
}
