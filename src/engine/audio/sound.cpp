/*
 * Builds sounds from a file or from samples in memory, and decodes a file's samples once, when its
 * length or samples are first asked for. Until then a file sound has the rate, channels and length
 * given by the quick Ogg Vorbis reader or, failing that, by the decoder. The once-flag `decoded_`
 * guards the samples, and sounds with nothing to decode spend it at creation.
 */
#include "engine/audio/sound.h"

#include "engine/audio/detail/ogg_header.h"
#include "engine/audio/sound_stream.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::audio {

std::shared_ptr<const Sound> Sound::fromFile(const std::filesystem::path& path, std::string name,
                                             double streamAbove) {
    auto sound = std::make_shared<Sound>();
    if (auto header = detail::readOggVorbisHeader(path)) {
        sound->sampleRate_ = header->sampleRate;
        sound->channels_ = std::min(header->channels, 2);
        sound->frames_ = header->frames;
    } else {
        auto stream = SoundStream::open(path);
        if (!stream) return nullptr;
        sound->sampleRate_ = stream->sampleRate();
        sound->channels_ = stream->channels();
        sound->frames_ = stream->frames();
    }
    sound->name_ = name.empty() ? path.stem().string() : std::move(name);
    sound->path_ = path;
    // The limit itself is not streamed: at 48000 Hz and a limit of 10 seconds, 480000 frames are
    // decoded whole and 480001 are streamed.
    sound->streamed_ =
        sound->sampleRate_ > 0 && static_cast<double>(sound->frames_) / sound->sampleRate_ > streamAbove;
    // Its header is all that is read now (of an Ogg Vorbis file, its first and last pages); a streamed
    // sound is never decoded whole.
    if (sound->streamed_) std::call_once(sound->decoded_, [] {});
    return sound;
}

// If the file cannot be opened by now, the sound ends up with no samples and no frames, and is not
// tried again.
void Sound::decode() const {
    std::call_once(decoded_, [this] {
        auto stream = SoundStream::open(path_);
        if (stream)
            stream->read(samples_, static_cast<std::size_t>(std::max(frames_, stream->frames())), false);
        // A file whose header promises more than it holds keeps what could be read.
        frames_ = static_cast<std::int64_t>(samples_.size()) / channels_;
    });
}

std::shared_ptr<const Sound> Sound::fromSamples(std::string name, int sampleRate, int channels,
                                                std::vector<std::int16_t> samples) {
    auto sound = std::make_shared<Sound>();
    sound->name_ = std::move(name);
    sound->sampleRate_ = sampleRate;
    sound->channels_ = channels == 2 ? 2 : 1;
    // Whole frames only: 7 stereo samples make 3 frames, and the seventh is dropped.
    sound->frames_ = static_cast<std::int64_t>(samples.size()) / sound->channels_;
    samples.resize(static_cast<std::size_t>(sound->frames_ * sound->channels_));
    sound->samples_ = std::move(samples);
    std::call_once(sound->decoded_, [] {});
    return sound;
}

} // namespace engine::audio
