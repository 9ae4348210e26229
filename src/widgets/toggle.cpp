/*
 * Builds a switch row and keeps its picture in step with its state. A click on the row's button
 * runs flip, then setOn, which swaps the sprite before telling listeners.
 */
#include "widgets/toggle.h"

#include "engine/render/assets.h"
#include "engine/scene/object.h"
#include "widgets/parts.h"
#include "widgets/press_feedback.h"
#include "widgets/theme.h"

#include <algorithm>

namespace widgets {

namespace ui = engine::ui;

void Toggle::setOnWithoutNotify(bool on) {
    on_ = on;
    // Without a picture the state is still stored.
    if (auto* k = knob.tryGet())
        k->setSprite(engine::render::assets().sprite(on ? "ui/switch_on" : "ui/switch_off"));
}

void Toggle::setOn(bool on) {
    // Compared before the state is overwritten, so setting the same value again notifies nobody.
    bool changed = on != on_;
    setOnWithoutNotify(on);
    if (changed) onChanged(on_);
}

ToggleParts toggle(engine::Object& parent, const ToggleOptions& o) {
    const Theme& t = theme();
    float h = t.minTouch;
    float sw = t.switchWidth, shh = sw * 88 / 144;
    float textWidth = o.text.empty() ? 0 : std::ceil(measureText(o.text, t.body).x);
    // With the default theme a label 100 wide gives 136 + 16 + 100 = 252; without text the gap
    // goes too, leaving 136.
    float width = o.width > 0 ? o.width : sw + (textWidth > 0 ? t.gap + textWidth : 0);

    auto& root = parent.addChild("Toggle " + o.text);
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, {width, h});
    // The whole row takes touches, the label too.
    auto& hit = root.add<ui::Image>();
    hit.color = engine::colors::clear;
    auto& button = root.add<ui::Button>();
    givePressFeedback(button);

    auto& sw_ = addImage(root, "Switch", o.on ? "ui/switch_on" : "ui/switch_off");
    sw_.takesTouches = false;
    place(sw_.object(), {0, 0.5f}, {0, 0}, {sw, shh});

    auto& label = addLabel(root, "Label", o.text, t.body);
    label.setAlignment(engine::text::HAlign::Left, engine::text::VAlign::Middle);
    stretch(label.object(), sw + t.gap, 6, 0, 0);
    fitWithin(label);

    auto& tg = root.add<Toggle>();
    // Linked before the first state is set, or the sprite would not be updated.
    tg.knob = sw_;
    tg.setOnWithoutNotify(o.on);
    if (o.onChanged) tg.onChanged.add(o.onChanged);
    // The handler checks this Ref at each click, so it does nothing once the toggle is gone.
    engine::Ref<Toggle> ref(tg);
    button.onClick.add([ref] {
        if (auto* x = ref.tryGet()) x->flip();
    });
    return {root, rect, tg, button, sw_, label};
}

} // namespace widgets
