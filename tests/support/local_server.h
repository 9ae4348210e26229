#pragma once
// Small web servers on 127.0.0.1 for the tests of the web requests and the services' clients.

#include "support/ports.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

/// Serves a server on 127.0.0.1 from a thread of its own, from `start` (once it listens) until
/// destruction. Declare it after everything the server's handlers use, so that it stops first.
class Serving {
public:
    Serving() = default;
    ~Serving() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

    /// Serves `server`, whose answers are all set, on `port` or on any free one for 0. A port it
    /// cannot have leaves `port()` at 0, serving nothing.
    void start(httplib::Server& server, int port = 0) {
        server_ = &server;
        if (port == 0)
            port_ = std::max(0, server.bind_to_any_port("127.0.0.1"));
        else if (server.bind_to_port("127.0.0.1", port))
            port_ = port;
        if (port_ == 0) return;
        thread_ = std::thread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server* server_ = nullptr;
    std::thread thread_;
    int port_ = 0;
};

} // namespace testing_support
