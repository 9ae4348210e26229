/*
 * Passes the amount to the material through apply, which does nothing without a material.
 */
#include "shell/blur_effect_controller.h"

void BlurEffectController::SetBlurAmount(float amount) {
    blurAmount = amount;
    apply();
}

void BlurEffectController::apply() {
    if (blurMaterial) blurMaterial->setFloat("_BlurSize", blurAmount);
}
