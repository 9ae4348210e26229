#pragma once
/// How every press of the kit answers at once: the button squashes while held and the canvas it is
/// on plays the tap sound, from one source kept on that canvas.

#include "engine/audio/audio_source.h"

namespace engine::ui {
class Button;
}

namespace widgets {

/// The source a canvas plays its press sounds from (added to the canvas at the first press).
class PressSound : public engine::audio::AudioSource {};

/// Plays the press sound whenever its object is pressed (for controls that are not buttons).
class SoundOnPress : public engine::Component {
public:
    void onPress(const engine::Touch&) override;
};

/// Gives `button` the kit's squash and sound.
void givePressFeedback(engine::ui::Button& button);

/// Plays the press sound from the canvas above `o` (nothing when `o` is on none).
void playPressSound(engine::Object& o);

} // namespace widgets
