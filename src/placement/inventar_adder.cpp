/*
 * Edits the placed list stored under "indToAdder" and, where a map table is passed in, shows or
 * hides the matching objects. The list operations load the text, parse it, change it and save it
 * whole. AddOnMap does the most: it picks the view offset, swaps out the placed group member,
 * saves the list, raises the location's counter and starts the blink. The offset travels to the
 * blink through the static ScenePositionS, so it has to be set before the blink is called.
 */
#include "placement/inventar_adder.h"

#include "engine/app/host.h"
#include "items/game.h"
#include "items/item_list.h"
#include "items/item_tables.h"
#include "items/universal_product.h"
#include "placement/add_play_buy.h"
#include "placement/buy_animation.h"
#include "placement/decoration_counter.h"
#include "placement/unload_images_inventar.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/pool_object.h"

#include <algorithm>
#include <chrono>
#include <set>

namespace {

using Table = InventarAdder::Table;
using items::ItemList;

const platform::Log logger("InventarAdder");

platform::Store& store() { return engine::host().store(); }

// Null covers both an index outside the table and an entry whose object is gone. Callers pass the
// item number minus one, so item 0 becomes -1 and finds nothing.
engine::Object* entryOf(const Table& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)].tryGet();
}

void show(const Table& sprites, int id) {
    if (auto* o = entryOf(sprites, id - 1))
        o->setActive(true);
    else
        logger.debug("the item {} has no object on this map", id);
}

/// Hides a replaced item; false when its map object cannot be found. The café's objects are reached
/// through the café's own table, whichever map is being changed.
bool takeOff(int old, const Table& sprites) {
    if (old >= 1000 && old <= 1999) {
        // The lookup only proves that the object exists; Game::Delete receives the number alone.
        if (!entryOf(SpriteListCafe::Sprites, old - 1)) return false;
        Game::Delete(old);
        return true;
    }
    engine::Object* o = entryOf(sprites, old - 1);
    if (!o) return false;
    o->setActive(false);
    return true;
}

// A view that is neither up nor down leaves the offset of the previous placement in force.
void applyOffset(items::View view) {
    if (view == items::View::up) InventarAdder::SetPosCameraUp();
    if (view == items::View::down) InventarAdder::SetPosCameraDown();
}

// AnimationPlay files the view request itself, so the direct request at the end is reached only
// when there is no animation to do it.
void blink(int id) {
    auto* canvas = PoolObject::StartImageConvasStatic.tryGet();
    if (auto* animation = canvas ? canvas->find<BuyAnimation>() : nullptr) {
        animation->AnimationPlay(id, InventarAdder::ScenePositionS);
        return;
    }
    // Without the interface's blink the view is still moved to the new item.
    AddPlayBuy::request(id, InventarAdder::ScenePositionS);
}

} // namespace

// ---- placing on a map -----------------------------------------------------------------------------

