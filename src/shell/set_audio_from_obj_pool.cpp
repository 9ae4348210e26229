#include "shell/set_audio_from_obj_pool.h"

namespace {
void copySound(engine::Ref<engine::audio::AudioSource>& to,
               const engine::Ref<engine::audio::AudioSource>& from) {
    if (!to || !from) return;
    to->setSound(from->sound());
    to->setVolume(from->volume());
}
} // namespace

void SetAudioFromObjPool::start() {
    copySound(audioSourceSFX, PoolObject::audioSourceSFXstatic);
    copySound(audioSourceSFX1, PoolObject::audioSourceSFXstatic1);
}
