#pragma once
/// The hosted document database that mirrors a player's saved state: one JSON object per account,
/// at "users/" + user id, read and written whole with the account's token. Calls never wait; their
/// `DocumentCall` is finished on the main loop. A document that the database says does not exist is
/// told apart from a read that failed.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Http;

struct DocumentCall {
    enum class Outcome { pending, found, absent, written, failed };
    Outcome outcome = Outcome::pending;
    nlohmann::json document; ///< when found
    std::string message;     ///< when failed

    bool done() const { return outcome != Outcome::pending; }
    /// Called once when done (at once when set on a finished call).
    void whenDone(std::function<void(DocumentCall&)> callback);

private:
    friend class CloudDocuments;
    void finish(Outcome o);
    std::function<void(DocumentCall&)> callback_;
};
using DocumentTask = std::shared_ptr<DocumentCall>;

class CloudDocuments {
public:
    explicit CloudDocuments(Http& http) : http_(http) {}

    /// Reads "users/" + `userId`: found, absent or failed.
    DocumentTask read(const std::string& userId, const std::string& token);
    /// Replaces "users/" + `userId` with `document`: written or failed.
    DocumentTask write(const std::string& userId, const std::string& token, const nlohmann::json& document);

private:
    /// A call failed at once when there is no address or no token; null when it can go ahead.
    static DocumentTask refusedAtOnce(const std::string& url, const std::string& token);
    Http& http_;
};

} // namespace platform
