#pragma once
/// The remote settings service: a set of named values (news page, links, language packs, the update
/// notice) that the studio can change without a new release. A fetch asks the configured source for
/// them; the answer arrives on the main loop and every listener of `fetchCompleted` is told, whoever
/// asked. Only a fetch that brings a settings object completes; a failed one or garbage is silent.
/// With no source configured no fetch ever completes, so every value reads as its default.

#include "engine/scene/signal.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Http;

class RemoteConfig {
public:
    // The source
    /// An http or https address that answers one JSON object of settings; empty: none.
    void setSource(std::string url);
    /// The configured address: the one set, else the services' "/config" (none while offline).
    std::string source() const;

    // Fetching
    /// What a fetch may tell the source of the player and of the build to choose its settings by.
    /// The game tells it nothing: the records have no fields, and the request carries none.
    struct Attributes {};
    /// Asks the source for the settings; nothing happens without a source. Never throws.
    void fetch(Http& http, const Attributes& user = {}, const Attributes& app = {});
    /// A fetch has completed with `values` (a JSON object; anything else counts as no settings):
    /// they replace the settings, then every listener is told.
    void complete(const nlohmann::json& values);
    /// Raised after every completed fetch, for the whole process.
    engine::Signal<> fetchCompleted;
    /// True once a fetch has completed in this run.
    bool fetched() const { return fetched_; }

    // Reading the last fetched settings
    std::vector<std::string> keys() const;
    /// The value as JSON text, or `def` when there is none.
    std::string valueJson(const std::string& key, const std::string& def) const;
    /// A true/false value (or the text "true"/"false"); `def` otherwise.
    bool getBool(const std::string& key, bool def = false) const;
    /// A whole number (or its decimal text); `def` otherwise.
    std::int64_t getInt(const std::string& key, std::int64_t def = 0) const;
    /// A text value; `def` otherwise.
    std::string getString(const std::string& key, const std::string& def = {}) const;

    /// Back to a run with nothing fetched and no source set (for tests).
    void reset();

private:
    const nlohmann::json* value(const std::string& key) const;

    nlohmann::json values_ = nlohmann::json::object();
    std::string source_;
    bool sourceSet_ = false;
    bool fetched_ = false;
};

/// The game's remote settings.
RemoteConfig& remoteConfig();

} // namespace platform
