#pragma once
/// BlurEffectController: keeps a blurring material's strength ("_BlurSize") at its amount, every frame.

#include "engine/render/material.h"
#include "engine/scene/component.h"

class BlurEffectController : public engine::Component {
public:
    // Set on the scene object
    engine::render::MaterialPtr blurMaterial;
    float blurAmount = 1;

    /// A new amount, given to the material at once.
    void SetBlurAmount(float amount);

    void start() override { apply(); }
    void update() override { apply(); }

private:
    void apply();
};
