#pragma once
/// The home lake's decoration menu: a shell by the water that fans its buttons out when tapped and
/// gathers them in again. It shows only once the stone, the first decoration, is owned.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <map>
#include <vector>

/// ItemPoolLakeGame: the decoration menu.
class ItemPoolLakeGame : public engine::Component {
public:
    static constexpr float speed = 2.5f;

    std::map<engine::Object*, engine::Vec2> poolPos;  ///< each button's place in the open menu
    std::vector<engine::Ref<engine::Object>> objects; ///< the buttons
    std::vector<engine::Vec2> pos;                    ///< their places, in the same order
    bool open = false;

    /// Opens or closes the menu.
    void SetPos();

    void awake() override;
    void onEnable() override;
    void onTap(const engine::Touch&) override { SetPos(); }

private:
    engine::Routine fan(bool opening);
    engine::RoutineId fan_;
};
