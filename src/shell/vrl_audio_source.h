#pragma once
/// VRLAudioSource: scales one sound source once, when it starts, by the stored music volume (which
/// counts as 0 while the player has never set it).

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class VRLAudioSource : public engine::Component {
public:
    engine::Ref<engine::audio::AudioSource> audioSource;
    float _volumeCorection = 1;

    void ChangeVolumeByPercentage(float percentage) {
        if (audioSource) audioSource->setVolume(audioSource->volume() * (_volumeCorection * percentage));
    }

    void start() override;
};
