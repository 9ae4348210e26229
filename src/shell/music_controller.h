#pragma once
/// MusicController: starts and pauses the music from anywhere (the frog 2048 game's result does).

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class MusicController : public engine::Component {
public:
    engine::Ref<engine::audio::AudioSource> audioSource;
    inline static engine::Ref<engine::audio::AudioSource> audioSourceSource;

    static void Play() {
        if (audioSourceSource) audioSourceSource->play();
    }
    static void Pause() {
        if (audioSourceSource) audioSourceSource->pause();
    }

    void awake() override { audioSourceSource = audioSource; }
};
