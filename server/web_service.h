#pragma once
// The maker's web service: it hands every installation an id (anonymously at first, later tied to an
// e-mail and password) and collects the game's events and analytics records in order of arrival.

#include "store.h"

#include <cstdint>
#include <string>

namespace server {

struct Registration {
    std::string internalId; ///< the id the game sends with every event
    std::int64_t publicUid; ///< the number the service shows for it
};

class WebService {
public:
    explicit WebService(Store& store) : store_(store) {}

    Registration registerAnonymous();
    /// Ties `id` to the address and password, or makes a new installation when `id` is unknown or
    /// empty. An address held by another installation is refused with 409; the same installation may
    /// register again, which replaces its password.
    Registration registerAccount(const std::string& email, const std::string& password,
                                 const std::string& id);

    /// Stores one event as it came; `payload` is its JSON text.
    void trackEvent(const std::string& id, const std::string& type, const std::string& userTimestamp,
                    const std::string& payload);
    /// Stores one analytics record; `params` is JSON text, `time` the time as it was sent.
    void recordAnalytics(const std::string& name, const std::string& params, const std::string& userId,
                         const std::string& time);

private:
    Registration create(Store& store);
    Store& store_;
};

} // namespace server
