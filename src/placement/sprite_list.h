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

/// What differs between the five sprite lists.
struct SpriteListRow {
    int location;              ///< the ItemLocation, written to `SwitchZone.indexScene`
    int hideFirst, hideLast;   ///< the map entries hidden before the placed items are shown
    int shownFirst, shownLast; ///< the placed ItemNumbers shown
    int tableSize;             ///< map entries the table holds at least
};

/// The rows in ItemLocation order. The home shows only its own items and the café also shows 2000;
/// the other three try every placed item, so their tables leave other locations' entries empty.
inline constexpr std::array<SpriteListRow, 5> spriteListRows{{
    {0, 0, 999, 0, 999, 1000},
    {1, 999, 1999, 1000, 2000, 2000},
    {2, 1999, 2999, 0, 1 << 30, 3000},
    {3, 2999, 3999, 0, 1 << 30, 4000},
    {4, 3999, 4999, 0, 1 << 30, 5000},
}};

/// The mechanism the five sprite lists share.
class SpriteList : public engine::Component {
public:
    using Table = std::vector<engine::Ref<engine::Object>>;

    Table SpritesAll;    ///< entry i shows the item whose ItemNumber is i + 1; empty where none
    Table CharactersAll; ///< the scene's visitors; none stand in the locations yet

    /// The placed ItemNumberList as saved, the starter items when nothing is saved.
    static std::string placedList();

    /// Scene entry: the transition and the jump menu's fade play, the tables are published, the
    /// placed items shown.
    void start() override;

protected:
    virtual void publish() = 0;
    virtual void reloadRow() = 0;
    /// The rebuild of one location: hide its map, show what is placed, finish a waiting placement.
    static void reload(const SpriteListRow& row, const Table& sprites);
};

/// One location's sprite list and its published tables.
template <int Location>
class SpriteListOf : public SpriteList {
public:
    static constexpr const SpriteListRow& row = spriteListRows[Location];

    /// The map objects of this location's scene last started; they die with that scene.
    inline static Table Sprites;
    /// Its visitors: an empty list until the visitors come.
    inline static Table Characters;

    /// Shows this location's placed items again.
    static void Reload() { reload(row, Sprites); }

protected:
    void publish() override {
        Sprites = SpritesAll;
        Characters = CharactersAll;
    }
    void reloadRow() override { Reload(); }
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
