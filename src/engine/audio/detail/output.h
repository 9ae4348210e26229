#pragma once
/// The sound device behind the `Audio` system: one playing channel per voice, decoded sounds kept as
/// device buffers while some sound holds them, long sounds fed through a short queue of buffers.
/// Only the audio system includes this.

#include "engine/audio/sound.h"
#include "engine/audio/sound_stream.h"

#include <array>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::audio::detail {

/// One voice on the device.
struct Channel {
    unsigned source = 0;
    bool streamed = false;
    /// A streamed sound's file being opened on a helper thread; it starts playing once it is open.
    std::future<std::unique_ptr<SoundStream>> opening;
    std::unique_ptr<SoundStream> stream;
    std::array<unsigned, 4> buffers{}; ///< the queue of a streamed sound
    bool loop = false;
    bool paused = false;
    bool streamEnded = false;
};

class Output {
public:
    /// Seconds of sound in each buffer of a stream's queue.
    static constexpr double streamBufferSeconds = 0.25;

    /// Opens the default device; null when there is none.
    static std::unique_ptr<Output> open();
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void setMasterVolume(float gain);

    // Channels
    bool start(Channel& c, const SoundPtr& sound, float gain, float pitch, bool loop);
    void set(Channel& c, float gain, float pitch, bool loop);
    void pause(Channel& c, bool paused);
    void stop(Channel& c);
    /// Tops up the queue of a streamed channel (and starts it once its file is open).
    void refill(Channel& c);

    /// Frees the buffers of sounds nobody holds any more.
    void collect();

private:
    struct Held {
        std::weak_ptr<const Sound> sound;
        unsigned buffer = 0;
    };
    Output() = default;
    unsigned bufferOf(const SoundPtr& sound);
    bool fill(Channel& c, unsigned buffer);
    void startStream(Channel& c);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::unordered_map<const Sound*, Held> held_;
    std::vector<std::int16_t> block_;
};

} // namespace engine::audio::detail
