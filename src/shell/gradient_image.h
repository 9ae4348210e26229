#pragma once
/// GradientImage: paints its interface picture with a run of colours from bottom to top, for a sky or
/// a bar that fades. The picture is one pixel wide and stretched over the image's rectangle.

#include "engine/scene/color_gradient.h"
#include "engine/scene/component.h"

#include <optional>

class GradientImage : public engine::Component {
public:
    static constexpr int height = 512; ///< pixels from the start of the run (bottom) to its end (top)

    // Set on the scene object
    std::optional<engine::ColorGradient> gradient;

    void start() override { ApplyGradient(); }
    /// Paints the run into a new picture for the image; without a run or an image, nothing changes.
    void ApplyGradient();
};
