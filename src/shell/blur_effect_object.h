#pragma once
/// BlurEffectObject: blurs more the further its object stands from the middle of the world sideways,
/// a tenth of the blur's strength per world unit.

#include "shell/blur_effect_controller.h"

#include "engine/scene/ref.h"

class BlurEffectObject : public engine::Component {
public:
    static constexpr float blurPerUnit = 0.1f;

    // Set on the scene object
    engine::Ref<BlurEffectController> blurEffectController;

    void update() override;
};
