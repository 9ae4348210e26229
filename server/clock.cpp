/*
 * Breaks a count of seconds into UTC calendar parts and prints them in two fixed layouts. Both
 * layouts share one conversion, so they agree on the moment they describe.
 */
#include "clock.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>

namespace server::clock {

namespace {
std::tm utc(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&t, &parts);
    return parts;
}
} // namespace

std::int64_t now() {
    using namespace std::chrono;
    return duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
}

std::string httpDate(std::int64_t seconds) {
    // struct tm counts weekdays from Sunday and months from January, both starting at 0, so its
    // fields index these tables directly.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm t = utc(seconds);
    return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} GMT", days[t.tm_wday], t.tm_mday, months[t.tm_mon],
                       t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string fileStamp(std::int64_t seconds) {
    std::tm t = utc(seconds);
    // tm_mon starts at 0, so March (2) is written as 03. The fixed widths make text order follow
    // time order.
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

} // namespace server::clock
