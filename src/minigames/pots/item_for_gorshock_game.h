#pragma once
/// The pots game's prizes: each finished round of levels gives the next decoration of a fixed list,
/// which goes into the owned list; then the inventory opens on its location so that it can be placed.

#include "engine/scene/component.h"

#include <string>

/// itemForGorshockGame: grants the pots game's prizes.
class itemForGorshockGame : public engine::Component {
public:
    static constexpr float settleDelay = 0.25f; ///< between the out-animation and the load

    /// The prize list, "I" before each ItemNumber and one "I" at the end.
    static const std::string& addNewIndToAdderGorshock();

    bool check = true; ///< false once the prize's location turned out to be closed

    /// A visit lets the waiting time be skipped once more.
    void start() override;
    /// The prize button: grants the current prize and opens the inventory on its location.
    void AddItemInInventar();
    /// Chooses the inventory page of `itemNumber` and leaves for it (or for the garden when that
    /// location is not open yet).
    void ChangeIndexOfOpenInventarOrStore(int itemNumber);

private:
    void backToGarden();
    void openInventory();
};
