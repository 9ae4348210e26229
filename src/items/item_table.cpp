/*
 * Turns a location's JSON into a `LocationTable` and answers lookups in it. `read` by location
 * finds the file name, `read` by path loads the text, and `parse` builds the table, handing each
 * group and item to the helpers above it. The helpers throw on a missing or unfit value; `parse`
 * catches that for each entry, logs it and goes on. Groups and items are linked only at lookup,
 * when `placeOf` and `orderOf` find the group whose range holds the item's number.
 */
#include "items/item_table.h"

#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <array>

namespace items {

namespace {

const platform::Log logger("ItemTable");

using nlohmann::json;

// Indexed by location number, so the order must follow the thousands of the ItemNumbers: 2 is the
// garden, 2000 to 2999.
constexpr std::array<std::string_view, locationCount> names{"home", "cafe", "garden", "store", "tent"};

MapPoint pointOf(const json& j) {
    if (!j.is_array() || j.size() != 2) throw std::runtime_error("a place is two numbers, [x, y]");
    return {j[0].get<float>(), j[1].get<float>()};
}

View viewOf(const std::string& text) {
    if (text == "down") return View::down;
    if (text == "up") return View::up;
    if (text == "keep") return View::keep;
    throw std::runtime_error("the view \"" + text + "\" is none of down, up, keep");
}

// `first` and `last` are required, as `at` throws without them; the other fields have defaults. A
// group of one item has both equal.
SlotGroup slotGroupOf(const json& j) {
    SlotGroup g;
    g.first = j.at("first").get<int>();
    g.last = j.at("last").get<int>();
    if (g.last < g.first) throw std::runtime_error("the group ends before it begins");
    g.view = viewOf(j.value("view", std::string("down")));
    g.replaceOnly = j.value("replaceOnly", false);
    if (j.contains("at")) g.at = pointOf(j["at"]);
    g.order = j.value("order", 0);
    g.brings = j.value("brings", std::string());
    return g;
}

// The defaults come from the `CardPlacement` just made, so they are stated only in the struct.
CardPlacement cardOf(const json& j) {
    CardPlacement c;
    c.x = j.value("x", c.x);
    c.y = j.value("y", c.y);
    c.z = j.value("z", c.z);
    c.scale = j.value("scale", c.scale);
    c.specific = j.value("specific", c.specific);
    c.preserveAspect = j.value("preserveAspect", c.preserveAspect);
    c.imageType = j.value("imageType", c.imageType);
    return c;
}

Item itemOf(const json& j, std::string_view location) {
    Item i;
    i.id = j.at("id").get<int>();
    i.source = j.value("source", std::string());
    if (j.contains("price")) i.price = j["price"].get<int>();
    // Without a picture of its own, an item gets one from its location and number: item 120 of
    // "home" gets "home/120".
    i.picture = j.value("picture", std::string(location) + "/" + std::to_string(i.id));
    if (j.contains("parts")) {
        for (const auto& p : j["parts"]) {
            ItemPart part;
            part.picture = p.at("picture").get<std::string>();
            if (p.contains("at")) part.at = pointOf(p["at"]);
            part.order = p.value("order", 0);
            i.parts.push_back(std::move(part));
        }
    }
    if (j.contains("at")) i.at = pointOf(j["at"]);
    // Set only when given, so that an explicit 0 still overrides the group's order.
    if (j.contains("order")) i.order = j["order"].get<int>();
    if (j.contains("name"))
        for (const auto& [language, text] : j["name"].items()) i.names[language] = text.get<std::string>();
    if (j.contains("card")) i.card = cardOf(j["card"]);
    // Either mark is enough: source "S" makes a starter even where "starter" is false.
    i.starter = j.value("starter", false) || i.source == "S";
    i.flower = j.value("flower", false);
    i.book = j.value("book", false);
    i.pot = j.value("pot", std::string());
    return i;
}

} // namespace

std::string_view locationName(int location) {
    if (location < 0 || location >= locationCount) return {};
    return names[static_cast<std::size_t>(location)];
}

LocationTable LocationTable::read(int location) {
    auto name = locationName(location);
    if (name.empty()) {
        logger.error("there is no location {}", location);
        return LocationTable{location, {}, {}};
    }
    return read(platform::Files::dataFolder() / "items" / (std::string(name) + ".json"), location);
}

LocationTable LocationTable::read(const std::filesystem::path& file, int location) {
    auto text = platform::Files::readText(file);
    if (!text) {
        logger.error("cannot read the item table {}: the location stays empty", file.string());
        return LocationTable{location, {}, {}};
    }
    return parse(*text, location, file.string());
}

LocationTable LocationTable::parse(std::string_view text, int location, const std::string& origin) {
    LocationTable table{location, {}, {}};
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        logger.error("the item table {} is not a JSON object: the location stays empty", origin);
        return table;
    }
    // Each group and each item by itself: a damaged one is left out, the rest still stand.
    const json& groups = j.contains("groups") ? j["groups"] : json::array();
    if (!groups.is_array()) logger.error("{}: \"groups\" is not a list", origin);
    // The type is tested in the condition too, since a JSON object or string also has a size.
    for (std::size_t k = 0; groups.is_array() && k < groups.size(); ++k) {
        try {
            SlotGroup g = slotGroupOf(groups[k]);
            // Ranges include both ends: 100 to 109 and 105 to 120 overlap, as 100 <= 120 and 105
            // <= 109. Without overlaps, `groupOf` has one answer at most.
            for (const auto& other : table.groups)
                if (other.first <= g.last && g.first <= other.last)
                    throw std::runtime_error("it overlaps an earlier group");
            table.groups.push_back(std::move(g));
        } catch (const std::exception& e) {
            logger.error("{}: group {} left out: {}", origin, k, e.what());
        }
    }
    const json& list = j.contains("items") ? j["items"] : json::array();
    if (!list.is_array()) logger.error("{}: \"items\" is not a list", origin);
    auto name = locationName(location);
    for (std::size_t k = 0; list.is_array() && k < list.size(); ++k) {
        try {
            Item i = itemOf(list[k], name);
            // Runs before the push, so the first item with a number stays and the later one is
            // dropped.
            if (table.item(i.id)) throw std::runtime_error("its number is listed twice");
            table.items.push_back(std::move(i));
        } catch (const std::exception& e) {
            logger.error("{}: item {} left out: {}", origin, k, e.what());
        }
    }
    return table;
}

// The pointer leads into `items` and must not be kept once that vector changes or the table is
// destroyed.
const Item* LocationTable::item(int id) const {
    for (const auto& i : items)
        if (i.id == id) return &i;
    return nullptr;
}

const SlotGroup* LocationTable::groupOf(int id) const {
    for (const auto& g : groups)
        if (g.contains(id)) return &g;
    return nullptr;
}

// An item with no place of its own and no group stands at the centre, (0, 0).
MapPoint LocationTable::placeOf(const Item& item) const {
    if (item.at) return *item.at;
    if (const SlotGroup* g = groupOf(item.id)) return g->at;
    return {};
}

int LocationTable::orderOf(const Item& item) const {
    if (item.order) return *item.order;
    if (const SlotGroup* g = groupOf(item.id)) return g->order;
    return 0;
}

} // namespace items
