#pragma once
/// A slider: a value between `minValue` and `maxValue` set by dragging its handle or pressing on its
/// track. Its fill stretches from the start of its parent to the value; its handle sits at the value
/// along its parent, the track that touches are measured on. Along the slider's axis both are placed
/// by their anchors alone (the fill's length and both offsets are set; the handle keeps its width).

#include "engine/ui/control.h"
#include "engine/ui/direction.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class Rect;

class Slider : public Control {
public:
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Rect> fill;
    Ref<Rect> handle;
    Signal<float> onChanged;

    float value() const { return value_; }
    /// Clamps (and rounds, for whole numbers); tells `onChanged` when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float n);

    /// Places the fill and the handle for the value.
    void updateVisuals();

    void onEnable() override;
    void onPress(const Touch& t) override;
    void onDrag(const Touch& t) override;

private:
    float settled(float v) const;
    const Object& track() const;

    float value_ = 0;
    float grab_ = 0; ///< where along the handle it was taken, as a share of the track
};

} // namespace engine::ui
