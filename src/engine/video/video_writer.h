#pragma once
/// Writes a film frame by frame from straight RGBA pictures: the news page's little loop is made this
/// way at build time, and the tests make the films they play back.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine::video {

enum class Codec {
    Mpeg4,    ///< small, lossy, in 4:2:0
    Lossless, ///< every colour kept to the bit
};

struct FilmFormat {
    int width = 0, height = 0; ///< even, for the lossy codec
    int fps = 24;
    Codec codec = Codec::Mpeg4;
    int keyEvery = 12; ///< frames from one whole picture to the next
    int quantiser = 4; ///< the lossy codec's fixed one: higher is smaller and coarser
    /// The container's short name ("mp4"); empty: the one the file's ending names.
    std::string container;
};

/// Writes `frames` pictures to `path`; `picture(i)` gives frame i as width × height pixels, rows from
/// the top, and stays valid until the next call. False when this build cannot encode the format or
/// the file cannot be written whole.
bool writeFilm(const std::string& path, const FilmFormat& format, int frames,
               const std::function<std::span<const std::uint32_t>(int)>& picture);

} // namespace engine::video
