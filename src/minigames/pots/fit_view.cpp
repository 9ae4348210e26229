/*
 * Recomputes the root's scale from the main camera at the start and on every late update.
 */
#include "minigames/pots/fit_view.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

#include <algorithm>

float FitView::scaleFor(float halfWidth, float width) {
    if (!(halfWidth > 0) || !(width > 0)) return 1;
    // Never enlarges: for a width of 20, a half width of 8 gives 0.8, while 12 would give 1.2 and
    // is held at 1.
    return std::min(1.0f, halfWidth * 2 / width);
}

void FitView::fit() {
    auto* camera = engine::render::Camera::main();
    if (!camera) return;
    float s = scaleFor(camera->halfWidth(), width);
    object().localScale = {s, s, 1};
}
