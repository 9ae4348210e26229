#pragma once
/// LoadStore: a marker on the store's loading object; its two sounds are scene data. It does nothing itself.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

class LoadStore : public engine::Component {
public:
    // Set on the scene object; not used
    engine::Ref<engine::audio::AudioSource> audioSFX;
    engine::Ref<engine::audio::AudioSource> audioSFX1;
};
