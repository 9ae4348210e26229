#pragma once
/// A location's sprite list: the table of the scene's map objects by ItemNumber, and the rebuild that
/// shows what the player has placed when the scene starts. Each location has its own class
/// (`SpriteListHome` ... `SpriteListChill`), a thin name over one mechanism and one row of constants,
/// so that each keeps its own published table while the scene of another location is loaded.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <array>
#include <string>
#include <vector>

namespace placement {

/// The worn outfits (OutfitNumbers `first` to `last`) that dress one visitor.
struct OutfitRange {
    int first = 0, last = -1;
    int visitor = 0; ///< the N of VisitorId "ChN"; 0 for no range
};

/// What differs between the five sprite lists.
struct SpriteListRow {
    int location;                       ///< the ItemLocation, written to `SwitchZone.indexScene`
    int hideFirst, hideLast;            ///< the map entries hidden before the placed items are shown
    int shownFirst, shownLast;          ///< the placed ItemNumbers shown
    int tableSize;                      ///< map entries the table holds at least
    int visitorsFirst, visitorsLast;    ///< the visitor entries hidden before the visitors are dressed
    int visitorTableSize;               ///< visitor entries the table holds at least
    std::array<OutfitRange, 5> outfits; ///< the visitors of the location, by their outfits
    bool spud;                          ///< whether Ch9, who wears nothing, is looked for after them
};

/// The rows in ItemLocation order. The home shows only its own items and the café also shows 2000;
/// the other three try every placed item, so their tables leave other locations' entries empty. The
/// visitor table holds visitor N at entry N × 100, the first of its OutfitNumbers.
inline constexpr std::array<SpriteListRow, 5> spriteListRows{{
    {0,
     0,
     999,
     0,
     999,
     1000,
     0,
     1399,
     1400,
     {{{600, 699, 6}, {1000, 1099, 10}, {1100, 1199, 11}, {1200, 1299, 12}, {1300, 1399, 13}}},
     false},
    {1,
     999,
     1999,
     1000,
     2000,
     2000,
     0,
     1399,
     1400,
     {{{100, 199, 1}, {200, 299, 2}, {300, 399, 3}, {400, 499, 4}}},
     false},
    {2, 1999, 2999, 0, 1 << 30, 3000, 0, 1399, 1400, {{{500, 599, 5}}}, true},
    {3, 2999, 3999, 0, 1 << 30, 4000, 0, 1399, 1400, {{{700, 799, 7}, {800, 899, 8}}}, false},
    {4,
     3999,
     4999,
     0,
     1 << 30,
     5000,
     1399,
     1699,
     1700,
     {{{1400, 1499, 14}, {1500, 1599, 15}, {1600, 1699, 16}}},
     false},
}};

/// The mechanism the five sprite lists share.
class SpriteList : public engine::Component {
public:
    using Table = std::vector<engine::Ref<engine::Object>>;

    Table SpritesAll;    ///< entry i shows the item whose ItemNumber is i + 1; empty where none
    Table CharactersAll; ///< the scene's visitors: entry N × 100 is visitor ChN; empty elsewhere

    /// The placed ItemNumberList as saved, the starter items when nothing is saved.
    static std::string placedList();

    /// Scene entry: the transition and the jump menu's fade play, the tables are published, the
    /// placed items shown and the visitors dressed.
    void start() override;

    /// Shows the placed items again, without hiding the rest or touching the visitors.
    void ReloadSprite();

protected:
    virtual void publish() = 0;
    virtual void reloadRow() = 0;
    virtual const SpriteListRow& rowOf() const = 0;
    virtual const Table& published() const = 0;
    /// The rebuild of one location: hide its map, show what is placed, dress the visitors from the worn
    /// outfits, finish a waiting placement.
    static void reload(const SpriteListRow& row, const Table& sprites, const Table& characters);
    /// Takes the flower of map entry `index` out of care; throws when there is none.
    static void disableFluer(const Table& sprites, int index);
};

/// One location's sprite list and its published tables.
template <int Location>
class SpriteListOf : public SpriteList {
public:
    static constexpr const SpriteListRow& row = spriteListRows[Location];

    /// The map objects of this location's scene last started; they die with that scene.
    inline static Table Sprites;
    /// Its visitors, by VisitorId number × 100.
    inline static Table Characters;

    /// Rebuilds this location's map and visitors from the saved state.
    static void Reload() { reload(row, Sprites, Characters); }
    /// Takes the flower of entry `id` (its ItemNumber − 1) out of care for the rest of the visit.
    static void DisableFluer(int id) { disableFluer(Sprites, id); }

protected:
    void publish() override {
        Sprites = SpritesAll;
        Characters = CharactersAll;
    }
    void reloadRow() override { Reload(); }
    const SpriteListRow& rowOf() const override { return row; }
    const Table& published() const override { return Sprites; }
};

} // namespace placement

/// SpriteListHome: the home's sprite list.
class SpriteListHome : public placement::SpriteListOf<0> {
public:
    /// The home's reset after a new game: every placed item shown, at full brightness.
    static void ReloadSprites();
};
/// SpriteListCafe: the café's.
class SpriteListCafe : public placement::SpriteListOf<1> {};
/// SpriteListGard: the garden's.
class SpriteListGard : public placement::SpriteListOf<2> {};
/// SpriteListStore: the store's.
class SpriteListStore : public placement::SpriteListOf<3> {};
/// SpriteListChill: the tent's.
class SpriteListChill : public placement::SpriteListOf<4> {};
