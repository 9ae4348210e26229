#pragma once
/// Reads a sound file a block at a time, as 16-bit samples in one or two channels, and goes back to
/// the start without a gap when it loops. Long sounds play through one of these.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine::audio {

class SoundStream {
public:
    /// Opens a sound file; null, with a log line, when it cannot be read.
    static std::unique_ptr<SoundStream> open(const std::filesystem::path& path);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    int sampleRate() const { return sampleRate_; }
    /// 1 or 2, as played.
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }
    /// The frame the next read starts at.
    std::int64_t position() const { return position_; }

    /// Replaces `out` with up to `frames` frames of interleaved samples. At the end of the file it
    /// carries on from the start when `loop` is set; it returns fewer frames only at the end of a
    /// sound that does not loop (none once there).
    std::size_t read(std::vector<std::int16_t>& out, std::size_t frames, bool loop);
    /// Goes back to the first frame.
    void rewind();
    /// Readies the file for reading (a long file takes a while); the first read does it otherwise.
    void prepare();

private:
    struct File;
    SoundStream() = default;

    std::unique_ptr<File> file_;
    int sampleRate_ = 0;
    int channels_ = 0;
    int fileChannels_ = 0;
    std::int64_t frames_ = 0;
    std::int64_t position_ = 0;
    bool prepared_ = false;
    std::vector<std::int16_t> scratch_;
};

} // namespace engine::audio
