/*
 * Keeps a value between two limits and turns it into a 0..1 share of the track, which places the
 * fill and the handle. Touches go the other way: a place on the track becomes a share, then a
 * value through `setNormalizedValue` and `setValue`, which tells listeners only of a change.
 */
#include "engine/ui/slider.h"

#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/ui/detail/track.h"
#include "engine/ui/rect.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::settled(float v) const {
    // The limits may be given in reverse, but `std::clamp` needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = settled(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onChanged(value_);
}

float Slider::normalizedValue() const {
    // Works for reversed limits too: from 10 to 0, a value of 7.5 gives 0.25. Equal limits would
    // divide by zero.
    return maxValue == minValue ? 0 : clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float n) { setValue(minValue + (maxValue - minValue) * clamp01(n)); }

void Slider::updateVisuals() {
    float n = normalizedValue();
    if (auto* f = fill.tryGet()) detail::anchorAlong(*f, direction, 0, n, true);
    if (auto* h = handle.tryGet()) detail::anchorAlong(*h, direction, n, n, false);
}

void Slider::onEnable() { updateVisuals(); }

const Object& Slider::track() const {
    if (auto* h = handle.tryGet(); h && h->object().parent()) return *h->object().parent();
    if (auto* f = fill.tryGet(); f && f->object().parent()) return *f->object().parent();
    return object();
}

void Slider::onPress(const Touch& t) {
    if (!interactive()) return;
    float at = detail::fractionAlong(track(), t.canvas, direction);
    // Taken by the handle: it keeps its place under the finger. Pressed on the track: it jumps there.
    if (auto* h = handle.tryGet(); h && detail::touches(*h, t.canvas)) {
        // Taken at 0.53 with the value at 0.5, it keeps 0.03, so a drag to 0.73 gives 0.7.
        grab_ = at - normalizedValue();
    } else {
        grab_ = 0;
        setNormalizedValue(at);
    }
}

void Slider::onDrag(const Touch& t) {
    if (!interactive()) return;
    setNormalizedValue(detail::fractionAlong(track(), t.canvas, direction) - grab_);
}

} // namespace engine::ui
