#pragma once
/// A sound the game can play: short ones are decoded whole into memory when first wanted (played, or
/// their samples read), long ones (music) are read from their file a little at a time while they play.
///
/// Sounds are shared: the cache of the `Audio` system keeps only weak references, so a sound is
/// released when its last holder lets go.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::audio {

class Sound {
public:
    /// Sounds longer than this many seconds are streamed from their file rather than decoded at once.
    static constexpr double streamAboveSeconds = 10.0;

    /// Reads a sound file (Ogg Vorbis, WAV or FLAC). Null, with a log line, when it cannot be read.
    static std::shared_ptr<const Sound> fromFile(const std::filesystem::path& path, std::string name = {},
                                                 double streamAbove = streamAboveSeconds);
    /// A sound made in memory: interleaved 16-bit samples, one or two channels.
    static std::shared_ptr<const Sound> fromSamples(std::string name, int sampleRate, int channels,
                                                    std::vector<std::int16_t> samples);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    int sampleRate() const { return sampleRate_; }
    /// 1 or 2: files with more channels are played as their first two.
    int channels() const { return channels_; }
    std::int64_t frames() const {
        decode();
        return frames_;
    }
    /// In seconds.
    double length() const { return sampleRate_ > 0 ? static_cast<double>(frames()) / sampleRate_ : 0.0; }
    /// True when the sound is read from its file while it plays; `samples()` is then empty.
    bool streamed() const { return streamed_; }
    /// The decoded sound, interleaved 16-bit samples.
    const std::vector<std::int16_t>& samples() const {
        decode();
        return samples_;
    }

private:
    std::string name_;
    std::filesystem::path path_;
    int sampleRate_ = 0;
    int channels_ = 0;
    void decode() const;

    bool streamed_ = false;
    mutable std::once_flag decoded_;
    mutable std::int64_t frames_ = 0;
    mutable std::vector<std::int16_t> samples_;
};

using SoundPtr = std::shared_ptr<const Sound>;

} // namespace engine::audio
