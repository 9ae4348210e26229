#include "shell/seamless_circular_auto_scroll.h"

#include "engine/scene/world.h"
#include "engine/ui/rect.h"

void SeamlessCircularAutoScroll::onEnable() {
    if (!scrollRect) scrollRect = find<engine::ui::ScrollView>();
    run(autoScroll());
}

engine::Routine SeamlessCircularAutoScroll::autoScroll() {
    while (!userScrolling) {
        engine::Vec2 at = scrollRect->normalizedPosition();
        scrollRect->setNormalizedPosition({at.x - engine::time().deltaTime * scrollSpeed, at.y});
        if (scrollRect->normalizedPosition().x >= 1) {
            scrollRect->setNormalizedPosition({0, at.y});
            // A pause of one frame in which the strip is taken as held.
            userScrolling = true;
            co_await engine::nextFrame();
            userScrolling = false;
        }
        engine::Object& strip = object().child(0);
        if (left && strip.childCount() > 1 && strip.child(1).position().x <= left->position().x)
            Racerovochka();
        co_await engine::nextFrame();
    }
}

void SeamlessCircularAutoScroll::Racerovochka() {
    engine::Object& strip = object().child(0);
    engine::Object& item = strip.child(1);
    spacing = engine::ui::Rect::of(item).size().x - 35;
    if (strip.childCount() > 1) item.setAsLastSibling();
    engine::Vec3 at = strip.position();
    strip.setPosition({at.x + spacing, at.y, 0});
}
