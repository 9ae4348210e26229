#include "platform/detail/curl_library.h"

#include <dlfcn.h>

#include <type_traits>

namespace platform::detail {

namespace {

struct Loaded {
    Curl functions;
    std::string error;
};

Loaded load() {
    Loaded l;
    // Kept open for the rest of the run. Version 4 is the library's one interface since 2006.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        l.error = std::string("the web library cannot be loaded: ") + dlerror();
        return l;
    }
    auto find = [&](auto& pointer, const char* name) {
        if (void* f = dlsym(library, name))
            pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(f);
        else if (l.error.empty())
            l.error = "the web library lacks " + std::string(name);
    };
#define FT_CURL_FIND(name) find(l.functions.name, #name);
    FT_CURL_FUNCTIONS(FT_CURL_FIND)
#undef FT_CURL_FIND
    if (l.error.empty() && l.functions.curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        l.error = "the web library cannot be set up";
    return l;
}

} // namespace

const Curl* curl(std::string& error) {
    static const Loaded loaded = load();
    if (!loaded.error.empty()) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace platform::detail
