#pragma once
/// The store-and-inventory scene's opener: as the scene arrives it shows the store at the chosen tab,
/// with the HUD hidden, or the inventory with the chosen location tab pressed.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"

#include <vector>

/// OpenScene: opens the store or the inventory.
class OpenScene : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::Object> store;
    engine::Ref<engine::Object> inventar;
    std::vector<engine::Ref<engine::ui::Button>> _buttons; ///< the inventory's location tabs

    void awake() override;

private:
    void openStore(int tab);
    void openInventory(int tab);
};
