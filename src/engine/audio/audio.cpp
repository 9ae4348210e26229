/*
 * Plays sounds as numbered voices and keeps its own count of how far each has got. beforeUpdate()
 * advances those counts and removes voices that have ended, so timing and endings work the same
 * with no output device. The device, when there is one, is told of each change and is refilled in
 * endOfFrame(). A voice can be paused by itself or along with the whole system; the two states are
 * kept apart so that lifting one does not undo the other.
 */
#include "engine/audio/audio.h"

#include "engine/audio/detail/output.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace engine::audio {

struct Audio::Voice {
    VoiceId id = 0;
    SoundPtr sound;
    VoiceSettings settings;
    // Position within the sound in seconds, not time since the start: pitch scales it and looping
    // wraps it.
    double time = 0;
    // This voice's own pause only; a pause of the whole system is in Audio::paused_.
    bool paused = false;
    detail::Channel channel;
};

namespace {
VoiceSettings clamped(VoiceSettings s) {
    s.volume = std::clamp(s.volume, 0.0f, 1.0f);
    s.pitch = std::clamp(s.pitch, Audio::minPitch, Audio::maxPitch);
    return s;
}
} // namespace

Audio::Audio(std::filesystem::path dataFolder, Mode mode) : soundFolder_(std::move(dataFolder) / "sound") {
    if (mode == Mode::Device) {
        // output_ stays null in silent mode and when opening fails, so each use of it has to
        // check.
        output_ = detail::Output::open();
        if (!output_) spdlog::warn("no sound device: the game plays on in silence");
    }
}

Audio::~Audio() {
    for (auto& v : voices_) release(*v);
    voices_.clear();
}

SoundPtr Audio::sound(const std::string& name) {
    // The slot holds a weak reference: a sound is shared while someone keeps it and is read from
    // disk again afterwards. A missing name leaves an empty slot, so the next request searches and
    // reports again.
    auto& slot = cache_[name];
    if (auto s = slot.lock()) return s;
    // The order is the preference: with both door.ogg and door.wav present, the first is used.
    for (const char* ext : {".ogg", ".wav", ".flac"}) {
        auto path = soundFolder_ / (name + ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        if (auto s = Sound::fromFile(path, name)) {
            slot = s;
            return s;
        }
        break; // present but unreadable: reported as missing below
    }
    reportMissing("sound", name);
    return nullptr;
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (output_) output_->setMasterVolume(masterVolume_);
}

void Audio::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!output_) return;
    // Voices paused by themselves are skipped both ways: they are already silent, and must stay so
    // when the system resumes.
    for (auto& v : voices_)
        if (!v->paused) output_->pause(v->channel, paused);
}

// ---- voices ------------------------------------------------------------------------------------

Audio::Voice* Audio::voice(VoiceId id) const {
    if (id == 0) return nullptr;
    for (auto& v : voices_)
        if (v->id == id) return v.get();
    return nullptr;
}

VoiceId Audio::play(const SoundPtr& sound, const VoiceSettings& settings) {
    if (!sound) return 0;
    auto v = std::make_unique<Voice>();
    v->id = nextId_++;
    v->sound = sound;
    v->settings = clamped(settings);
    if (output_) {
        output_->start(v->channel, sound, v->settings.volume, v->settings.pitch, v->settings.loop);
        // The voice's own flag stays false, so setPaused(false) will set it going.
        if (paused_) output_->pause(v->channel, true);
    }
    voices_.push_back(std::move(v));
    return voices_.back()->id;
}

void Audio::change(VoiceId id, const VoiceSettings& settings) {
    Voice* v = voice(id);
    if (!v) return;
    v->settings = clamped(settings);
    if (output_) output_->set(v->channel, v->settings.volume, v->settings.pitch, v->settings.loop);
}

void Audio::pause(VoiceId id, bool paused) {
    Voice* v = voice(id);
    if (!v || v->paused == paused) return;
    v->paused = paused;
    // During a system pause only the flag changes; setPaused(false) reads it to decide which
    // voices resume.
    if (output_ && !paused_) output_->pause(v->channel, paused);
}

void Audio::stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](auto& v) { return v->id == id; });
    if (it == voices_.end()) return;
    release(**it);
    voices_.erase(it);
}

void Audio::release(Voice& v) {
    if (output_) output_->stop(v.channel);
}

bool Audio::isPlaying(VoiceId id) const {
    Voice* v = voice(id);
    // Stays true during a system pause, which does not touch the voice's own flag.
    return v && !v->paused;
}

bool Audio::isPaused(VoiceId id) const {
    Voice* v = voice(id);
    return v && v->paused;
}

double Audio::time(VoiceId id) const {
    Voice* v = voice(id);
    return v ? v->time : 0.0;
}

// ---- the frame ---------------------------------------------------------------------------------

void Audio::beforeUpdate() {
    if (paused_) return;
    // Sound runs on the wall clock: slowing or stopping game time does not bend it.
    double dt = engine::time().unscaledDeltaTime;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = **it;
        // At pitch 2, a frame of 0.016 seconds moves 0.032 seconds through the sound.
        if (!v.paused) v.time += dt * v.settings.pitch;
        double length = v.sound->length();
        bool ended = v.time >= length;
        // A looping 3-second sound at 3.1 goes on from 0.1. A looping sound of length 0 ends
        // instead, as fmod by zero gives NaN.
        if (ended && v.settings.loop && length > 0) {
            v.time = std::fmod(v.time, length);
            ended = false;
        }
        if (ended) {
            release(v);
            // erase() destroys the voice, so its channel is released first; its id is unknown from
            // here on and time() gives 0 for it.
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

void Audio::endOfFrame() {
    if (!output_) return;
    for (auto& v : voices_) output_->refill(v->channel);
    output_->collect();
}

// Null when there is no engine or it has no Audio; loadSound() then reports the sound as missing
// itself.
Audio* audioSystem() { return hasEngine() ? engineInstance().find<Audio>() : nullptr; }

SoundPtr loadSound(const std::string& name) {
    if (Audio* a = audioSystem()) return a->sound(name);
    reportMissing("sound", name);
    return nullptr;
}

} // namespace engine::audio
