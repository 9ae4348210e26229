#pragma once
/// The web service's account upgrade that a registration starts beside itself: the anonymous player
/// id becomes a full registration with the e-mail and password typed. Whoever serves it (the web
/// service's registration manager) sets `current` while it lives; with none set the upgrade is skipped.

#include <string>

class RegistrationUpgrade {
public:
    virtual ~RegistrationUpgrade() = default;
    /// Starts the upgrade; never waits for it.
    virtual void UpgradeToFullRegistration(const std::string& email, const std::string& password) = 0;

    inline static RegistrationUpgrade* current = nullptr;
};
