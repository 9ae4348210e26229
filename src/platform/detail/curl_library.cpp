#include "platform/detail/curl_library.h"

#include "platform/detail/shared_library.h"

namespace platform::detail {

namespace {

struct Loaded {
    Curl functions;
    std::string error;
};

Loaded load() {
    Loaded l;
    // Kept open for the rest of the run. Version 4 is the library's one interface since 2006.
    void* library = openSharedLibrary("libcurl.so.4", l.error);
    if (!library) return l;
#define FT_CURL_FIND(name) bindFunction({library}, #name, "the web library", l.functions.name, l.error);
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
