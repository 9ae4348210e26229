#pragma once
/// Decoration 2402 bobbing over its shadow: the item rises a little while its shadow shrinks, then
/// both return, along the eased curve, for as long as it is shown.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// Animation2402Item: the bob of decoration 2402.
class Animation2402Item : public engine::Component {
public:
    static constexpr float rise = 0.075f;      ///< world units
    static constexpr float shadowScale = 0.9f; ///< of the shadow at the top

    engine::Vec3 startPos0{0, 0, 0};     ///< the item's resting local position
    engine::Vec3 startPos1{1, 1, 1};     ///< the shadow's resting local scale
    engine::Ref<engine::Object> OBJECT0; ///< the item
    engine::Ref<engine::Object> OBJECT1; ///< its shadow, if any
    float speed = 1;                     ///< one rise and fall take 2 / speed seconds

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine bob();
    void place(float share);

    engine::RoutineId bob_;
};
