#pragma once
/// The e-mail and password sign-in of the hosted services. Each call starts a web request and
/// returns at once; its `Call` is finished on the main loop, when the frame pumps the web requests.
/// The account stays signed in on this device between runs: its tokens live in a file of their own
/// that only the owner may read (`session.json` in the persistent folder's `account/`), never in the
/// key-value store, and no password is kept or logged anywhere.
///
///     auto call = signIn.signIn(email, password);
///     co_await engine::until([call] { return call->done; });
///     if (call->ok) greet(call->account.displayName);
///
/// Offline (no service address) every call is finished at once as a failure.

#include "platform/sign_in_codes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Http;

/// A signed-in account as the service knows it.
struct Account {
    std::string userId;
    std::string email;
    std::string displayName;
};

/// One request to the sign-in service and, once `done`, its outcome.
struct AuthCall {
    bool done = false;
    bool ok = false;
    int code = 0;        ///< the service's error code on a refusal; 0 when it gave none (offline, garbage)
    std::string message; ///< what went wrong, for the log
    Account account;     ///< on success
    /// Called once when done (at once when set on a finished call).
    void whenDone(std::function<void(AuthCall&)> callback);

private:
    friend class SignIn;
    void finish();
    std::function<void(AuthCall&)> callback_;
};
using AuthTask = std::shared_ptr<AuthCall>;

class SignIn {
public:
    /// Error codes of the service, by kind: `SignIn::wrongPassword`.
    using enum SignInCode;

    /// Talks through `http` to the service address in force at each call; keeps its session in
    /// `sessionFile` (default: the persistent folder's `account/session.json`).
    explicit SignIn(Http& http, std::filesystem::path sessionFile = {});
    SignIn(const SignIn&) = delete;
    SignIn& operator=(const SignIn&) = delete;

    // Requests
    AuthTask createAccount(const std::string& email, const std::string& password);
    AuthTask signIn(const std::string& email, const std::string& password);
    /// Signs in again with the session kept on this device (its token refreshed); fails when none is.
    AuthTask resume();
    /// Sets the signed-in account's display name.
    AuthTask setDisplayName(const std::string& name);
    /// Asks for a password-reset mail to `email`.
    AuthTask sendPasswordReset(const std::string& email);
    /// Ends the kept session on this device (its file is removed).
    void signOut();

    // The kept session
    std::optional<Account> current() const;
    /// The bearer token of the kept session; empty when signed out.
    std::string token() const;
    const std::filesystem::path& sessionFile() const { return file_; }

private:
    struct Session {
        Account account;
        std::string token, refreshToken;
    };
    AuthTask post(const std::string& path, std::string body, bool keepsSession, bool withToken);
    void load();
    void save() const;

    Http& http_;
    std::filesystem::path file_;
    std::optional<Session> session_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0); ///< answers after this client is gone are dropped
};

} // namespace platform
