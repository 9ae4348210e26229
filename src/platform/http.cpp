/*
 * Runs web requests through libcurl's multi interface without blocking the main loop. The starting
 * methods fill in a Request and hand it to start, which sets up a Transfer and puts it in the map
 * of running ones, keyed by its curl handle. Each pump lets libcurl move data, during which onBody
 * and onHeader fill the Request, then takes finished transfers out and calls their callbacks. A
 * Request is shared with the caller and may outlive its Transfer. Nothing here is locked, so one
 * thread must make the calls.
 */
#include "platform/http.h"

#include "platform/detail/curl_library.h"

#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/log.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace platform {

namespace {

/// The library, set by the first request that finds it; every other call follows such a request.
const detail::Curl* lib = nullptr;

const Log logger("Http");

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return std::string(s);
}

/// One request on its way.
struct Transfer {
    std::shared_ptr<Request> req;
    CURL* easy = nullptr;
    // libcurl does not copy this list, so it must live as long as the handle uses it.
    curl_slist* sendHeaders = nullptr;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    std::optional<std::filesystem::path> saveTo;
    char errorText[CURL_ERROR_SIZE] = {};

    // A handle that was added to the multi handle must be removed from it before this runs.
    ~Transfer() {
        lib->curl_slist_free_all(sendHeaders);
        lib->curl_easy_cleanup(easy);
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::size_t n = size * count;
        // With a limit of 10 and 8 bytes held, 2 more are taken and 3 are refused. The flag lets
        // pump name the cause, as libcurl reports just a write error.
        if (t->req->body.size() + n > t->maxBody) {
            t->tooLarge = true;
            return 0; // ends the transfer
        }
        t->req->body.append(data, n);
        t->req->received += n;
        return n;
    }

    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        std::string_view line(data, size * count);
        if (line.rfind("HTTP/", 0) == 0) {
            t->req->headers.clear(); // a new answer after a redirect
        } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
            std::string name;
            for (char c : trim(line.substr(0, colon))) name += lower(c);
            std::string value = trim(line.substr(colon + 1));
            auto [it, fresh] = t->req->headers.emplace(name, value);
            // A repeated header is joined: "a" then "b" under one name gives "a, b".
            if (!fresh) it->second += ", " + value;
        }
        return size * count;
    }
};

} // namespace

struct Http::Impl {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
};

void Request::whenDone(std::function<void(Request&)> callback) {
    if (done_) {
        callback(*this);
        return;
    }
    // One callback is kept: a second call before the end replaces the first.
    callback_ = std::move(callback);
}

void Request::whenDone(engine::Component& owner, std::function<void(Request&)> callback) {
    engine::Ref<engine::Component> alive(&owner);
    whenDone([alive, callback = std::move(callback)](Request& r) {
        if (alive) callback(r);
    });
}

Http::Http() : impl_(std::make_unique<Impl>()) {}

Http::~Http() {
    for (auto& [easy, t] : impl_->transfers) {
        lib->curl_multi_remove_handle(impl_->multi, easy);
        t->req->error = "abandoned";
        t->req->done_ = true;
    }
    impl_->transfers.clear();
    if (impl_->multi) lib->curl_multi_cleanup(impl_->multi);
}

// Starting -----------------------------------------------------------------------------------------

std::shared_ptr<Request> Http::get(const std::string& url, RequestOptions options) {
    auto req = std::make_shared<Request>();
    req->method = "GET";
    req->url = url;
    return start(std::move(req), {}, std::move(options));
}

std::shared_ptr<Request> Http::head(const std::string& url, RequestOptions options) {
    auto req = std::make_shared<Request>();
    req->method = "HEAD";
    req->url = url;
    return start(std::move(req), {}, std::move(options));
}

std::shared_ptr<Request> Http::post(const std::string& url, std::string body, Headers headers,
                                    RequestOptions options) {
    auto req = std::make_shared<Request>();
    req->method = "POST";
    req->url = url;
    // On the same name the argument wins over options.headers; names are compared exactly,
    // capitals included.
    for (auto& [name, value] : headers) options.headers[name] = value;
    return start(std::move(req), std::move(body), std::move(options));
}

std::shared_ptr<Request> Http::put(const std::string& url, std::string body, Headers headers,
                                   RequestOptions options) {
    auto req = std::make_shared<Request>();
    req->method = "PUT";
    req->url = url;
    for (auto& [name, value] : headers) options.headers[name] = value;
    return start(std::move(req), std::move(body), std::move(options));
}

std::shared_ptr<Request> Http::download(const std::string& url, const std::filesystem::path& file,
                                        RequestOptions options) {
    options.saveTo = file;
    // A limit equal to the default of 8 MiB is raised to 256 MiB (268435456 bytes); any other is
    // kept.
    if (options.maxBodyBytes == RequestOptions{}.maxBodyBytes) options.maxBodyBytes = 256u << 20;
    return get(url, std::move(options));
}

