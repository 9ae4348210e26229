#pragma once
/// A location's item table: its slot groups (the places on its map, each with a drawing order and a
/// view half) and its items (how each is had, its price, its picture or pictures, its names). The map
/// objects, the catalogue and the card picture table are all made from these tables, so an item is
/// described in one place only. The tables are read from the game's data ("items/<location>.json").

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace items {

/// The five locations in ItemLocation order: 0 home, 1 café, 2 garden, 3 store, 4 tent.
inline constexpr int locationCount = 5;
/// The table's file name for a location ("home", "cafe", "garden", "store", "tent"); empty for others.
std::string_view locationName(int location);
/// The location of an ItemNumber: its thousand.
constexpr int locationOf(int id) { return id / 1000; }

/// A point on a location's map, in world units from its centre.
struct MapPoint {
    float x = 0, y = 0;
};

/// Which half of the map a group lies in; `keep` lies near the middle and moves no view.
enum class View { down, up, keep };

/// A run of ItemNumbers sharing one place on the map: placing a member replaces the placed one.
struct SlotGroup {
    int first = 0, last = -1;
    View view = View::down;
    bool replaceOnly = false; ///< fixed structure: always one member placed, never taken off
    MapPoint at;              ///< where the members stand unless they say otherwise
    int order = 0;            ///< the members' drawing order unless they say otherwise
    std::string brings;       ///< the visitor that any placed member brings ("Ch16"), or empty

    bool contains(int id) const { return id >= first && id <= last; }
};

/// One picture of an item that is drawn in several parts.
struct ItemPart {
    std::string picture;
    MapPoint at;   ///< from the item's own place
    int order = 0; ///< added to the item's drawing order
};

/// How an item's picture sits on a store card; items without one are fitted to the card's box.
struct CardPlacement {
    double x = 0, y = 0, z = 0; ///< canvas units in the card's frame
    double scale = 1;
    bool specific = false; ///< the drawing settings below apply
    bool preserveAspect = false;
    std::string imageType = "Simple";
};

/// A decoration item.
struct Item {
    int id = 0;
    std::string source;          ///< "S", "C:tree", "A:home-decor/3", "T12", "D1", "V:Ch4/4", "P3", ...
    std::optional<int> price;    ///< coins, for the items the store sells
    std::string picture;         ///< the whole picture, as cards and the map draw it
    std::vector<ItemPart> parts; ///< the pictures the map draws, when the item is drawn in several
    std::optional<MapPoint> at;  ///< its own place, when it differs from its group's
    std::optional<int> order;    ///< its own drawing order
    std::map<std::string, std::string> names; ///< by language code
    std::optional<CardPlacement> card;
    bool starter = false; ///< owned and placed in a new game
    bool flower = false;  ///< a plant with care times; its map object has a holder of its own
    bool book = false;    ///< has a page in the flower book
    std::string pot;      ///< the visitor a placed pot brings ("Ch6"), or empty

    /// Sold in the store: every item of a task category and the roofs of the first purchase.
    bool sold() const { return price.has_value(); }
};

/// The groups and items of one location.
class LocationTable {
public:
    int location = -1;
    std::vector<SlotGroup> groups; ///< in file order
    std::vector<Item> items;       ///< in file order

    // Reading
    /// The location's table from the game's data; empty (and logged) when it cannot be read.
    static LocationTable read(int location);
    /// The table in `file`; what cannot be read is left out and logged, one line per fault.
    static LocationTable read(const std::filesystem::path& file, int location);
    /// The table in `text`; `origin` names it in the log.
    static LocationTable parse(std::string_view text, int location, const std::string& origin);

    // Looking up
    const Item* item(int id) const;
    /// The group that holds `id`, or null.
    const SlotGroup* groupOf(int id) const;
    /// Where the item stands on the map: its own place, else its group's.
    MapPoint placeOf(const Item& item) const;
    /// The item's drawing order: its own, else its group's.
    int orderOf(const Item& item) const;
};

} // namespace items
