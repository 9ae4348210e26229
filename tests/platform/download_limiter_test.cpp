// The download budget: what arrives between two looks is added to the total, a download that passes
// the budget is stopped for good, one within it ends as it would, and there is one limiter.
#include "engine/scene/world.h"
#include "platform/downloads/global_download_limiter.h"
#include "platform/http.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr std::size_t piece = 30 * 1024;
constexpr int pieces = 4;

/// Serves "/trickle", 4 pieces of 30 KB, each sent only once the test lets it go.
struct TrickleServer {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex lock;
    std::condition_variable moved;
    int allowed = 0;
    bool closing = false;

    TrickleServer() {
        server.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(piece * pieces, "application/octet-stream",
                                     [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         std::unique_lock g(lock);
                                         const int next = static_cast<int>(offset / piece);
                                         moved.wait(g, [&] { return closing || next < allowed; });
                                         if (closing) return false;
                                         const std::string bytes(piece, 'k');
                                         return sink.write(bytes.data(), bytes.size());
                                     });
        });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TrickleServer() {
        {
            std::lock_guard g(lock);
            closing = true;
        }
        moved.notify_all();
        server.stop();
        thread.join();
    }
    void allow(int n) {
        {
            std::lock_guard g(lock);
            allowed = n;
        }
        moved.notify_all();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/trickle"; }
};

struct Limits : ::testing::Test {
    shell::testing::ShellHost game;
    TrickleServer web;
    GlobalDownloadLimiter* limiter = nullptr;

    void SetUp() override {
        game.show([&](engine::Scene& s) {
            limiter = &s.create("GlobalDownloadLimiter").add<GlobalDownloadLimiter>();
        });
    }
    /// Frames, with the real time a transfer needs, until `done` holds (at most five seconds).
    template <class F>
    bool runUntil(F done) {
        for (auto until = std::chrono::steady_clock::now() + 5s; !done();) {
            if (std::chrono::steady_clock::now() > until) return false;
            game.frames();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    /// Lets the server send `n` pieces in all, waits for them, then gives the limiter one more look.
    void arrive(const std::shared_ptr<platform::Request>& req, int n) {
        web.allow(n);
        ASSERT_TRUE(runUntil([&] { return req->done() || req->received >= piece * n; }));
        game.frames(65);
    }
};

} // namespace

TEST_F(Limits, WhatArrivesBetweenLooksCountsOnceAndPassingTheBudgetStopsTheDownload) {
    ASSERT_EQ(GlobalDownloadLimiter::Instance.get(), limiter);
    limiter->loadSpeedLimit = 70;
    auto req = game.host->http().get(web.url());
    limiter->run(limiter->DownloadWithLimit(req));
    arrive(req, 1);
    EXPECT_FLOAT_EQ(limiter->totalDownloadedBytes, 30);
    // 60 KB in all is within the budget, however often the limiter looked.
    arrive(req, 2);
    EXPECT_FLOAT_EQ(limiter->totalDownloadedBytes, 60);
    EXPECT_FALSE(req->done());
    arrive(req, 3);
    ASSERT_TRUE(req->done());
    EXPECT_EQ(req->error, GlobalDownloadLimiter::overBudget);
    EXPECT_TRUE(req->body.empty());
    EXPECT_EQ(limiter->totalDownloadedBytes, 0);
    // It is not started over.
    game.frames(130);
    EXPECT_EQ(game.host->http().running(), 0u);
}

TEST_F(Limits, ADownloadWithinTheBudgetEndsWholeAndTheTotalGoesBackToNothing) {
    limiter->loadSpeedLimit = 200;
    auto req = game.host->http().get(web.url());
    limiter->run(limiter->DownloadWithLimit(req));
    arrive(req, 2);
    EXPECT_FLOAT_EQ(limiter->totalDownloadedBytes, 60);
    arrive(req, pieces);
    ASSERT_TRUE(req->ok());
    EXPECT_EQ(req->body.size(), piece * pieces);
    EXPECT_EQ(limiter->totalDownloadedBytes, 0);
}

TEST_F(Limits, ASecondLimiterTakesItsObjectAway) {
    engine::Object* second = nullptr;
    auto& scene = *engine::world().loadedScenes().front();
    second = &scene.create("Another limiter");
    engine::Ref<engine::Object> alive(*second);
    second->add<GlobalDownloadLimiter>();
    game.frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(GlobalDownloadLimiter::Instance.get(), limiter);
}
