/*
 * Holds the five location tables together and sends each lookup by ItemNumber to the table of its
 * thousand; `shared` keeps one set in memory and reads it from disk on first use.
 */
#include "items/item_tables.h"

#include "platform/files.h"

#include <memory>

namespace items {

namespace {

const LocationTable* tableOf(const ItemTables& t, int id) {
    // The sign is tested apart because division truncates: -5 / 1000 is 0, which would pass as
    // home. 5000 gives 5 and has no table.
    if (id < 0 || locationOf(id) >= locationCount) return nullptr;
    return &t.locations[static_cast<std::size_t>(locationOf(id))];
}

} // namespace

const ItemTables& ItemTables::shared() {
    static std::filesystem::path readFrom;
    static std::unique_ptr<ItemTables> tables;
    auto folder = platform::Files::dataFolder() / "items";
    // A changed data folder replaces the whole set, so references and pointers taken from the
    // earlier one are no longer valid.
    if (!tables || folder != readFrom) {
        tables = std::make_unique<ItemTables>(read(folder));
        readFrom = folder;
    }
    return *tables;
}

ItemTables ItemTables::read(const std::filesystem::path& folder) {
    ItemTables t;
    for (int l = 0; l < locationCount; ++l)
        t.locations[static_cast<std::size_t>(l)] =
            LocationTable::read(folder / (std::string(locationName(l)) + ".json"), l);
    return t;
}

const SlotGroup* ItemTables::groupOf(int id) const {
    const LocationTable* t = tableOf(*this, id);
    return t ? t->groupOf(id) : nullptr;
}

const Item* ItemTables::item(int id) const {
    const LocationTable* t = tableOf(*this, id);
    return t ? t->item(id) : nullptr;
}

bool ItemTables::replaceOnly(int id) const {
    const SlotGroup* g = groupOf(id);
    return g && g->replaceOnly;
}

// False when `a` is in no group, even for `a` equal to `b`.
bool ItemTables::sameGroup(int a, int b) const {
    const SlotGroup* g = groupOf(a);
    return g && g->contains(b);
}

std::vector<std::string> ItemTables::bookItems() const {
    std::vector<std::string> out;
    for (const auto& t : locations)
        for (const auto& i : t.items)
            if (i.book) out.push_back(std::to_string(i.id));
    return out;
}

} // namespace items
