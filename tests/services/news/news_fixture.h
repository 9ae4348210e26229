#pragma once
// A headless game with a small web server of pictures and videos on this machine, for the news page's
// tests: it counts the requests each path received.

#include "../../shell/shell_fixture.h"
#include "engine/render/image_ops.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace news_testing {

/// A small picture of one colour, PNG-encoded.
inline std::string pngOf(std::uint32_t pixel, int side = 4) {
    auto bytes = engine::render::encodePng(engine::render::Image::filled(side, side, pixel));
    return {bytes.begin(), bytes.end()};
}

struct PictureServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::map<std::string, int> hits;
    std::map<std::string, std::string> files; ///< path → body; anything else answers 404

    PictureServer() {
        server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard g(lock);
            ++hits[req.path];
            auto it = files.find(req.path);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        server.set_keep_alive_max_count(1); // so that stopping never waits for an idle connection
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PictureServer() {
        server.stop();
        thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    int hitsOf(const std::string& path) {
        std::lock_guard g(lock);
        return hits[path];
    }
};

/// Runs frames until `done` holds, at most five seconds of real time.
template <class F>
bool runUntil(shell::testing::ShellHost& game, F done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        game.frames();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Every file under `folder`, relative to it.
inline std::vector<std::string> filesUnder(const std::filesystem::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        if (it->is_regular_file()) out.push_back(std::filesystem::relative(it->path(), folder).string());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace news_testing
