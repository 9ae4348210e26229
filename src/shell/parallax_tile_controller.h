#pragma once
/// A tiled background that follows a scroll view's content at a fraction of its speed, for depth.

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

class ParallaxTileController : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::ui::ScrollView> scrollRect;
    engine::Ref<engine::ui::Image> tileImage;
    float parallaxFactor = 0.5f;

    engine::Ref<engine::ui::Rect> contentRect;
    engine::Vec2 initialPosition{0, 0};

    void start() override;
    void update() override;
};
