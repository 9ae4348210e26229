#pragma once
/// SetAudioFromObjPool: lets a scene's own sound sources play the shared sounds at the shared volumes.

#include "shell/pool_object.h"

class SetAudioFromObjPool : public engine::Component {
public:
    engine::Ref<engine::audio::AudioSource> audioSourceSFX;
    engine::Ref<engine::audio::AudioSource> audioSourceSFX1;

    void start() override;
};
