#pragma once
/// A developer's readout of the accelerometer on a text.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <string>

/// TextAccelerometr: shows the accelerometer's reading.
class TextAccelerometr : public engine::Component {
public:
    /// The four lines shown for `acceleration`.
    static std::string readout(engine::Vec3 acceleration);

    void update() override;
};
