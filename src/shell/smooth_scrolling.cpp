#include "shell/smooth_scrolling.h"

#include "engine/input/touch.h"
#include "engine/scene/world.h"

void SmoothScrolling::onDrag(const engine::Touch& t) {
    targetPosition = content->anchoredPosition + engine::Vec2{0, t.canvasDelta.y};
}

void SmoothScrolling::update() {
    float share = engine::clamp01(engine::time().deltaTime * scrollSpeed);
    content->anchoredPosition += (targetPosition - content->anchoredPosition) * share;
}
