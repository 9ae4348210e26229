#include "engine/audio/detail/ogg_header.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace engine::audio::detail {

namespace {

/// An Ogg page header: "OggS", version, flags, granule position, serial, sequence, checksum,
/// segment count, then the segment table.
constexpr std::size_t pageHeaderSize = 27;

std::uint64_t little(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

bool isPage(const unsigned char* p) { return std::memcmp(p, "OggS", 4) == 0 && p[4] == 0; }

} // namespace

std::optional<SoundHeader> readOggVorbisHeader(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The first page carries the identification header alone: 0x01 "vorbis", version 0, channels,
    // rate.
    std::array<unsigned char, pageHeaderSize + 1 + 30> first{};
    in.read(reinterpret_cast<char*>(first.data()), first.size());
    if (in.gcount() != static_cast<std::streamsize>(first.size()) || !isPage(first.data()))
        return std::nullopt;
    if (first[26] != 1 || first[27] != 30) return std::nullopt; // one segment of the header's 30 bytes
    const unsigned char* id = first.data() + pageHeaderSize + 1;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || little(id + 7, 4) != 0) return std::nullopt;
    const std::uint64_t serial = little(first.data() + 14, 4);
    SoundHeader h;
    h.channels = id[11];
    h.sampleRate = static_cast<int>(little(id + 12, 4));
    if (h.channels < 1 || h.sampleRate < 1) return std::nullopt;

    // The length is the granule position of the stream's last page, which ends the stream.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    constexpr std::streamoff tail = 65536; // a page is at most 65307 bytes
    const std::streamoff from = std::max<std::streamoff>(0, size - tail);
    std::vector<unsigned char> end(static_cast<std::size_t>(size - from));
    in.seekg(from);
    in.read(reinterpret_cast<char*>(end.data()), static_cast<std::streamsize>(end.size()));
    if (in.gcount() != static_cast<std::streamsize>(end.size())) return std::nullopt;
    for (std::size_t i = end.size() >= pageHeaderSize ? end.size() - pageHeaderSize + 1 : 0; i-- > 0;) {
        const unsigned char* p = end.data() + i;
        if (!isPage(p) || little(p + 14, 4) != serial) continue;
        const bool last = (p[5] & 0x04) != 0;
        const auto granule = static_cast<std::int64_t>(little(p + 6, 8));
        if (!last || granule <= 0) return std::nullopt; // cut short, or not the stream's end
        h.frames = granule;
        return h;
    }
    return std::nullopt;
}

} // namespace engine::audio::detail
