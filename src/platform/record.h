#pragma once
/// Records: plain structs of public fields that travel as JSON (server replies, saved lists). A record
/// is declared once,
///
///     struct Gift { std::string id; int coins = 0; std::vector<std::string> items; };
///     FT_RECORD(Gift, id, coins, items)
///
/// and then `toJson(gift)` gives its text and `fromJson<Gift>(text)` reads one back. Fields missing
/// from the text keep their defaults; text that is not JSON or has a field of the wrong type gives
/// nullopt and a log line, never an exception.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

/// Declares how the record `Type` and its listed fields go to and from JSON (at namespace scope,
/// beside the struct).
#define FT_RECORD(Type, ...) NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace platform {

namespace detail {
void logBadRecord(std::string_view what, std::string_view problem);
}

template <class T>
std::string toJson(const T& record) {
    // Text that is not UTF-8 is mended rather than thrown about.
    return nlohmann::json(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Reads a record from text; `what` names it in the log line when the text is bad.
template <class T>
std::optional<T> fromJson(std::string_view text, std::string_view what = "record") {
    try {
        auto j = nlohmann::json::parse(text.begin(), text.end());
        if (!j.is_object()) {
            detail::logBadRecord(what, "not an object");
            return std::nullopt;
        }
        return j.get<T>();
    } catch (const std::exception& e) {
        detail::logBadRecord(what, e.what());
        return std::nullopt;
    }
}

} // namespace platform
