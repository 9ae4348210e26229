/*
 * Builds short requests to the hosted services on top of `Http`, taking each address from
 * `serviceUrl`. An empty address means offline, and each call then ends before any request is
 * made. Otherwise the answer arrives later through `whenDone` or the returned request, under the
 * shared limits of `shortWait`.
 */
#include "platform/web_services.h"

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/service_address.h"

namespace platform {

namespace {

const Log analyticsLog{"Analytics"};

/// The host part of an http(s) address: "127.0.0.1" of "http://127.0.0.1:8787/x".
std::string hostOf(const std::string& url) {
    auto start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    auto end = url.find_first_of(":/?#", start);
    if (start < url.size() && url[start] == '[') end = url.find(']', start) + 1;
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool loopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

RequestOptions shortWait() {
    RequestOptions o;
    o.timeoutSeconds = 10;
    // 64 KiB.
    o.maxBodyBytes = 64u << 10;
    return o;
}

} // namespace

bool servicesReachable() {
    std::string base = serviceBase();
    if (base.empty()) return false;
    // The loopback test comes first, so a service on this machine counts as reachable with no
    // network up.
    return loopback(hostOf(base)) || Device::networkReachable();
}

const char* Analytics::name(Status status) {
    switch (status) {
    case Status::usable:
        return "usable";
    case Status::offline:
        return "offline";
    case Status::unreachable:
        return "unreachable";
    }
    return "unknown";
}

void Analytics::checkDependencies(Http& http, std::function<void(Status)> done) {
    std::string url = serviceUrl("/ping");
    if (url.empty()) {
        done(Status::offline);
        return;
    }
    http.get(url, shortWait())->whenDone([done = std::move(done)](Request& r) {
        done(r.ok() ? Status::usable : Status::unreachable);
    });
}

void Analytics::logEvent(Http& http, const std::string& name, const nlohmann::json& params,
                         const std::string& userId) {
    std::string url = serviceUrl("/analytics");
    if (url.empty()) return;
    nlohmann::json body = {{"name", name},
                           {"params", params.is_object() ? params : nlohmann::json::object()},
                           {"user_id", userId},
                           {"time", formatRoundTrip(clock().nowUtc())}};
    // Non-ASCII text is escaped and invalid UTF-8 replaced; with the default handler `dump` would
    // throw on a badly encoded name or parameter.
    http.post(url, body.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace), {}, shortWait())
        ->whenDone([name](Request& r) {
            // `error` is preferred; when it is empty, the status number is logged instead.
            if (!r.ok())
                analyticsLog.info("event {} not reported: {}", name,
                                  r.error.empty() ? std::to_string(r.status) : r.error);
        });
}

std::shared_ptr<Request> requestGeolocation(Http& http) {
    std::string url = serviceUrl("/geo");
    if (url.empty()) return nullptr;
    return http.get(url, shortWait());
}

} // namespace platform
