/*
 * Asks the services for one page and turns the "Date" header of the answer into ticks.
 * `networkTimeUtc` runs the request through a curl library obtained at run time; curl calls
 * `readDate` for each header line and `ignoreBody` for the content, and `parseHttpDate` then reads
 * the text that was kept. Every failure on the way, from an empty address to a malformed date,
 * ends as nullopt, so callers need a fallback.
 */
#include "platform/network_time.h"

#include "platform/detail/curl_library.h"
#include "platform/service_address.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

namespace platform {

namespace {

// curl takes any count other than the full one as a failed write and ends the transfer, so the
// whole size is reported though nothing is kept.
std::size_t ignoreBody(char*, std::size_t size, std::size_t count, void*) { return size * count; }

// curl hands over one header line per call, not null-terminated, hence the view with its length.
// If several "Date" lines come, the last one stays in `out`.
std::size_t readDate(char* data, std::size_t size, std::size_t count, void* out) {
    std::string_view line(data, size * count);
    constexpr std::string_view name = "date:";
    if (line.size() > name.size() && strncasecmp(line.data(), name.data(), name.size()) == 0) {
        line.remove_prefix(name.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        *static_cast<std::string*>(out) = std::string(line);
    }
    return size * count;
}

} // namespace

std::optional<Ticks> parseHttpDate(std::string_view text) {
    static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string s(text);
    char weekday[4] = {}, month[4] = {}, zone[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    // Eight fields must be read; %n stores how many characters were consumed and is not counted
    // among them. The widths of 3 leave room for the terminator in the four-byte arrays.
    if (std::sscanf(s.c_str(), "%3[A-Za-z], %d %3s %d %d:%d:%d %3s%n", weekday, &day, month, &year, &hour,
                    &minute, &second, zone, &used) != 8)
        return std::nullopt;
    // `used` must equal the whole length, so text after "GMT" makes the date invalid.
    if (std::strlen(weekday) != 3 || std::strcmp(zone, "GMT") != 0 || used != static_cast<int>(s.size()))
        return std::nullopt;
    // Month names are matched exactly and in their case: "Mar" is found at index 2 and passed on
    // as month 3.
    for (int m = 0; m < 12; ++m)
        if (std::strcmp(month, months[m]) == 0) return fromCivil(year, m + 1, day, hour, minute, second);
    return std::nullopt;
}

std::optional<Ticks> networkTimeUtc(double bound) {
    std::string url = serviceUrl("/time");
    if (url.empty()) return std::nullopt;
    std::string missing;
    const detail::Curl* lib = detail::curl(missing);
    if (!lib) return std::nullopt;
    CURL* e = lib->curl_easy_init();
    if (!e) return std::nullopt;
    std::string date;
    lib->curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    lib->curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    lib->curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The limit covers the whole transfer, connecting included; the default 2.0 becomes 2000 ms.
    lib->curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(bound * 1000));
    lib->curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(bound * 1000));
    lib->curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    lib->curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &ignoreBody);
    lib->curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &readDate);
    lib->curl_easy_setopt(e, CURLOPT_HEADERDATA, &date);
    CURLcode rc = lib->curl_easy_perform(e);
    // Stays 0 when no answer came, which the range test below also refuses.
    long status = 0;
    lib->curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    lib->curl_easy_cleanup(e);
    // Only a successful answer's "Date" counts: an error page's may come from anywhere on the way.
    if (rc != CURLE_OK || status < 200 || status >= 300) return std::nullopt;
    return parseHttpDate(date);
}

} // namespace platform
