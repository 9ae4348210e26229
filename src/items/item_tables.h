#pragma once
/// The five locations' item tables together, read once from the game's data: the one place that says
/// which slot group an ItemNumber belongs to, whether it may only be swapped, and which items have a
/// page in the flower book. Placement, the inventory and the store all ask here.

#include "items/item_table.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace items {

class ItemTables {
public:
    /// The tables of the current data folder; read on first use and again when the folder changes.
    static const ItemTables& shared();
    /// The tables in `folder` ("<folder>/<location>.json").
    static ItemTables read(const std::filesystem::path& folder);

    std::array<LocationTable, locationCount> locations;

    // Looking up, by the ItemNumber's thousand
    /// The slot group of `id`, or null: numbers outside every group have none.
    const SlotGroup* groupOf(int id) const;
    const Item* item(int id) const;
    /// True for an item that can be swapped for another of its group but never taken off its map.
    bool replaceOnly(int id) const;
    /// True when both numbers lie in one slot group.
    bool sameGroup(int a, int b) const;
    /// The ItemNumbers with a page in the flower book, in decimal, in table order.
    std::vector<std::string> bookItems() const;
};

} // namespace items
