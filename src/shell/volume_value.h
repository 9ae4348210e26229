#pragma once
/// VolumeValue: applies the stored music and effects volumes to the game's two sound objects, "Audio
/// Source" (the music) and "Audio SFX" (the effects), on every physics step, and fades the music in
/// over two seconds when it starts.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

class VolumeValue : public engine::Component {
public:
    // The stored volumes as last read; also the defaults when nothing is stored yet.
    inline static float VolumeMusic = 0.55f;
    inline static float VolumeSFX = 0.4f;

    engine::Ref<engine::audio::AudioSource> audioSourceMusic;
    std::vector<engine::Ref<engine::audio::AudioSource>> audioSourceSFX;

    /// The two sliders of the settings panel.
    void SetVolumeMusic(float Volume);
    void SetVolumeSFX(float Volume);

    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    engine::Routine fadeIn();
};
