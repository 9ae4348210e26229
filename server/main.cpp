// fernwick-server: the stand-in for the game's hosted services (web service, sign-in, cloud documents,
// remote configuration, news files), over HTTP on one port, with all its data in one folder.
//
//   fernwick-server --data DIR [--port N] [--bind ADDR]
//
// It listens on loopback unless told otherwise, prints "listening on <address>" once it accepts
// requests, and stops cleanly on SIGINT or SIGTERM.

#include "config.h"
#include "geo.h"
#include "news.h"
#include "routes.h"
#include "secrets.h"
#include "store.h"

#include <httplib.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path data;
    int port = 8787; ///< 0: any free port
    std::string bind = "127.0.0.1";
};

const char* const usage = "usage: fernwick-server --data DIR [--port N] [--bind ADDR]\n"
                          "  --data DIR   where the database, config.json, geo.json, news/ and outbox/ live\n"
                          "  --port N     the port to listen on (default 8787; 0 picks a free one)\n"
                          "  --bind ADDR  the address to listen on (default 127.0.0.1, this machine only)\n";

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") return std::nullopt;
        if (i + 1 >= argc) return std::nullopt;
        std::string v = argv[++i];
        if (a == "--data") {
            o.data = v;
        } else if (a == "--bind") {
            o.bind = v;
        } else if (a == "--port") {
            char* end = nullptr;
            long n = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0' || n < 0 || n > 65535) return std::nullopt;
            o.port = static_cast<int>(n);
        } else {
            return std::nullopt;
        }
    }
    if (o.data.empty()) return std::nullopt;
    return o;
}

std::string addressOf(const std::string& host, int port) {
    bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

/// Makes `folder` when missing; only its owner may look inside.
/// The folder of the running program.
fs::path programFolder() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

void makeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

} // namespace

int main(int argc, char** argv) {
    auto options = parse(argc, argv);
    if (!options) {
        std::fputs(usage, stderr);
        return 2;
    }
    spdlog::set_default_logger(spdlog::stderr_color_mt("server"));
    spdlog::set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    if (!server::secrets::start()) {
        spdlog::critical("the crypto library cannot start");
        return 1;
    }

    // Signals are taken by one thread with sigwait, never by a handler: every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        makeFolder(options->data);
        makeFolder(options->data / "outbox");
        fs::create_directories(options->data / "news");
        server::Store store(options->data / "fernwick.db");
        server::Services services{server::Accounts(store),
                                  server::WebService(store),
                                  server::Documents(store),
                                  server::RemoteSettings(options->data / "config.json"),
                                  server::GeoSettings(options->data / "geo.json"),
                                  server::Outbox(options->data / "outbox"),
                                  options->data / "news",
                                  {}};
        services.settings.createDefaults();
        server::seedNews(programFolder() / "news_seed", options->data / "news",
                         options->data / "config.json");
        services.geo.createDefaults();

        httplib::Server http;
        server::installRoutes(http, services);
        int port = options->port;
        if (port == 0) {
            port = http.bind_to_any_port(options->bind);
        } else if (!http.bind_to_port(options->bind, port)) {
            port = -1;
        }
        if (port <= 0) {
            spdlog::critical("cannot listen on {}", addressOf(options->bind, options->port));
            return 1;
        }
        services.listeningAddress = addressOf(options->bind, port);

        std::atomic<bool> signalled = false;
        std::thread stopper([&] {
            int which = 0;
            sigwait(&stopSignals, &which);
            signalled = true;
            http.stop();
        });
        spdlog::info("data in {}, schema version {}", options->data.string(), store.version());
        std::printf("listening on %s\n", services.listeningAddress.c_str());
        std::fflush(stdout);
        bool clean = http.listen_after_bind();
        if (!signalled) kill(getpid(), SIGTERM); // wakes the stopper so it can be joined
        stopper.join();
        spdlog::info("stopped");
        return (clean || signalled) ? 0 : 1;
    } catch (const std::exception& e) {
        spdlog::critical("{}", e.what());
        return 1;
    }
}
