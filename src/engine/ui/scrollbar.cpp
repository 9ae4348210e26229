/*
 * Keeps a value and a handle size within 0..1 and shows them through the handle's anchors. A press
 * stores in `grab_` how far into the handle it was taken, and `follow` uses that to turn the press
 * and later drags into a value.
 */
#include "engine/ui/scrollbar.h"

#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/ui/detail/track.h"
#include "engine/ui/rect.h"

namespace engine::ui {

void Scrollbar::setValueWithoutNotify(float v) {
    value_ = clamp01(v);
    updateVisuals();
}

void Scrollbar::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onChanged(value_);
}

void Scrollbar::setHandleSize(float share) {
    size_ = clamp01(share);
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    // The handle's start travels only over the room the handle leaves free: value 0.5 with size
    // 0.2 covers 0.4 to 0.6.
    float from = value_ * (1 - size_);
    if (auto* h = handle.tryGet()) detail::anchorAlong(*h, direction, from, from + size_, true);
}

void Scrollbar::onEnable() { updateVisuals(); }

const Object& Scrollbar::track() const {
    if (auto* h = handle.tryGet(); h && h->object().parent()) return *h->object().parent();
    return object();
}

void Scrollbar::onPress(const Touch& t) {
    if (!interactive()) return;
    float at = detail::fractionAlong(track(), t.canvas, direction);
    // Taken by the handle it keeps its place under the finger; a press on the track centres it there.
    auto* h = handle.tryGet();
    grab_ = h && detail::touches(*h, t.canvas) ? at - value_ * (1 - size_) : size_ * 0.5f;
    follow(t);
}

void Scrollbar::onDrag(const Touch& t) {
    if (interactive()) follow(t);
}

void Scrollbar::follow(const Touch& t) {
    float at = detail::fractionAlong(track(), t.canvas, direction);
    float room = 1 - size_;
    // Undoes the formula in `updateVisuals`; a handle as long as the track has no room to move and
    // gives 0.
    setValue(room > 0 ? (at - grab_) / room : 0);
}

} // namespace engine::ui
