#pragma once
// The remote configuration: one JSON object in config.json that the operator edits by hand, read
// afresh for every request so that an edit shows at once. "server_url", the web service's address,
// is the server's own address unless the operator sets it (to the public address behind a proxy).

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace server {

class RemoteSettings {
public:
    explicit RemoteSettings(std::filesystem::path file) : file_(std::move(file)) {}

    /// Writes the default file when there is none.
    void createDefaults() const;
    /// The settings as served, "{server_url}" in every text replaced by the public address; throws
    /// std::runtime_error when the file is not a JSON object.
    nlohmann::ordered_json answer(const std::string& ownAddress) const;
    /// The address the server is known by outside: the configured "server_url", else `ownAddress`.
    std::string publicAddress(const std::string& ownAddress) const;

private:
    std::filesystem::path file_;
};

} // namespace server
