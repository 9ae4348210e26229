#include "engine/video/detail/ffmpeg.h"

#include <dlfcn.h>

#include <type_traits>

namespace engine::video::detail {

namespace {

/// A library by the name of the major version we were built against.
void* openLibrary(const char* name, int major, std::string& error) {
    std::string file = std::string("lib") + name + ".so." + std::to_string(major);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle && error.empty()) error = file + " cannot be loaded: " + dlerror();
    return handle;
}

struct Loaded {
    Ffmpeg functions;
    std::string error;
};

Loaded load() {
    Loaded l;
    // Kept open for the rest of the run: frames and contexts may outlive any one user.
    void* libraries[] = {openLibrary("avutil", LIBAVUTIL_VERSION_MAJOR, l.error),
                         openLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR, l.error),
                         openLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR, l.error),
                         openLibrary("swscale", LIBSWSCALE_VERSION_MAJOR, l.error)};
    if (!l.error.empty()) return l;
    auto find = [&](auto& pointer, const char* name) {
        for (void* library : libraries)
            if (void* f = dlsym(library, name)) {
                pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(f);
                return;
            }
        if (l.error.empty()) l.error = "the video libraries lack " + std::string(name);
    };
#define FT_FFMPEG_FIND(name) find(l.functions.name, #name);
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
