#pragma once
/// A strip of pictures that scrolls sideways by itself and never runs out: the item that has gone
/// past the left edge moves to the far end of the strip. The strip is the first child of the scroll
/// view's object.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"

class SeamlessCircularAutoScroll : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::ui::ScrollView> scrollRect; ///< its own when not set
    float scrollSpeed = 10;
    float scrollDelay = 1;
    float scrollThreshold = 0.01f;
    engine::Ref<engine::Object> left; ///< an item at or left of its world x moves to the end
    engine::Ref<engine::Object> right;

    bool userScrolling = false;
    float spacing = 0;

    /// Moves the strip's second item to its end and shifts the strip to keep the picture in place.
    void Racerovochka();

    void onEnable() override;

private:
    engine::Routine autoScroll();
};
