#pragma once
/// The sound system: the device (or silence when there is none), the master volume, the cache of
/// sounds and every voice playing.
///
/// A voice is one sound playing once or looping. Its clock follows the frame clock, with or without a
/// device, so that whether a sound is still playing and how far it is do not depend on the machine.
/// Without a device the system logs one line and every call still works, in silence.

#include "engine/audio/sound.h"
#include "engine/engine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::audio {

namespace detail {
class Output;
struct Channel;
} // namespace detail

using VoiceId = std::uint64_t;

/// How a voice plays; volume 0..1, pitch as a rate (1 is as recorded, 2 an octave up and twice as fast).
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

class Audio : public System {
public:
    static constexpr float minPitch = 0.05f;
    static constexpr float maxPitch = 4.0f;

    enum class Mode { Device, Silent };

    /// Sounds are looked up in `<dataFolder>/sound`. `Silent` never opens a device.
    explicit Audio(std::filesystem::path dataFolder = "data", Mode mode = Mode::Device);
    ~Audio() override;

    bool hasDevice() const { return output_ != nullptr; }

    // Sounds
    /// The sound NAME from `sound/NAME.ogg`, `.wav` or `.flac`, shared while held. A missing sound is
    /// reported and gives null.
    SoundPtr sound(const std::string& name);
    const std::filesystem::path& soundFolder() const { return soundFolder_; }

    // The whole mix
    void setMasterVolume(float volume);
    float masterVolume() const { return masterVolume_; }
    /// Pauses every voice while the game is in the background; voices keep their state.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // Voices
    /// Starts a voice from the beginning; 0 when there is nothing to play.
    VoiceId play(const SoundPtr& sound, const VoiceSettings& settings);
    void change(VoiceId id, const VoiceSettings& settings);
    void pause(VoiceId id, bool paused);
    void stop(VoiceId id);
    /// True from `play` until the voice is stopped or a voice that does not loop reaches its end.
    bool isPlaying(VoiceId id) const;
    bool isPaused(VoiceId id) const;
    /// Seconds into the sound.
    double time(VoiceId id) const;
    std::size_t voiceCount() const { return voices_.size(); }

    // The frame
    void beforeUpdate() override; ///< advances the voices' clocks; ends the finished ones
    void endOfFrame() override;   ///< feeds the streams, frees what nobody holds

private:
    struct Voice;
    Voice* voice(VoiceId id) const;
    void release(Voice& v);

    std::filesystem::path soundFolder_;
    std::unique_ptr<detail::Output> output_;
    std::unordered_map<std::string, std::weak_ptr<const Sound>> cache_;
    std::vector<std::unique_ptr<Voice>> voices_;
    VoiceId nextId_ = 1;
    float masterVolume_ = 1;
    bool paused_ = false;
};

/// The running engine's audio system, or null.
Audio* audioSystem();
/// A sound by name through the running audio system; null (reported) when missing or when there is none.
SoundPtr loadSound(const std::string& name);

} // namespace engine::audio
