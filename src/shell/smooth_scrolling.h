#pragma once
/// A dragged content that glides after the finger instead of sticking to it.

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

class SmoothScrolling : public engine::Component {
public:
    float scrollSpeed = 5; ///< the share of the way covered per second, roughly

    engine::Ref<engine::ui::Rect> content;
    engine::Vec2 startPosition{0, 0};
    engine::Vec2 targetPosition{0, 0};

    void awake() override { content = engine::ui::Rect::of(object()); }
    void onDrag(const engine::Touch& t) override;
    void onRelease(const engine::Touch&) override { startPosition = content->anchoredPosition; }
    void update() override;
};
