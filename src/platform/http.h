#pragma once
/// Web requests that never hold up a frame: started at once, moved along by `pump()` once a frame
/// from the main loop, and finished there too, so results and callbacks arrive on the main loop.
///
///     auto req = http.get("https://example.org/news.json");
///     co_await req;                      // inside a routine
///     if (req->ok()) show(req->body);
///
/// Certificates are always verified, redirects followed (up to a limit), and bodies held to a size.

#include "engine/scene/component.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// Header names are kept in lower case.
using Headers = std::map<std::string, std::string>;

/// How one request is made.
struct RequestOptions {
    Headers headers;            ///< sent with the request
    double timeoutSeconds = 15; ///< for the whole request
    /// When above 0: a request that receives nothing for this long fails, however long it may take.
    double stallSeconds = 0;
    std::size_t maxBodyBytes = 8u << 20;
    int maxRedirects = 5;
    /// When set, a successful body is written here with `Files::writeAtomic` (and `body` is left empty).
    std::optional<std::filesystem::path> saveTo;
};

/// One request and, once `done()`, its answer.
class Request {
public:
    std::string method, url;

    // The answer (set once done)
    int status = 0; ///< the HTTP status; 0 when no answer came
    std::string body;
    std::string error; ///< empty on success; otherwise what went wrong (time-out, refused, too large…)
    Headers headers;
    /// Bytes of the body received so far, also while the request runs.
    std::size_t received = 0;

    bool done() const { return done_; }
    /// Done, no error, and a 2xx status.
    bool ok() const { return done_ && error.empty() && status >= 200 && status < 300; }
    /// Calls `callback` on the main loop when the request is done (at once if it is already).
    void whenDone(std::function<void(Request&)> callback);
    /// The same for a component: the callback is dropped if `owner` is destroyed before the answer.
    void whenDone(engine::Component& owner, std::function<void(Request&)> callback);

private:
    friend class Http;
    bool done_ = false;
    std::function<void(Request&)> callback_;
};

class Http {
public:
    Http();
    ~Http(); ///< requests still running are abandoned: they end with an error, without callbacks
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starting
    std::shared_ptr<Request> get(const std::string& url, RequestOptions options = {});
    /// Asks for `url`'s headers only: the answer has a status and headers, and no body.
    std::shared_ptr<Request> head(const std::string& url, RequestOptions options = {});
    /// Posts `body`, as JSON unless `headers` give another Content-Type.
    std::shared_ptr<Request> post(const std::string& url, std::string body, Headers headers = {},
                                  RequestOptions options = {});
    /// Puts `body` in place of what `url` holds, as JSON unless `headers` give another Content-Type.
    std::shared_ptr<Request> put(const std::string& url, std::string body, Headers headers = {},
                                 RequestOptions options = {});
    /// Fetches `url` into `file` (written whole or not at all).
    std::shared_ptr<Request> download(const std::string& url, const std::filesystem::path& file,
                                      RequestOptions options = {});

    // Running
    /// Moves every request along without waiting; finishes those that are done and calls their
    /// callbacks. Called once a frame by the main loop.
    void pump();
    /// Requests started and not yet finished.
    std::size_t running() const;
    /// Stops `request` if it still runs: it ends at once with `why` as its error, and its callback is
    /// called.
    void cancel(const std::shared_ptr<Request>& request, std::string why = "cancelled");

private:
    struct Impl;
    std::shared_ptr<Request> start(std::shared_ptr<Request> req, std::string body, RequestOptions options);
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
