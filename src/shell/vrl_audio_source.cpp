/*
 * Finds its source first, because the scaling does nothing without one.
 */
#include "shell/vrl_audio_source.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/store.h"

void VRLAudioSource::start() {
    audioSource = find<engine::audio::AudioSource>();
    ChangeVolumeByPercentage(engine::host().store().getFloat("VolumeMusic", 0));
}
