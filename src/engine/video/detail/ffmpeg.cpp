#include "engine/video/detail/ffmpeg.h"

#include "platform/detail/shared_library.h"

namespace engine::video::detail {

namespace {

/// A library by the name of the major version we were built against.
void* openLibrary(const char* name, int major, std::string& error) {
    return platform::detail::openSharedLibrary(std::string("lib") + name + ".so." + std::to_string(major),
                                               error);
}

struct Loaded {
    Ffmpeg functions;
    std::string error;
};

Loaded load() {
    Loaded l;
    // Kept open for the rest of the run: frames and contexts may outlive any one user.
    void* avutil = openLibrary("avutil", LIBAVUTIL_VERSION_MAJOR, l.error);
    void* avcodec = openLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR, l.error);
    void* avformat = openLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR, l.error);
    void* swscale = openLibrary("swscale", LIBSWSCALE_VERSION_MAJOR, l.error);
    if (!l.error.empty()) return l;
#define FT_FFMPEG_FIND(name)                                                                                 \
    platform::detail::bindFunction({avutil, avcodec, avformat, swscale}, #name, "the video libraries",       \
                                   l.functions.name, l.error);
    FT_FFMPEG_FUNCTIONS(FT_FFMPEG_FIND)
#undef FT_FFMPEG_FIND
    return l;
}

} // namespace

const Ffmpeg* ffmpeg(std::string& error) {
    static const Loaded loaded = load();
    if (!loaded.error.empty()) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace engine::video::detail
