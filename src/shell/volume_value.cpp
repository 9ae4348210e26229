/*
 * Moves the volumes from the store to the sound sources. The sliders write to the store, awake
 * copies it into the statics, and start picks the sources by object name before it runs the fade,
 * which needs them. After that fixedUpdate reads the store on each step, so a slider's change is
 * heard without any further call.
 */
#include "shell/volume_value.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/store.h"
#include "shell/math_anim_function.h"

namespace {
platform::Store& prefs() { return engine::host().store(); }
} // namespace

void VolumeValue::SetVolumeMusic(float Volume) { prefs().setFloat("VolumeMusic", Volume); }
void VolumeValue::SetVolumeSFX(float Volume) { prefs().setFloat("VolumeSFX", Volume); }

// A volume never stored keeps its static's present value, 0.55 or 0.4 at first.
void VolumeValue::awake() {
    VolumeMusic = prefs().getFloat("VolumeMusic", VolumeMusic);
    VolumeSFX = prefs().getFloat("VolumeSFX", VolumeSFX);
}

void VolumeValue::start() {
    if (object().name == "Audio SFX") {
        audioSourceSFX.clear();
        for (auto& c : object().components())
            if (auto* s = dynamic_cast<engine::audio::AudioSource*>(c.get())) audioSourceSFX.emplace_back(s);
    }
    if (object().name == "Audio Source") audioSourceMusic = find<engine::audio::AudioSource>();
    run(fadeIn());
}

void VolumeValue::fixedUpdate() {
    float sfx = prefs().getFloat("VolumeSFX", VolumeSFX);
    for (auto& s : audioSourceSFX)
        if (s) s->setVolume(sfx);
    if (audioSourceMusic) audioSourceMusic->setVolume(prefs().getFloat("VolumeMusic", VolumeMusic));
}

engine::Routine VolumeValue::fadeIn() {
    // Half the frame time is added, so frames of 0.02 s add 0.01 each and the fade takes about 100
    // of them.
    for (float i = 0; i < 1; i += 0.5f * engine::time().deltaTime) {
        float share = MathAnimFunction::easedShare(i);
        if (audioSourceMusic) {
            audioSourceMusic->setVolume(VolumeMusic * share);
        } else if (!audioSourceSFX.empty() && audioSourceSFX.front()) {
            audioSourceSFX.front()->setVolume(VolumeSFX * share);
        }
        co_await engine::nextFrame();
    }
}
