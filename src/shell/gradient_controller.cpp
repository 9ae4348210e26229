/*
 * Writes both colours once at start; an unset image or material is skipped.
 */
#include "shell/gradient_controller.h"

void GradientController::start() {
    if (!image || !image->material) return;
    image->material->setColor("_Color1", color1);
    image->material->setColor("_Color2", color2);
}
