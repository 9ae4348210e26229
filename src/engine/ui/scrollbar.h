#pragma once
/// A scrollbar: a handle that covers `handleSize` of its track and sits at `value` (0 at the start,
/// 1 at the end), placed along the track by its anchors alone. Dragging the handle, or pressing on
/// the track, moves it. Scroll views keep their
/// scrollbars up to date and follow them.

#include "engine/ui/control.h"
#include "engine/ui/direction.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class Rect;

class Scrollbar : public Control {
public:
    Direction direction = Direction::BottomToTop;
    Ref<Rect> handle; ///< its parent is the track
    Signal<float> onChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float handleSize() const { return size_; }
    void setHandleSize(float share);

    void updateVisuals();

    void onEnable() override;
    void onPress(const Touch& t) override;
    void onDrag(const Touch& t) override;

private:
    const Object& track() const;
    void follow(const Touch& t);

    float value_ = 0;
    float size_ = 0.2f;
    float grab_ = 0;
};

} // namespace engine::ui
