#pragma once
/// The card of one owned decoration in the inventory: its picture, its name and what a tap does with
/// it ("Put" on its map or "Remove" from it). A tap opens the preview of the item's slot, showing the
/// placed item it would replace; a placed item is taken off at once. Placing goes through the item's
/// location: the card records the item waiting to be placed and loads that scene, whose sprite list
/// finishes the placement.
///
/// Layout: child 0 the background (with the button), child 1 the picture, child 2 the caption's tag,
/// child 3 the name, the last child the placed mark. The background is pure white until the item is
/// placed, when it takes its location's colour.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

#include <string>
#include <vector>

class InventoryPreviewPanel;

class InventoryCard : public engine::Component {
public:
    /// How long the transition plays before the location loads.
    static constexpr float loadDelay = 0.25f;

    engine::Ref<engine::ui::Label> Name;    ///< the item's name
    engine::Ref<engine::ui::Label> Text;    ///< the caption: what a tap does
    engine::Ref<engine::Object> but;        ///< the card's button
    engine::Ref<engine::Object> faviImagel; ///< shows the item's picture
    engine::Ref<engine::Object> mainImage;  ///< the background, tinted while the item is placed
    engine::Ref<engine::Object> _buttonPos; ///< the caption's tag
    int Id = 0;                             ///< the ItemNumber shown
    std::string sceneName;                  ///< the scene the delayed load opens

    /// The card tapped last; the preview's confirm button places its item.
    inline static engine::Ref<InventoryCard> product;

    // The preview's working values, by the last preview
    inline static std::vector<std::string> simb; ///< the placed list, cut at "I"
    inline static int diva = 0, moda = 0,
                      modb = 0; ///< the item's number in its thousand, its location, its slot
    inline static int divaS = 0, modaS = 0, modbS = 0; ///< the same of the placed entry compared
    inline static engine::Ref<InventoryPreviewPanel> panelPreView0;

    // Placing
    /// Puts the item on its map, or takes it off when it is placed and may be taken off, then loads its
    /// location after `loadDelay`.
    void setPos();
    /// Loads `sceneName` in place of the open scenes.
    void Load();

    // The tap
    /// Opens the preview of the item's slot, or, with the inventory's switch at 1, toggles the item at
    /// once. A placed item is taken off without a preview.
    void ShowPredPanel();

    // Slots
    /// The width of the runs of ItemNumbers in which `number` shares a slot, as the preview sees it
    /// when comparing with the chosen item `chosen`; 0: the preview does not search.
    static int slotWidth(int number, int chosen);
    /// The scene of an item's location; empty outside 0 to 4999.
    static std::string sceneOf(int id);

private:
    void showPlainView();
};
