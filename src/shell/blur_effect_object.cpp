/*
 * Feeds the controller the absolute world x each frame, so x = -30 gives 3.
 */
#include "shell/blur_effect_object.h"

#include "engine/scene/object.h"

#include <cmath>

void BlurEffectObject::update() {
    if (!blurEffectController) return;
    blurEffectController->SetBlurAmount(std::fabs(object().position().x) * blurPerUnit);
}
