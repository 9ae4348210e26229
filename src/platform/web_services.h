#pragma once
/// The hosted services' smaller clients: whether the services can be reached at all, the analytics
/// service (named events with parameters) and the geolocation page. Everything goes through `Http`,
/// so nothing here holds up a frame, and with no service address nothing leaves the machine.

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Http;
class Request;

/// True when the service address is set and a network that reaches it is up: one on this machine
/// needs none, any other address needs some network beside the loopback.
bool servicesReachable();

/// The hosted analytics service.
class Analytics {
public:
    Analytics() = delete;

    enum class Status { usable, offline, unreachable };
    static const char* name(Status status);

    /// Asks whether the service answers; `done` is called on the main loop once it is known, at once
    /// when offline.
    static void checkDependencies(Http& http, std::function<void(Status)> done);
    /// Posts one named event with its parameters (an object) for `userId`; never waits, and a
    /// failure is logged and forgotten.
    static void logEvent(Http& http, const std::string& name, const nlohmann::json& params,
                         const std::string& userId);
};

/// Starts the lookup of where this machine's address seems to be; null when offline. The answer is
/// an object with "country", "city", "latitude", "longitude" and "timezone".
std::shared_ptr<Request> requestGeolocation(Http& http);

} // namespace platform
