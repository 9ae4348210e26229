#pragma once
/// VerolanRegisterManager: the installation's id with the web service. On the first launch that knows
/// the service's address it registers anonymously (POST "/register_anonymous") and keeps the id it is
/// given as "_userID" (and the public number as "public_uid"); the event queue sends that id. A new
/// e-mail account upgrades the same id (POST "/register" with e-mail, password and id): the account
/// panel calls `UpgradeToFullRegistration`. The password travels only in that request's body; it is
/// neither stored nor logged. Neither request is retried in a run.

#include "account/registration_upgrade.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <optional>
#include <string>

/// The body of both registrations; the anonymous one leaves all three texts empty.
struct FullRegisterRequest {
    std::string email;
    std::string password;
    std::string user_id;

    /// {"email","password","user_id"}, in that order.
    std::string toJson() const;
};

/// The service's answer to a registration; members it lacks keep their zero value.
struct RegisterResponse {
    std::int64_t user_id = 0; ///< the public number
    std::string internal_id;  ///< the id the events carry
    std::string message;

    /// None for a text that is not a JSON object.
    static std::optional<RegisterResponse> fromJson(const std::string& text);
};

class VerolanRegisterManager : public engine::Component, public RegistrationUpgrade {
public:
    inline static engine::Ref<VerolanRegisterManager> Instance;

    /// The version of the events' payloads ("analytics_version").
    static constexpr int ANALYTICS_VERSION = 2;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Upgrades this installation's id to an account with `email` and `password`; never waits.
    void UpgradeToFullRegistration(const std::string& email, const std::string& password) override;
    /// The same.
    void upgrade(const std::string& email, const std::string& password) {
        UpgradeToFullRegistration(email, password);
    }

    /// Stores the analytics version when the store has none.
    static void IsUserFresh();

private:
    engine::Routine RegisterAnonymousRoutine();
    engine::Routine UpgradeUserRoutine(std::string email, std::string password);
    static engine::Routine WaitUntilServerUrlReady();
    bool primary_ = false;
};
