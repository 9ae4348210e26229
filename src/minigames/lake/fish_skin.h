#pragma once
/// The lake game's fish in one of two looks: the plain one, and a second that a daily task gives.
/// Once the second is owned a switch in the lake shows which is worn and swaps them.

#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

/// FishSkin: the fish's look.
class FishSkin : public engine::Component {
public:
    std::vector<engine::Ref<engine::render::SpriteRenderer>> Fishs; ///< the fish's pictures
    std::vector<std::string> fishSkinPool0, fishSkinPool1;          ///< one picture per fish, per look
    std::vector<engine::Ref<engine::PolygonCollider>> polygonCollider0, polygonCollider1;
    engine::Ref<engine::Object> bSwitch; ///< the switch

    /// Whether the second look is owned ("FishSkin" lists it).
    static bool secondOwned();

    /// The switch's handler.
    void SwitchFishSkin();

    void awake() override;

private:
    void wear(int look);
};
