#include "platform/service_address.h"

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

} // namespace

std::string serviceBase() {
    if (chosen()) return *chosen();
    const char* env = std::getenv("FT_SERVICE");
    return env ? trimmed(env) : std::string{};
}

void setServiceBase(std::string base) { chosen() = trimmed(std::move(base)); }

std::string serviceUrl(std::string_view path) {
    std::string base = serviceBase();
    return base.empty() ? std::string{} : base + std::string(path);
}

} // namespace platform
