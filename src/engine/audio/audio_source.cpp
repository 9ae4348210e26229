/*
 * Turns one object's settings into voices of the running audio system, held only by id: `main_`
 * and the list of one-shots. The setters of volume, pitch, loop and mute store a value and push it
 * to the voices already started, while `play`, `pause` and `playOneShot` first drop the ids of
 * voices that have ended. The audio system is looked up anew at each call, and without one nothing
 * plays.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine::audio {

// The voice ids and the pause flag are left at their defaults, so destroying the copy cannot stop
// a voice of the original.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), sound_(other.sound_), volume_(other.volume_), pitch_(other.pitch_),
      loop_(other.loop_), mute_(other.mute_), playOnEnable_(other.playOnEnable_) {}

AudioSource::~AudioSource() { stop(); }

// ---- settings ----------------------------------------------------------------------------------

void AudioSource::setSound(SoundPtr sound) { sound_ = std::move(sound); }

void AudioSource::setSound(const std::string& name) { sound_ = loadSound(name); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    pushSettings();
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, Audio::minPitch, Audio::maxPitch);
    pushSettings();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    pushSettings();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    pushSettings();
}

// Volume 0.5 with a scale of 0.5 gives 0.25; muting gives 0 but leaves the voice running, so
// unmuting picks the sound up further on.
VoiceSettings AudioSource::settingsFor(float volumeScale, bool loop) const {
    return {mute_ ? 0.0f : volume_ * volumeScale, pitch_, loop};
}

void AudioSource::pushSettings() {
    Audio* a = audioSystem();
    if (!a) return;
    a->change(main_, settingsFor(1, loop_));
    for (auto& s : oneShots_) a->change(s.voice, settingsFor(s.volumeScale, false));
}

void AudioSource::forgetEnded() {
    Audio* a = audioSystem();
    // A paused voice counts as alive, or pausing would lose the id needed to resume it.
    if (a && main_ && !a->isPlaying(main_) && !a->isPaused(main_)) main_ = 0;
    std::erase_if(oneShots_,
                  [&](const OneShot& s) { return !a || (!a->isPlaying(s.voice) && !a->isPaused(s.voice)); });
}

// ---- playing -----------------------------------------------------------------------------------

void AudioSource::play() {
    Audio* a = audioSystem();
    if (!a) return;
    forgetEnded();
    if (paused_) {
        paused_ = false;
        a->pause(main_, false);
        for (auto& s : oneShots_) a->pause(s.voice, false);
        return;
    }
    // The old voice goes first: once `main_` is overwritten nothing here could stop it.
    a->stop(main_);
    main_ = a->play(sound_, settingsFor(1, loop_));
}

void AudioSource::stop() {
    paused_ = false;
    Audio* a = audioSystem();
    if (a) {
        a->stop(main_);
        for (auto& s : oneShots_) a->stop(s.voice);
    }
    main_ = 0;
    oneShots_.clear();
}

void AudioSource::pause() {
    Audio* a = audioSystem();
    if (!a) return;
    forgetEnded();
    // With nothing to hold, the flag stays off; otherwise the next `play` would take the resume
    // branch and start no sound.
    if (!main_ && oneShots_.empty()) return;
    paused_ = true;
    a->pause(main_, true);
    for (auto& s : oneShots_) a->pause(s.voice, true);
}

void AudioSource::playOneShot(const SoundPtr& sound, float volumeScale) {
    Audio* a = audioSystem();
    if (!a || !sound) return;
    forgetEnded();
    volumeScale = std::max(volumeScale, 0.0f);
    VoiceId id = a->play(sound, settingsFor(volumeScale, false));
    if (paused_) a->pause(id, true);
    oneShots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
    Audio* a = audioSystem();
    if (!a || paused_) return false;
    if (a->isPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& s) { return a->isPlaying(s.voice); });
}

float AudioSource::time() const {
    Audio* a = audioSystem();
    return a ? static_cast<float>(a->time(main_)) : 0.0f;
}

void AudioSource::onEnable() {
    if (playOnEnable_) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace engine::audio