std::shared_ptr<Request> Http::start(std::shared_ptr<Request> req, std::string body, RequestOptions options) {
    // libcurl is looked up by the first request, not the constructor. While that fails, multi
    // stays null, so each new request tries again and otherwise ends at once with an error.
    if (!impl_->multi) {
        std::string missing;
        lib = detail::curl(missing);
        if (lib) impl_->multi = lib->curl_multi_init();
        if (!impl_->multi) {
            req->error = lib ? "could not start the request" : missing;
            req->done_ = true;
            return req;
        }
    }
    auto t = std::make_unique<Transfer>();
    t->req = req;
    t->easy = lib->curl_easy_init();
    t->maxBody = options.maxBodyBytes;
    t->saveTo = options.saveTo;
    CURL* e = t->easy;
    lib->curl_easy_setopt(e, CURLOPT_URL, req->url.c_str());
    lib->curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    lib->curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes, so an answer cannot lead to a file: URL.
    lib->curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    lib->curl_easy_setopt(e, CURLOPT_MAXREDIRS, long(options.maxRedirects));
    lib->curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(options.timeoutSeconds * 1000));
    if (options.stallSeconds > 0) {
        lib->curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // A value of 0.5 would become 0, which turns the check off in libcurl, so one second is
        // the least.
        lib->curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, long(options.stallSeconds)));
    }
    lib->curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    lib->curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // Lets libcurl refuse a body whose announced size is too large; onBody counts what really
    // arrives.
    lib->curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
    lib->curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    // The Transfer sits on the heap, so this address stays right when the unique_ptr moves into
    // the map.
    lib->curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    lib->curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    lib->curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    lib->curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    if (req->method == "HEAD") lib->curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    if (req->method == "POST" || req->method == "PUT") {
        // The post fields below make this a POST; this option changes just the method word that is
        // sent.
        if (req->method == "PUT") lib->curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
        // Must be set before the copy: with the size known, a body holding zero bytes is copied
        // whole rather than up to the first one.
        lib->curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
        lib->curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
        // The game posts JSON unless told otherwise; and it does not wait for "100 Continue".
        bool typed = false;
        for (auto& [name, value] : options.headers) {
            std::string n;
            for (char c : name) n += lower(c);
            typed = typed || n == "content-type";
        }
        if (!typed) t->sendHeaders = lib->curl_slist_append(t->sendHeaders, "Content-Type: application/json");
        // An entry with nothing after the colon makes libcurl leave that header out.
        t->sendHeaders = lib->curl_slist_append(t->sendHeaders, "Expect:");
    }
    for (auto& [name, value] : options.headers)
        t->sendHeaders = lib->curl_slist_append(t->sendHeaders, (name + ": " + value).c_str());
    lib->curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->sendHeaders);

    if (lib->curl_multi_add_handle(impl_->multi, e) != CURLM_OK) {
        // Finished by the next pump like any other failure.
        req->error = "could not start the request";
        req->done_ = true;
        return req;
    }
    // From here the map owns the Transfer, and running, cancel and pump can find it.
    impl_->transfers.emplace(e, std::move(t));
    return req;
}

// Running ------------------------------------------------------------------------------------------

std::size_t Http::running() const { return impl_->transfers.size(); }

namespace {

void callBack(const std::shared_ptr<Request>& req, std::function<void(Request&)> callback) {
    if (!callback) return;
    // An exception is reported and stops here, so the callbacks of other finished requests still
    // run.
    try {
        callback(*req);
    } catch (const std::exception& e) {
        engine::reportError("web request " + req->url, e.what());
    } catch (...) {
        engine::reportError("web request " + req->url, "an unknown error");
    }
}

} // namespace

void Http::cancel(const std::shared_ptr<Request>& request, std::string why) {
    auto it = std::find_if(impl_->transfers.begin(), impl_->transfers.end(),
                           [&](const auto& entry) { return entry.second->req == request; });
    if (it == impl_->transfers.end()) return;
    lib->curl_multi_remove_handle(impl_->multi, it->first);
    impl_->transfers.erase(it);
    request->error = std::move(why);
    request->body.clear();
    request->done_ = true;
    // Comes last, when the entry is gone and the request is done, so the callback may start or
    // cancel requests. exchange empties the slot, so it cannot be called twice.
    callBack(request, std::exchange(request->callback_, nullptr));
}

void Http::pump() {
    if (impl_->transfers.empty()) return;
    int stillRunning = 0;
    lib->curl_multi_perform(impl_->multi, &stillRunning);

    // Callbacks wait in this list until the loop ends, because they may start or cancel requests
    // and so change the map.
    std::vector<std::shared_ptr<Request>> finished;
    int left = 0;
    while (CURLMsg* msg = lib->curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        auto it = impl_->transfers.find(msg->easy_handle);
        if (it == impl_->transfers.end()) continue;
        Transfer& t = *it->second;
        Request& r = *t.req;
        long status = 0;
        lib->curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // Stays 0 when no answer came. A 404 is no libcurl error: error stays empty, the body is
        // kept, and ok() is false through the status.
        r.status = int(status);
        // Read before the handle is removed below, since msg is no longer valid after that.
        CURLcode rc = msg->data.result;
        if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
            r.error = fmt::format("too large: the body is over {} bytes", t.maxBody);
        } else if (rc == CURLE_OPERATION_TIMEDOUT) {
            r.error = "timed out";
        } else if (rc == CURLE_COULDNT_CONNECT) {
            r.error = "could not connect";
        } else if (rc != CURLE_OK) {
            r.error = t.errorText[0] ? t.errorText : lib->curl_easy_strerror(rc);
        }
        // Drops the part that came; received keeps its count.
        if (!r.error.empty()) r.body.clear();
        // Set before ok() is asked, which is false until then.
        r.done_ = true;
        if (t.saveTo && r.ok()) {
            if (!Files::writeAtomic(*t.saveTo, r.body)) r.error = "could not write " + t.saveTo->string();
            r.body.clear();
        }
        if (!r.error.empty()) logger.info("{} {}: {}", r.method, redact(r.url), r.error);
        // Keeps the Request alive past erase, which destroys the Transfer and its share.
        finished.push_back(t.req);
        lib->curl_multi_remove_handle(impl_->multi, t.easy);
        impl_->transfers.erase(it);
    }
    for (auto& req : finished) callBack(req, std::exchange(req->callback_, nullptr));
}

} // namespace platform
