#pragma once
// The sign-in service: e-mail accounts with a display name, their access and refresh tokens, and the
// password-reset codes that the reset mails carry. Passwords are kept only as Argon2id hashes; tokens
// and codes are 32 random bytes that the player's device holds, while the server keeps only their
// SHA-256.

#include "store.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// What a successful sign-up, sign-in or refresh hands to the device.
struct SignedIn {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string token;
    std::string refreshToken;
    int expiresIn = 0; ///< seconds the token lives
};

struct Profile {
    std::string userId;
    std::string email;
    std::string displayName;
};

class Accounts {
public:
    static constexpr int tokenLife = 3600;             ///< seconds
    static constexpr int refreshLife = 30 * 24 * 3600; ///< seconds
    static constexpr int resetCodeLife = 3600;         ///< seconds
    static constexpr std::size_t shortestPassword = 6;

    explicit Accounts(Store& store) : store_(store) {}

    // Each of these throws a sign-in Refusal, and then has changed nothing.
    SignedIn signUp(const std::string& email, const std::string& password);
    SignedIn signIn(const std::string& email, const std::string& password);
    /// A new access token for a live refresh token, which stays valid.
    SignedIn refresh(const std::string& refreshToken);
    /// The user whose live access token this is.
    std::string holder(const std::string& token);
    Profile setDisplayName(const std::string& token, const std::string& name);

    // Password reset
    /// For a known address: a new single-use code, and the address as stored. Nothing for others.
    struct ResetStart {
        std::string email;
        std::string code;
    };
    std::optional<ResetStart> startReset(const std::string& email);
    bool resetCodeLive(const std::string& code);
    /// Sets the new password, and ends the code, the user's other codes and every token of the user.
    void finishReset(const std::string& code, const std::string& password);

private:
    SignedIn issue(const std::string& userId, std::optional<std::string> keptRefreshToken = std::nullopt);
    Store& store_;
};

/// The form in which an address is stored and compared: trimmed, ASCII letters in lower case.
std::string normalisedEmail(std::string_view email);
/// A plausible address: one "@" between a name and a dotted domain, no blanks or control characters.
bool plausibleEmail(std::string_view email);

} // namespace server
