// catalogue: writes the files the game reads about its items from the five item tables, so that
// prices and card pictures are stated once, in the tables.
//
//   catalogue ITEMS_FOLDER DATA_FOLDER
//
// reads ITEMS_FOLDER/<location>.json and writes DATA_FOLDER/Items/Products.json (each sold item and
// its price) and DATA_FOLDER/FaviconParam/position.json (each item whose card picture has its own
// place). A table that cannot be read stops the build.

#include "items/item_table.h"
#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <iostream>

using json = nlohmann::ordered_json;

namespace {

/// The card table's entry of an item, with every field the reader knows, in its order.
json cardEntry(const items::Item& item, const items::CardPlacement& c) {
    return json{{"key", std::to_string(item.id)},
                {"x", c.x},
                {"y", c.y},
                {"z", c.z},
                {"scale", c.scale},
                {"specific", c.specific},
                {"useSpriteMesh", false},
                {"preserveAspect", c.preserveAspect},
                {"pixelsPerUnitMultiplier", 1},
                {"imageType", c.imageType},
                {"imageFillMethod", ""},
                {"fillOrigin", 0},
                {"fillAmount", 1},
                {"clockwise", true}};
}

/// `{"<field>": [ ... ]}` with one entry to a line, so that the files read well and diff well.
bool write(const std::filesystem::path& file, const std::string& field, const json& entries) {
    std::string text = "{\"" + field + "\": [";
    for (std::size_t k = 0; k < entries.size(); ++k) text += (k ? ",\n  " : "\n  ") + entries[k].dump();
    text += "\n]}\n";
    std::filesystem::create_directories(file.parent_path());
    if (platform::Files::writeAtomic(file, text)) return true;
    std::cerr << "catalogue: cannot write " << file.string() << "\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: catalogue ITEMS_FOLDER DATA_FOLDER\n";
        return 2;
    }
    std::filesystem::path from = argv[1], into = argv[2];
    // The game reads a damaged table as far as it can; the build refuses it.
    int faults = 0;
    auto watch = platform::onLogLine(
        [&](platform::LogLevel level, std::string_view) { faults += level == platform::LogLevel::error; });
    json products = json::array();
    json cards = json::array();
    for (int location = 0; location < items::locationCount; ++location) {
        auto file = from / (std::string(items::locationName(location)) + ".json");
        if (!platform::Files::readText(file)) {
            std::cerr << "catalogue: no item table " << file.string() << "\n";
            return 1;
        }
        auto table = items::LocationTable::read(file, location);
        if (faults > 0 || table.items.empty()) {
            std::cerr << "catalogue: the item table " << file.string() << " is damaged\n";
            return 1;
        }
        for (const auto& item : table.items) {
            if (item.price) products.push_back({{"key", item.id}, {"value", json::array({*item.price})}});
            if (item.card) cards.push_back(cardEntry(item, *item.card));
        }
    }
    bool ok = write(into / "Items" / "Products.json", "products", products);
    ok = write(into / "FaviconParam" / "position.json", "items", cards) && ok;
    std::cout << "catalogue: " << products.size() << " items on sale, " << cards.size() << " card places\n";
    return ok ? 0 : 1;
}
