/*
 * Keeps a two-way choice, 0 or 1, in the store and shows it with two images that trade opacity and
 * a scroll bar's knob. `onEnable` restores the display from the saved value, `Sw` flips and saves
 * `target`, and `slide` animates the change over several frames.
 */
#include "placement/switch_inventar_local_or_inventar.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "platform/store.h"
#include "shell/alert_tablo.h"
#include "shell/pool_object.h"

#include <algorithm>

namespace {

void setAlpha(const engine::Ref<engine::ui::Image>& image, float alpha) {
    if (auto* i = image.tryGet()) i->color = {1, 1, 1, alpha};
}

float alphaOf(const engine::Ref<engine::ui::Image>& image) {
    auto* i = image.tryGet();
    return i ? i->color.a : 0;
}

} // namespace

float SwitchInventarLocalOrInventar::stored() { return engine::host().store().getFloat(key, 0); }

void SwitchInventarLocalOrInventar::onEnable() {
    value = stored();
    // Any stored value below 0.5 shows `single`, the rest `multi`.
    setAlpha(single, value < 0.5f ? 1.0f : 0.0f);
    setAlpha(multi, value < 0.5f ? 0.0f : 1.0f);
    if (auto* s = scrollBar.tryGet()) s->setValueWithoutNotify(value);
    target = value;
}

void SwitchInventarLocalOrInventar::Sw() {
    if (auto* board = PoolObject::alertTabloStatic.tryGet())
        board->Show(target == 0 ? "InventarEscapeToScene1" : "InventarEscapeToScene0");
    target = target == 0 ? 1.0f : 0.0f;
    // Saved before the slide begins, so a panel enabled again midway shows the new choice.
    engine::host().store().setFloat(key, target);
    Switch(target, speed);
}

engine::Routine SwitchInventarLocalOrInventar::slide(float to, float pace) {
    const float from = value;
    // The button stays off until the slide has finished, so a tap cannot start another meanwhile.
    if (auto* b = button.tryGet()) b->interactable = false;
    const float a0 = alphaOf(single);
    const float a1 = alphaOf(multi);
    auto setSize = [this](float share) {
        if (auto* s = scrollBar.tryGet()) s->setHandleSize(share);
    };

    // The knob grows out of the track, slides, and sinks back in.
    for (float i = 0; i < 0.4f; i += engine::time().deltaTime * pace * stretchPace) {
        setSize(i);
        co_await engine::nextFrame();
    }
    setSize(0.4f);
    float i = 0;
    do {
        const float t = std::clamp(i, 0.0f, 1.0f);
        // The images swap their starting opacities: from 1 and 0, a quarter of the way gives 0.75
        // and 0.25.
        setAlpha(single, a0 + t * (a1 - a0));
        setAlpha(multi, a1 + t * (a0 - a1));
        value = from + (to - from) * t;
        if (auto* s = scrollBar.tryGet()) s->setValueWithoutNotify(value);
        co_await engine::nextFrame();
        i += engine::time().deltaTime * pace;
    } while (i < 1);
    // Shrinks the handle from 0.4 towards 0.
    for (float d = 0.6f; d < 1; d += engine::time().deltaTime * pace * stretchPace) {
        setSize(1 - d);
        co_await engine::nextFrame();
    }

    // The loops can stop short of their ends, since a step of 0.3 last draws t at 0.9, so the
    // exact final values are set here.
    setSize(0);
    if (auto* s = scrollBar.tryGet()) s->setValueWithoutNotify(to);
    value = to;
    if (auto* b = button.tryGet()) b->interactable = true;
    setAlpha(single, a1);
    setAlpha(multi, a0);
}
