#pragma once
/// What an Ogg Vorbis file holds (rate, channels, length), read from its first and last pages alone.
/// Opening the file with the decoder sets up all of its codebooks first, a millisecond a sound, which
/// the sounds a scene names need only once they play.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine::audio::detail {

struct SoundHeader {
    int sampleRate = 0;
    int channels = 0; ///< as stored; the player keeps at most two
    std::int64_t frames = 0;
};

/// Null when the file is no Ogg Vorbis stream this reader understands: the decoder has the last word.
std::optional<SoundHeader> readOggVorbisHeader(const std::filesystem::path& path);

} // namespace engine::audio::detail
