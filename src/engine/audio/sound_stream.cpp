/*
 * Wraps a libsndfile handle and delivers its samples as interleaved 16-bit blocks. `open` takes
 * the rate, channels and length, `prepare` does the slow set-up once, and `read` keeps asking the
 * file until the block is full or the sound has ended. `position_` follows the file's own read
 * position, so the two must be moved together.
 */
#include "engine/audio/sound_stream.h"

#include <sndfile.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::audio {

struct SoundStream::File {
    SNDFILE* handle = nullptr;
    ~File() {
        if (handle) sf_close(handle);
    }
};

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(path.c_str(), SFM_READ, &info);
    if (!handle) {
        spdlog::error("sound '{}' cannot be read: {}", path.string(), sf_strerror(nullptr));
        return nullptr;
    }
    std::unique_ptr<SoundStream> s(new SoundStream);
    // The handle is owned from here on, so the early return below closes it too.
    s->file_ = std::make_unique<File>();
    s->file_->handle = handle;
    if (info.channels < 1 || info.samplerate < 1) {
        spdlog::error("sound '{}' has no usable samples", path.string());
        return nullptr;
    }
    s->sampleRate_ = info.samplerate;
    s->fileChannels_ = info.channels;
    s->channels_ = std::min(info.channels, 2);
    s->frames_ = info.frames;
    return s;
}

SoundStream::~SoundStream() = default;

void SoundStream::prepare() {
    if (prepared_) return;
    prepared_ = true;
    // Samples are scaled to the full 16-bit range, whatever the file stores. Finding the loudest
    // sample reads the whole file, so it waits until samples are first wanted.
    sf_command(file_->handle, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
}

void SoundStream::rewind() {
    sf_seek(file_->handle, 0, SEEK_SET);
    position_ = 0;
}

std::size_t SoundStream::read(std::vector<std::int16_t>& out, std::size_t frames, bool loop) {
    prepare();
    out.clear();
    out.reserve(frames * static_cast<std::size_t>(channels_));
    // Set after a rewind and cleared by any frames read, so a file that yields nothing from its
    // start ends the loop instead of spinning.
    bool wrapped = false;
    // A looping 4-frame file asked for 10 frames gives 4, 4 and 2, rewinding twice and ending at
    // position 2.
    while (out.size() < frames * static_cast<std::size_t>(channels_)) {
        std::size_t want = frames - out.size() / static_cast<std::size_t>(channels_);
        scratch_.resize(want * static_cast<std::size_t>(fileChannels_));
        sf_count_t got = sf_readf_short(file_->handle, scratch_.data(), static_cast<sf_count_t>(want));
        if (got > 0) {
            wrapped = false;
            position_ += got;
            if (fileChannels_ == channels_) {
                out.insert(out.end(), scratch_.begin(), scratch_.begin() + got * fileChannels_);
            } else {
                // Only files of more than two channels come here; of six samples in a frame the
                // first two are kept.
                for (sf_count_t f = 0; f < got; ++f) {
                    out.push_back(scratch_[static_cast<std::size_t>(f * fileChannels_)]);
                    out.push_back(scratch_[static_cast<std::size_t>(f * fileChannels_ + 1)]);
                }
            }
            continue;
        }
        // The end of the file (or a damaged tail): start over once, or stop.
        if (!loop || wrapped || position_ == 0) break;
        rewind();
        wrapped = true;
    }
    return out.size() / static_cast<std::size_t>(channels_);
}

} // namespace engine::audio