void InventarAdder::AddOnMap(int id, const Table& sprites) {
    logger.debug("AddOnMup: {}", store().getString("indToAdder", indToAdder));
    ItemList list(store().getString("indToAdder", indToAdder));
    const std::string name = std::to_string(id);

    // A text without a single "I" holds no list to place into: the item is shown and appended.
    if (list.entries().size() == 1) {
        // This path ends at its return: no offset is chosen, no counter raised and no blink
        // started.
        show(sprites, id);
        indToAdder += "I" + name;
        store().setString("indToAdder", indToAdder);
        logger.debug("AddOnMup: {}", store().getString("indToAdder", indToAdder));
        return;
    }

    // An item without a slot group skips this block and is not added. The steps after saving then
    // run only if it was already listed.
    if (const items::SlotGroup* group = items::ItemTables::shared().groupOf(id)) {
        applyOffset(group->view);
        bool replaced = false, failed = false;
        for (auto& entry : list.entries()) {
            auto n = ItemList::number(entry);
            // The first group member that can be hidden gives its position to the new item: with
            // 160 and 165 in one group, placing 165 turns the entries 160, 1005 into 165, 1005.
            if (!n || !group->contains(*n)) continue;
            if (!takeOff(*n, sprites)) {
                logger.debug("the placed item {} has no object on this map", *n);
                // Remembered so that the group does not get a second listed member. If no later
                // member can be hidden either, the new item stays out of the list.
                failed = true;
                continue;
            }
            entry = name;
            replaced = true;
            break;
        }
        // With nothing of its group placed, the new item comes first.
        if (!replaced && !failed) {
            show(sprites, id);
            // A text that starts with "I" has an empty first entry, which is filled instead of
            // being pushed along: placing 12 into "I5" gives the entries 12, 5.
            if (list.entries().front().empty())
                list.entries().front() = name;
            else
                list.entries().insert(list.entries().begin(), name);
        }
    }

    std::set<std::string> seen;
    // Keeps the first of equal entries and spares the empty ones, which hold the separators in
    // place.
    std::erase_if(list.entries(), [&](const std::string& e) { return !e.empty() && !seen.insert(e).second; });
    std::string text = list.text();
    store().setString("indToAdder", text);

    // False when the group's placed member could not be hidden, so a refused placement neither
    // counts nor blinks.
    if (list.contains(id)) {
        if (id >= 0 && id <= 4999) {
            int location = id / 1000;
            auto numbers = list.numbers();
            // The new item is already in the list and is counted too. For item 1005 the location
            // is 1 and the numbers 1000 to 1999 count. The id test above keeps the location within
            // 0 to 4, so the counter pointer is not null.
            int placed = static_cast<int>(std::ranges::count_if(
                numbers, [location](int n) { return n >= location * 1000 && n <= location * 1000 + 999; }));
            placement::DecorationCounter::of(location)->raise(placed);
        }
        blink(id);
        // Needed after a swap, which changed only the list entry, and when the item was already
        // placed: the loop above then took off the item itself.
        show(sprites, id);
    }
    logger.debug("AddOnMup: {}", text);
}

// ---- changing the list without a map --------------------------------------------------------------

bool InventarAdder::GetInfo(int replacement, int part) {
    return items::ItemTables::shared().sameGroup(replacement, part);
}

// Works on the parsed numbers, so entries that are not numbers drop out of the saved text.
void InventarAdder::Push(int replacement) {
    std::string stored = placement::SpriteList::placedList();
    logger.debug("Push: {}", stored);
    auto numbers = ItemList(stored).numbers();
    bool done = false;
    // The first match in list order decides, whether it is the item itself or a member of its
    // group. With 160 and 165 in one group, pushing 165 turns 5, 160 into 5, 165, and pushing 165
    // again leaves 5, unless the item may only be swapped.
    for (std::size_t k = 0; k < numbers.size() && !done; ++k) {
        if (numbers[k] == replacement) {
            if (!items::ItemTables::shared().replaceOnly(replacement))
                numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(k));
            // Set for a swap-only item as well; otherwise it would be appended a second time
            // below.
            done = true;
        } else if (GetInfo(replacement, numbers[k])) {
            numbers[k] = replacement;
            done = true;
        }
    }
    if (!done) numbers.push_back(replacement);
    std::ranges::stable_sort(numbers);
    store().setString("indToAdder", ItemList::join(numbers));
    logger.debug("Push: {}", store().getString("indToAdder"));
}

// Compares each number with those already kept, so the earliest member of a group wins: with 160
// and 165 in one group, 160, 5, 165 becomes 160, 5.
std::string InventarAdder::RemoveDuplicatesWithCustomRanges(const std::string& input) {
    const auto& tables = items::ItemTables::shared();
    std::vector<int> kept;
    for (int n : ItemList(input).numbers())
        if (std::ranges::none_of(kept, [&tables, n](int k) { return tables.sameGroup(k, n); }))
            kept.push_back(n);
    return ItemList::join(kept);
}

