#pragma once
/// Plays sounds from an object: one main sound (music, a loop, a voice line) with its own volume,
/// pitch and looping, and any number of one-shots over it. It stops when its object is hidden or
/// destroyed, and can start by itself each time it is shown.

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine::audio {

class AudioSource : public Component {
public:
    AudioSource() = default;
    /// A copy takes the settings and the sound, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    // What it plays
    void setSound(SoundPtr sound);
    /// By name through the audio system; a missing sound is reported and leaves none.
    void setSound(const std::string& name);
    const SoundPtr& sound() const { return sound_; }

    // How it plays; changes reach what is already playing
    float volume() const { return volume_; }
    void setVolume(float volume); ///< clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float pitch); ///< clamped to the audio system's range
    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    /// Silences the source without stopping it: time goes on.
    void setMute(bool mute);
    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool on) { playOnEnable_ = on; }

    // Playing
    /// Starts the main sound from the beginning, or resumes the source when it is paused.
    void play();
    /// Stops the main sound and every one-shot.
    void stop();
    /// Holds the main sound and every one-shot where they are, until `play`.
    void pause();
    /// Plays `sound` once over whatever plays, at `volumeScale` of the source's volume; on a paused
    /// source it waits for `play` with the rest.
    void playOneShot(const SoundPtr& sound, float volumeScale = 1);
    /// True while the main sound or a one-shot plays (not while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Seconds into the main sound; 0 when it is not playing.
    float time() const;

    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    VoiceSettings settingsFor(float volumeScale, bool loop) const;
    void pushSettings();
    void forgetEnded();

    SoundPtr sound_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;

    VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
};

} // namespace engine::audio
