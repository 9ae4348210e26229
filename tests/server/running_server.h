#pragma once
// The real fernwick-server, started on a free loopback port over a data folder of its own, and stopped
// with SIGTERM when the test ends. Its standard output and log are kept for the tests to read.

#include "platform/temp_folder.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace servertest {

class RunningServer {
    TempFolder folder_; // first: the other members are made inside it

public:
    /// Starts the server over `data` (a fresh folder when empty); fails the test when it does not listen.
    explicit RunningServer(std::filesystem::path data = {});
    ~RunningServer();
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    /// Sends SIGTERM and answers the exit status (-1 when it did not end of itself).
    int stop();

    httplib::Client client() const;
    /// POSTs `body` as JSON; an Authorization header when `token` is given.
    httplib::Result post(const std::string& path, const nlohmann::json& body,
                         const std::string& token = {}) const;

    std::string address; ///< "http://127.0.0.1:PORT"
    std::filesystem::path data;
    /// Everything the server printed and logged so far.
    std::string output() const;

private:
    pid_t pid_ = -1;
};

/// The reply body parsed as JSON (null when it does not parse).
nlohmann::json json(const httplib::Result& res);

/// Every row of every table of the server's database, as text: equal before and after means unchanged.
std::string databaseDump(const std::filesystem::path& data);

/// Every file under `folder` with its content.
std::string folderDump(const std::filesystem::path& folder);

} // namespace servertest
