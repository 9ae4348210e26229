#pragma once
/// AllItems: the item catalogue, ItemNumber to an array of integers whose first element is the price
/// in coins. It is read when the component is created, so a scene makes it before its cards and its
/// inventory, which read prices and membership at once. Every ItemNumber from 0 to 4999 has an entry:
/// those the file does not list cost 9999.

#include "engine/scene/component.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

/// The catalogue file's record: {"products": [{"key": ItemNumber, "value": [price, ...]}, ...]}.
struct ItemsData {
    struct Item {
        int key = 0;
        std::vector<int> value;
    };
    std::vector<Item> products;
};

class AllItems : public engine::Component {
public:
    /// The price that marks an item the catalogue does not list.
    static constexpr int unlisted = 9999;
    /// The decorations' ItemNumbers, each of which has an entry.
    static constexpr int firstFilled = 0, lastFilled = 4999;
    /// A larger file is damaged packaging and is not read, so the read always ends quickly.
    static constexpr std::uintmax_t maxBytes = 4 << 20;

    /// ItemNumber to its catalogue array; replaced whole by every read.
    inline static std::map<int, std::vector<int>> items;

    void awake() override { load(); }

    // Reading
    /// Reads "Items/Products.json" of the game's data.
    static void load();
    /// Reads `file`. What cannot be read is logged; after a failed read only the 9999 fill remains.
    static void load(const std::filesystem::path& file);

    // Looking up
    /// The first element of `key`'s entry, when it has one.
    static std::optional<int> priceOf(int key);
};