std::vector<engine::Ref<UniversalProduct>>
InventarAdder::AddItems(const std::vector<engine::Ref<engine::Object>>& stringsWithProduct) {
    std::vector<engine::Ref<UniversalProduct>> cards;
    for (const auto& ref : stringsWithProduct) {
        auto* row = ref.tryGet();
        if (!row) continue;
        for (int k = 0; k < row->childCount(); ++k)
            if (auto* card = row->child(k).find<UniversalProduct>()) cards.emplace_back(*card);
        // Hidden even when the row held no cards; rows that no longer exist were passed over
        // above.
        row->setActive(false);
    }
    return cards;
}

std::vector<engine::Ref<engine::Object>> InventarAdder::AddStrings(int count, engine::Object& obj) {
    const auto began = std::chrono::steady_clock::now();
    std::vector<engine::Ref<engine::Object>> rows;
    auto* original = rowTemplate.tryGet();
    if (!original || obj.childCount() == 0) return rows;
    auto& holder = obj.child(0);
    // Comes after the checks, so a missing template leaves the existing rows untouched.
    DestroyAllChildren(holder);
    // Without a band of two children the rows are still made, but their posUp and posDown stay as
    // the template has them.
    engine::Object* band = obj.parent() && obj.parent()->childCount() > 0 ? &obj.parent()->child(0) : nullptr;
    for (int k = 0; k < count; ++k) {
        auto& row = engine::host().world().instantiate(*original, &holder);
        if (auto* unload = row.find<UnloadImagesInventar>(); unload && band && band->childCount() >= 2) {
            unload->posUp = band->child(0);
            unload->posDown = band->child(1);
        }
        row.setActive(false);
        rows.emplace_back(row);
    }
    logger.info("AddStrings: {} ms", std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - began)
                                         .count());
    return rows;
}

void InventarAdder::DestroyAllChildren(engine::Object& parent) {
    while (parent.childCount() > 0) {
        auto& child = parent.child(parent.childCount() - 1);
        // Detaching is what lowers childCount, so the loop ends even if the destruction itself
        // takes effect later.
        child.setParent(nullptr, false);
        child.destroy();
    }
}

void InventarAdder::ReplaceNumbersInRange(int replacement) {
    logger.debug("ReplaceNumbersInRange: {}", store().getString("indToAdder"));
    auto numbers = ItemList(store().getString("indToAdder")).numbers();
    // An earlier copy goes first, so that it neither passes for a placed roof in the test below
    // nor stays beside the copy added at the end.
    std::erase(numbers, replacement);
    auto inFirst = [](int n) { return n >= 160 && n <= 179; };
    if (std::ranges::any_of(numbers, inFirst)) {
        for (int& n : numbers)
            if (inFirst(n) || (n >= 560 && n <= 579)) n = replacement;
    } else {
        numbers.push_back(replacement);
    }
    std::ranges::stable_sort(numbers);
    store().setString("indToAdder", ItemList::join(numbers));
    logger.debug("ReplaceNumbersInRange: {}", store().getString("indToAdder"));
}

void InventarAdder::RemoveNumberFromString(int numberToRemove) {
    std::string stored = store().getString("indToAdder");
    logger.debug("RemoveNumberFromString: {}", stored);
    if (stored.empty()) return;
    ItemList list(stored);
    const std::string gone = std::to_string(numberToRemove);
    // Matches the spelling of the entry, whereas DisFromTheMap compares the parsed number.
    std::erase(list.entries(), gone);
    store().setString("indToAdder", list.text());
    logger.debug("RemoveNumberFromString: {}", store().getString("indToAdder"));
}

void InventarAdder::DisFromTheMap(int id, const Table& sprites) {
    ItemList list(store().getString("indToAdder", indToAdder));
    if (!list.contains(id)) return;
    // A missing map object does not stop the removal from the list. An item that is not listed
    // returned above, and its object was left as it is.
    if (auto* o = entryOf(sprites, id - 1)) o->setActive(false);
    std::erase_if(list.entries(), [id](const std::string& e) { return ItemList::number(e) == id; });
    store().setString("indToAdder", list.text());
}
