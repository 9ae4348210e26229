#pragma once
/// InventarAdder: the placed list "indToAdder" and the operations that change it. `AddOnMap` puts a
/// bought or chosen item on its location's map when the scene starts: the item replaces the placed
/// member of its slot group, the view's offset is chosen, the location's decoration counter rises and
/// the item blinks. The other operations change the list without a map: the inventory's toggle, its
/// clean-up, and the store card's take-off.
///
/// Every operation reads the list as it is saved and passes over entries that are not numbers.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "placement/sprite_list.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

class UniversalProduct;
namespace engine::ui {
class Label;
}

class InventarAdder : public engine::Component {
public:
    using Table = placement::SpriteList::Table;

    /// The view's offset after a placement in a group of the upper half; the lower half's is zero.
    static constexpr engine::Vec3 upOffset{0, -9.99f, 0};

    engine::Vec3 ScenePosition{0, 0, 0}; ///< the offset the run starts with; copied when created

    // The inventory's cards, one list per location, in the order of their rows
    std::vector<engine::Ref<UniversalProduct>> uproductHome, uproductCafe, uproductGard, uproductStore,
        uproductTent;
    /// Adds a row of cards to the list of a location (0 to 4); the scene that builds the inventory
    /// sets it, so that a list never runs out of cards.
    std::function<void(int location)> addRow;
    /// The inventory pictures by ItemNumber − 1 (sprite names); empty where an item has none.
    std::vector<std::string> Images;
    /// The row that `AddStrings` copies; the scene builds its rows through `addRow` instead.
    engine::Ref<engine::Object> rowTemplate;

    /// `Images` of the inventory made last, for the previews.
    inline static std::vector<std::string> ImagesStatic;
    /// The catalogue, once an inventory has started; empty before.
    inline static std::map<int, std::vector<int>> dictinoary;

    /// The class's own copy of the placed list: the read default of the key, grown only by a
    /// placement into a list that holds no "I" at all.
    inline static std::string indToAdder;
    /// The offset the last placement chose, handed to the blink and the view's nudge.
    inline static engine::Vec3 ScenePositionS{0, 0, 0};

    /// The colour of a placed item's card, by its location.
    static engine::Color locationTint(int location);
    /// True for a placed item whose card shows no caption, because the toggle never takes it off.
    static bool withoutCaption(int id);
    /// The name of item `n` in the current language, with `label` given the language's font; the item
    /// table's name when the language file lacks it. Throws when neither has one.
    static std::string itemName(int n, engine::ui::Label& label);

    void awake() override;
    void onEnable() override;
    void start() override;

    // The inventory
    /// Shows every owned item on a card of its location's list, newest first.
    void AdderInInventar();
    /// The card list of a location (0 to 4).
    std::vector<engine::Ref<UniversalProduct>>& cards(int location);

    // Placing on a map
    /// Places `id` on the map whose objects are `sprites` (entry ItemNumber − 1).
    static void AddOnMap(int id, const Table& sprites);
    static void SetPosCameraUp() { ScenePositionS = upOffset; }
    static void SetPosCameraDown() { ScenePositionS = {0, 0, 0}; }

    // Changing the list without a map
    /// True when both numbers lie in one slot group.
    static bool GetInfo(int replacement, int part);
    /// The inventory's toggle: `replacement` replaces its group's placed member, is taken off when it
    /// is placed itself (unless it may only be swapped), or is added. The list is kept sorted.
    static void Push(int replacement);
    /// `input` without the later members of groups already represented, in its order.
    static std::string RemoveDuplicatesWithCustomRanges(const std::string& input);
    /// Takes `id` off the map whose objects are `sprites` and out of the placed list.
    static void DisFromTheMap(int id, const Table& sprites);
    /// Puts `replacement` in place of every placed roof (160-179, 560-579) when a 160-179 one is
    /// placed, or adds it; the list is kept sorted. Nothing in the game calls it.
    static void ReplaceNumbersInRange(int replacement);
    /// Takes every entry written as `numberToRemove` out of the placed list. Nothing in the game calls it.
    static void RemoveNumberFromString(int numberToRemove);

    // Builders the game does not call: its scene makes the rows through `addRow`
    /// An editor-bound handler that does nothing.
    void SetObject() {}
    /// The cards of every row of `stringsWithProduct`, in row order; the rows are hidden.
    static std::vector<engine::Ref<UniversalProduct>>
    AddItems(const std::vector<engine::Ref<engine::Object>>& stringsWithProduct);
    /// Empties the first child of `obj` and makes `count` rows there from `rowTemplate`, banded by
    /// the first two children of the first child of `obj`'s parent; the rows are returned hidden.
    std::vector<engine::Ref<engine::Object>> AddStrings(int count, engine::Object& obj);
    /// Destroys every child of `parent` and detaches them.
    static void DestroyAllChildren(engine::Object& parent);

private:
    /// Shows owned item `n` on `card`; `startsRow` for the first card of its row.
    void fill(UniversalProduct& card, int n, bool startsRow, bool isPlaced);
};

/// InventarManager: publishes the inventory's object. Nothing reads it.
class InventarManager : public engine::Component {
public:
    inline static engine::Ref<engine::Object> inventar;
    void awake() override { inventar = object(); }
};

/// CreateStaticExcemplarScroll: publishes the home list's scroll view. Nothing reads it.
class CreateStaticExcemplarScroll : public engine::Component {
public:
    engine::Ref<engine::Object> scrolHome;
    inline static engine::Ref<engine::Object> scrolHomeStatic;
    void awake() override { scrolHomeStatic = scrolHome; }
};

class ProductGames;
/// Inventar: fields an editor fills and no code reads.
class Inventar : public engine::Component {
public:
    std::string str;
    ProductGames* product = nullptr;
    std::string path;
};
