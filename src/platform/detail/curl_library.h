#pragma once
/// The web library, opened with the first web request rather than when the game starts: loading it
/// and the encryption libraries it depends on costs a start about 10 ms, and an offline game never
/// needs it. Only the web requests and the network time include this.

#define CURL_DISABLE_TYPECHECK // the options are set through the pointers below
#include <curl/curl.h>

#include <string>

namespace platform::detail {

/// The functions we call, under their own names.
struct Curl {
#define FT_CURL_FUNCTIONS(X)                                                                                 \
    X(curl_easy_cleanup)                                                                                     \
    X(curl_easy_getinfo)                                                                                     \
    X(curl_easy_init)                                                                                        \
    X(curl_easy_perform)                                                                                     \
    X(curl_easy_setopt)                                                                                      \
    X(curl_easy_strerror)                                                                                    \
    X(curl_global_init)                                                                                      \
    X(curl_multi_add_handle)                                                                                 \
    X(curl_multi_cleanup)                                                                                    \
    X(curl_multi_info_read)                                                                                  \
    X(curl_multi_init)                                                                                       \
    X(curl_multi_perform)                                                                                    \
    X(curl_multi_remove_handle)                                                                              \
    X(curl_slist_append)                                                                                     \
    X(curl_slist_free_all)
#define FT_CURL_POINTER(name) decltype(&::name) name = nullptr;
    FT_CURL_FUNCTIONS(FT_CURL_POINTER)
#undef FT_CURL_POINTER
};

/// The library, opened and set up (its global state made) on the first call; null with `error` set
/// when it cannot be had.
const Curl* curl(std::string& error);

} // namespace platform::detail
