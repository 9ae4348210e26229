/*
 * Refits the root to the main camera every frame, so a resized window or a moved camera is
 * followed.
 */
#include "minigames/play_view_fit.h"

#include "engine/render/camera.h"

#include <algorithm>

float PlayViewFit::scaleFor(engine::Vec2 view, float halfWidth, float halfHeight) {
    if (view.x <= 0 || view.y <= 0 || halfWidth <= 0 || halfHeight <= 0) return 1;
    // The tighter side decides: a 20 by 10 view in half sizes 8 and 5 gives min(0.8, 1) = 0.8.
    return std::min(2 * halfWidth / view.x, 2 * halfHeight / view.y);
}

void PlayViewFit::lateUpdate() {
    auto* camera = engine::render::Camera::main();
    if (!camera) return;
    float s = scaleFor(view, camera->halfWidth(), camera->halfHeight);
    engine::Vec3 centre = camera->object().position();
    object().localPosition = {centre.x, centre.y, object().localPosition.z};
    object().localScale = {s, s, 1};
}
