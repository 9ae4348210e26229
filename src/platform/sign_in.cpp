/*
 * Sends the account requests of the sign-in service and keeps the resulting session in memory and
 * in a private file. The public requests build a JSON body and go through `post`, which returns a
 * shared `AuthCall` and finishes it when the HTTP answer arrives, or at once when there is no
 * address or a needed token is missing. An answer that brings a session replaces `session_` and is
 * saved before the call finishes, so its callback sees the new state. The constructor loads the
 * file, which gives `resume` a refresh token to send in a later run.
 */
#include "platform/sign_in.h"

#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/service_address.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const Log signInLog{"SignIn"};
using nlohmann::json;

// A missing key and a value that is not text both come back empty, so callers need one test for
// either.
std::string text(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

/// Writes `bytes` to `path` so that only the owner may read it: a private temporary file, synced
/// and renamed over the old one, in a private folder.
bool writePrivate(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    ::chmod(path.parent_path().c_str(), 0700);
    // The temporary file lies beside the target because a rename replaces a file in one step only
    // within the same file system.
    auto temp = path;
    temp += ".tmp";
    // The mode given here counts only when the file is created; a temporary file left from before
    // keeps its old mode until the `fchmod` that follows.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is an entry in the folder, so the folder is synced too for it to outlast a power
    // cut.
    Files::sync(path.parent_path());
    return true;
}

} // namespace

void AuthCall::whenDone(std::function<void(AuthCall&)> callback) {
    // On a finished call the callback runs inside `whenDone` itself, before it returns; otherwise
    // it is stored, in place of one set earlier.
    if (done) {
        callback(*this);
        return;
    }
    callback_ = std::move(callback);
}

void AuthCall::finish() {
    // Set before the callback runs, so code called from it already sees a finished call.
    done = true;
    if (auto callback = std::move(callback_)) callback(*this);
}

SignIn::SignIn(Http& http, std::filesystem::path sessionFile)
    : http_(http), file_(sessionFile.empty() ? Files::persistentFolder() / "account" / "session.json"
                                             : std::move(sessionFile)) {
    load();
}

// Requests -----------------------------------------------------------------------------------------

AuthTask SignIn::createAccount(const std::string& email, const std::string& password) {
    // The last two arguments are `keepsSession` and `withToken`: the answer must bring tokens to
    // keep, and the request goes out without one.
    return post("/auth/signup", json{{"email", email}, {"password", password}}.dump(), true, false);
}

AuthTask SignIn::signIn(const std::string& email, const std::string& password) {
    return post("/auth/signin", json{{"email", email}, {"password", password}}.dump(), true, false);
}

AuthTask SignIn::resume() {
    if (!session_) {
        auto call = std::make_shared<AuthCall>();
        call->message = "no account is kept signed in on this device";
        call->finish();
        return call;
    }
    return post("/auth/refresh", json{{"refresh_token", session_->refreshToken}}.dump(), true, false);
}

AuthTask SignIn::setDisplayName(const std::string& name) {
    // The flags are reversed here: the request needs the bearer token, and the answer renews the
    // account details while the session keeps its tokens.
    return post("/auth/profile", json{{"display_name", name}}.dump(), false, true);
}

AuthTask SignIn::sendPasswordReset(const std::string& email) {
    return post("/auth/reset", json{{"email", email}}.dump(), false, false);
}

void SignIn::signOut() {
    session_.reset();
    Files::remove(file_);
}

AuthTask SignIn::post(const std::string& path, std::string body, bool keepsSession, bool withToken) {
    auto call = std::make_shared<AuthCall>();
    std::string url = serviceUrl(path);
    if (url.empty() || (withToken && !session_)) {
        call->message = url.empty() ? "offline" : "not signed in";
        call->finish();
        return call;
    }
    Headers headers;
    if (withToken) headers["Authorization"] = "Bearer " + session_->token;
    RequestOptions options;
    options.timeoutSeconds = 10;
    options.maxBodyBytes = 64u << 10;
    auto request = http_.post(url, std::move(body), std::move(headers), options);
    // The callback holds a raw `this`, so it first checks that `life_` still exists. Once the
    // client is destroyed the check fails, and the answer is dropped with the call left
    // unfinished.
    std::weak_ptr<int> life = life_;
    request->whenDone([this, life, call, path, keepsSession](Request& r) {
        if (!life.lock()) return;
        auto reply = json::parse(r.body, nullptr, false);
        if (!r.ok()) {
            if (reply.is_object() && reply.contains("error") && reply["error"].is_object()) {
                const auto& e = reply["error"];
                if (e.contains("code") && e["code"].is_number_integer()) call->code = e["code"].get<int>();
                call->message = text(e, "message");
            }
            // Without a message from the service the transport's error is used, and failing that
            // the status: a bare 503 gives "answered 503".
            if (call->message.empty())
                call->message = r.error.empty() ? "answered " + std::to_string(r.status) : r.error;
            signInLog.info("{} refused: {} ({})", path, call->message, call->code);
            call->finish();
            return;
        }
        // An account request counts as answered only with a user id; a password reset has no
        // account to report and succeeds without one.
        if (!reply.is_object() || text(reply, "user_id").empty()) {
            if (path == "/auth/reset" && r.ok()) {
                call->ok = true;
            } else {
                call->message = "the service's answer could not be read";
            }
            call->finish();
            return;
        }
        call->account = {text(reply, "user_id"), text(reply, "email"), text(reply, "display_name")};
        if (keepsSession) {
            std::string token = text(reply, "token"), refresh = text(reply, "refresh_token");
            // Both tokens are required before the old session is touched, so an incomplete answer
            // leaves the player's present session in place.
            if (token.empty() || refresh.empty()) {
                call->message = "the service's answer held no session";
                call->finish();
                return;
            }
            session_ = Session{call->account, token, refresh};
            save();
        } else if (session_ && session_->account.userId == call->account.userId) {
            // The ids are compared because another account may have signed in while this request
            // was under way; its details must not be overwritten.
            session_->account = call->account;
            save();
        }
        call->ok = true;
        call->finish();
    });
    return call;
}

// The kept session ---------------------------------------------------------------------------------

std::optional<Account> SignIn::current() const {
    if (!session_) return std::nullopt;
    return session_->account;
}

std::string SignIn::token() const { return session_ ? session_->token : std::string{}; }

void SignIn::load() {
    auto bytes = Files::readText(file_);
    if (!bytes) return;
    auto j = json::parse(*bytes, nullptr, false);
    // Only the user id and the refresh token are required: `resume` can obtain a new bearer token
    // with them, and the other fields may be empty.
    if (!j.is_object() || text(j, "user_id").empty() || text(j, "refresh_token").empty()) {
        signInLog.warn("the kept session could not be read: signed out");
        return;
    }
    session_ = Session{{text(j, "user_id"), text(j, "email"), text(j, "display_name")},
                       text(j, "token"),
                       text(j, "refresh_token")};
}

void SignIn::save() const {
    if (!session_) return;
    json j{{"user_id", session_->account.userId},
           {"email", session_->account.email},
           {"display_name", session_->account.displayName},
           {"token", session_->token},
           {"refresh_token", session_->refreshToken}};
    // A failed write costs only the next run: the session in memory goes on working in this one.
    if (!writePrivate(file_, j.dump())) signInLog.warn("the session could not be kept on this device");
}

} // namespace platform
