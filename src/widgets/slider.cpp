#include "widgets/slider.h"

#include "engine/scene/object.h"
#include "widgets/parts.h"
#include "widgets/press_feedback.h"
#include "widgets/theme.h"

namespace widgets {

namespace ui = engine::ui;

namespace {
constexpr float groove = 44;
constexpr float knobSize = 80;
} // namespace

void SliderFill::lateUpdate() {
    auto* s = slider.tryGet();
    auto* f = fill.tryGet();
    if (!s || !f) return;
    // Anchored over [0, n] of the groove, then stretched so its end lands where the knob's middle is.
    float n = s->normalizedValue();
    f->anchorMax.x = n;
    f->sizeDelta.x = inset * (1 - 2 * n);
}

SliderParts slider(engine::Object& parent, const SliderOptions& o) {
    const Theme& t = theme();
    auto& root = parent.addChild("Slider");
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, {o.width, t.sliderHeight});
    // The whole strip takes touches, not only the thin groove.
    auto& hit = root.add<ui::Image>();
    hit.color = engine::colors::clear;

    auto& track = addImage(root, "Track", "ui/slider_track");
    track.takesTouches = false;
    stretch(track.object(), 0, (t.sliderHeight - groove) * 0.5f, 0, (t.sliderHeight - groove) * 0.5f);

    // The knob's middle runs between the groove's rounded ends; the fill reaches from the groove's
    // start to the knob's middle.
    float inset = knobSize * 0.5f;
    auto& area = root.addChild("Area");
    stretch(area, inset, 0, inset, 0);
    auto& fill = addImage(track.object(), "Fill", "ui/slider_fill");
    fill.takesTouches = false;
    auto& fr = ui::Rect::of(fill.object());
    fr.anchorMin = {0, 0};
    fr.anchorMax = {0, 1};
    fr.pivot = {0, 0.5f};
    fr.sizeDelta = {inset, 0};
    fr.anchoredPosition = {0, 0};

    auto& knob = addImage(area, "Knob", "ui/slider_knob");
    knob.preserveAspect = true;
    auto& kr = ui::Rect::of(knob.object());
    kr.anchorMin = kr.anchorMax = {0, 0.5f};
    kr.sizeDelta = {knobSize, knobSize * 84 / 80};
    kr.anchoredPosition = {0, 2};

    auto& s = root.add<ui::Slider>();
    s.minValue = o.minValue;
    s.maxValue = o.maxValue;
    s.handle = kr;
    s.setValueWithoutNotify(o.value);
    auto& follow = root.add<SliderFill>();
    follow.slider = s;
    follow.fill = fr;
    follow.inset = inset;
    follow.lateUpdate();
    if (o.onChanged) s.onChanged.add(o.onChanged);
    // Taking hold of it answers like any press.
    root.add<SoundOnPress>();
    return {root, rect, s, track, fill, knob};
}

} // namespace widgets
