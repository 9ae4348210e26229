#pragma once
/// Samples the camera's size in pixels once a second into class statics, from which the roots of the
/// locations and mini-games fit themselves to the screen's shape. The statics outlive scene loads, so a
/// new location is fitted from its first frame with the last sample.

#include "engine/render/camera.h"
#include "engine/scene/component.h"

/// ChangeForLocationsIn: the screen-size sampler on the camera.
class ChangeForLocationsIn : public engine::Component {
public:
    // 0 until the first sample
    inline static float pixelWidth = 0;
    inline static float pixelHeight = 0;
    inline static float z = 0; ///< pixelHeight / 27

    engine::Ref<engine::render::Camera> camera; ///< the camera sampled

    /// Takes the sample.
    void UpdateScale();

    void awake() override { invokeRepeating(&ChangeForLocationsIn::UpdateScale, 0.01f, 1); }
};
