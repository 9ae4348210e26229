/*
 * Reads and writes one JSON document per user over HTTP and reports each result through a shared
 * DocumentCall. Both operations build the address, let refusedAtOnce turn away a call that cannot
 * be sent, then start the request and return the pending call. The request's callback sorts the
 * answer into an outcome and finishes the call, which runs the waiting callback.
 */
#include "platform/cloud_documents.h"

#include "platform/http.h"
#include "platform/log.h"
#include "platform/service_address.h"

namespace platform {

namespace {

const Log documentsLog{"CloudDocuments"};

RequestOptions documentOptions() {
    RequestOptions o;
    o.timeoutSeconds = 15;
    o.maxBodyBytes = 1u << 20;
    return o;
}

/// The document's address; empty offline or for a user id that could leave the collection.
std::string documentUrl(const std::string& userId) {
    // The id goes into the path unescaped, so characters that would change the address are
    // refused. The empty result is then reported as "offline".
    if (userId.empty() || userId.find_first_of("/?#%\\. ") != std::string::npos) return {};
    return serviceUrl("/users/" + userId);
}

} // namespace

void DocumentCall::whenDone(std::function<void(DocumentCall&)> callback) {
    if (done()) {
        callback(*this);
        return;
    }
    // One callback is held: setting another before the call is done replaces the first.
    callback_ = std::move(callback);
}

void DocumentCall::finish(Outcome o) {
    // The outcome is set before the callback runs, so done() is already true inside it.
    outcome = o;
    if (auto callback = std::move(callback_)) callback(*this);
}

DocumentTask CloudDocuments::refusedAtOnce(const std::string& url, const std::string& token) {
    if (!url.empty() && !token.empty()) return nullptr;
    auto call = std::make_shared<DocumentCall>();
    call->message = url.empty() ? "offline" : "not signed in";
    call->finish(DocumentCall::Outcome::failed);
    return call;
}

DocumentTask CloudDocuments::read(const std::string& userId, const std::string& token) {
    std::string url = documentUrl(userId);
    if (auto refused = refusedAtOnce(url, token)) return refused;
    auto call = std::make_shared<DocumentCall>();
    auto request = http_.get(url, [&] {
        auto o = documentOptions();
        o.headers["Authorization"] = "Bearer " + token;
        return o;
    }());
    // The lambda shares ownership, so the call outlives a caller that drops its task.
    request->whenDone([call](Request& r) {
        // With exceptions off, bad JSON gives a discarded value, which is not an object.
        auto body = nlohmann::json::parse(r.body, nullptr, false);
        if (r.ok() && body.is_object()) {
            call->document = std::move(body);
            call->finish(DocumentCall::Outcome::found);
        } else if (r.error.empty() && r.status == 404 && body.is_object() &&
                   body.value("error", "") == "absent") {
            // A 404 without this JSON error counts as failed, so a wrong address does not pass for
            // an account with no document.
            call->finish(DocumentCall::Outcome::absent);
        } else {
            call->message = !r.error.empty() ? r.error
                            : r.ok()         ? "the document could not be read"
                                             : "answered " + std::to_string(r.status);
            documentsLog.info("read failed: {}", call->message);
            call->finish(DocumentCall::Outcome::failed);
        }
    });
    return call;
}

DocumentTask CloudDocuments::write(const std::string& userId, const std::string& token,
                                   const nlohmann::json& document) {
    std::string url = documentUrl(userId);
    if (auto refused = refusedAtOnce(url, token)) return refused;
    auto call = std::make_shared<DocumentCall>();
    // Invalid UTF-8 is replaced, where dump would by default throw.
    auto request = http_.put(url, document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                             {{"Authorization", "Bearer " + token}}, documentOptions());
    request->whenDone([call](Request& r) {
        if (r.ok()) {
            call->finish(DocumentCall::Outcome::written);
            return;
        }
        call->message = !r.error.empty() ? r.error : "answered " + std::to_string(r.status);
        documentsLog.info("write failed: {}", call->message);
        call->finish(DocumentCall::Outcome::failed);
    });
    return call;
}

} // namespace platform
