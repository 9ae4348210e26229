#include "platform/service_address.h"

#include "platform/log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace platform {

namespace {

std::optional<std::string>& chosen() {
    static std::optional<std::string> base;
    return base;
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}

/// "http://" or "https://" (any case) followed by at least a host.
bool webAddress(std::string_view s) {
    auto startsWith = [&](std::string_view scheme) {
        return s.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), s.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

/// The address to use for `raw`: itself when it is a web address, else offline. Any other value is
/// reported once (per value), however often it is asked for.
std::string usable(std::string raw) {
    std::string base = trimmed(std::move(raw));
    if (base.empty() || webAddress(base)) return base;
    static std::string reported;
    if (reported != base) {
        reported = base;
        Log("Services")
            .warn("the service address \"{}\" is not an http or https address: staying offline", base);
    }
    return {};
}

} // namespace

std::string serviceBase() {
    if (chosen()) return usable(*chosen());
    const char* env = std::getenv("FT_SERVICE");
    return env ? usable(env) : std::string{};
}

void setServiceBase(std::string base) { chosen() = trimmed(std::move(base)); }

std::string serviceUrl(std::string_view path) {
    std::string base = serviceBase();
    return base.empty() ? std::string{} : base + std::string(path);
}

} // namespace platform
