/*
 * Fetches a JSON object of named settings over HTTP and answers typed reads from the last one
 * received. `fetch` starts a request and returns; when the answer comes, its callback hands a
 * settings object to `complete`, which replaces the values and then raises `fetchCompleted`. A
 * failure before that point leaves the earlier values as they were. The getters look keys up
 * through `value` and give the caller's default when the key is absent or its kind does not fit.
 */
#include "platform/remote_config.h"

#include "platform/files.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/service_address.h"

#include <charconv>

namespace platform {

namespace {
const Log configLog{"RemoteConfig"};
}

void RemoteConfig::setSource(std::string url) {
    source_ = std::move(url);
    // Kept apart from the text so that an empty address counts as a choice: `setSource("")` turns
    // fetching off, where an unset source falls back to "/config".
    sourceSet_ = true;
}

std::string RemoteConfig::source() const {
    if (sourceSet_) return source_;
    return serviceUrl("/config");
}

void RemoteConfig::fetch(Http& http, const Attributes&, const Attributes&) {
    std::string url = source();
    if (url.empty()) {
        configLog.debug("no source of remote settings: every setting keeps its default");
        return;
    }
    if (!Links::allowed(url)) {
        configLog.warn("the source of remote settings is not a web address: {}", url);
        return;
    }
    auto request = http.get(url);
    request->whenDone([this](Request& r) {
        if (!r.ok()) {
            configLog.info("remote settings not fetched: {}",
                           r.error.empty() ? std::to_string(r.status) : r.error);
            return;
        }
        // Only an answer that is a settings object completes a fetch: garbage keeps the last settings.
        auto values = nlohmann::json::parse(r.body, nullptr, false);
        // With exceptions off, bad text parses to a discarded value, which is no object either, so
        // one test covers broken JSON, lists and bare numbers.
        if (!values.is_object()) {
            configLog.info("remote settings not fetched: the answer is not a settings object");
            return;
        }
        complete(values);
    });
}

void RemoteConfig::complete(const nlohmann::json& values) {
    // `values_` must stay an object: `keys` asks its iterators for a key, which the JSON library
    // allows on objects alone.
    values_ = values.is_object() ? values : nlohmann::json::object();
    fetched_ = true;
    // Raised last, so a listener already reads the new settings.
    fetchCompleted();
}

std::vector<std::string> RemoteConfig::keys() const {
    std::vector<std::string> out;
    for (auto it = values_.begin(); it != values_.end(); ++it) out.push_back(it.key());
    return out;
}

const nlohmann::json* RemoteConfig::value(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

std::string RemoteConfig::valueJson(const std::string& key, const std::string& def) const {
    const auto* v = value(key);
    return v ? v->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) : def;
}

bool RemoteConfig::getBool(const std::string& key, bool def) const {
    const auto* v = value(key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        if (*v == "true") return true;
        if (*v == "false") return false;
    }
    return def;
}

std::int64_t RemoteConfig::getInt(const std::string& key, std::int64_t def) const {
    const auto* v = value(key);
    if (!v) return def;
    if (v->is_number_integer()) return v->get<std::int64_t>();
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        std::int64_t n = 0;
        // The number must fill the whole text: "42" gives 42, while "42px" stops at the "p" and
        // gives `def`, as does a number too large for 64 bits.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec == std::errc() && end == s.data() + s.size()) return n;
    }
    return def;
}

std::string RemoteConfig::getString(const std::string& key, const std::string& def) const {
    const auto* v = value(key);
    return v && v->is_string() ? v->get<std::string>() : def;
}

void RemoteConfig::reset() {
    values_ = nlohmann::json::object();
    source_.clear();
    sourceSet_ = false;
    fetched_ = false;
    fetchCompleted.clear();
}

RemoteConfig& remoteConfig() {
    static RemoteConfig config;
    return config;
}

} // namespace platform
