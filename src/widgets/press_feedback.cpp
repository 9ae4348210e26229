/*
 * Ties a button's press to its squash and to a sound played through one source, found on or added
 * to the nearest canvas.
 */
#include "widgets/press_feedback.h"

#include "engine/audio/audio.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "widgets/theme.h"

namespace widgets {

void playPressSound(engine::Object& o) {
    // The search starts at the object itself, so a canvas can be passed directly.
    engine::Object* canvas = &o;
    while (canvas && !canvas->find<engine::ui::Canvas>()) canvas = canvas->parent();
    if (!canvas) return;
    auto* source = canvas->find<PressSound>();
    if (!source) {
        source = &canvas->add<PressSound>();
        source->setSound(theme().pressSound);
    }
    // The sound is set when the source is created, but the volume is read from the theme at each
    // press.
    if (source->sound()) source->playOneShot(source->sound(), theme().pressVolume);
}

void SoundOnPress::onPress(const engine::Touch&) { playPressSound(object()); }

void givePressFeedback(engine::ui::Button& button) {
    button.pressedScale = theme().pressedScale;
    button.squashTime = theme().squashTime;
    engine::Ref<engine::ui::Button> ref(button);
    button.pressSound = [ref] {
        if (auto* b = ref.tryGet()) playPressSound(b->object());
    };
}

} // namespace widgets
