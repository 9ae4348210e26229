#pragma once
/// A picture that follows the device's tilt, up to 45 units from its place.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

/// Acceliromter: moves its object with the tilt.
class Acceliromter : public engine::Component {
public:
    static constexpr float reach = 45; ///< units for a full tilt

    engine::Ref<engine::Object> _transform; ///< its own

    /// The device's acceleration in standard gravities, as far as the engine knows it: sideways on x,
    /// nothing on the other axes.
    static engine::Vec3 acceleration();

    void awake() override { _transform = object(); }
    void update() override;
};
