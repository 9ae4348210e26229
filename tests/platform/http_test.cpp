// Web requests against a small server on this machine: answers, failures, limits, files, and
// delivery on the main loop to callbacks and routines.
#include "engine/engine.h"
#include "platform/cloud_documents.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/service_address.h"
#include "support/local_server.h"
#include "temp_folder.h"

#include "support/ports.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// A server on 127.0.0.1 with the few answers the tests need.
struct TestServer {
    httplib::Server server;

    TestServer() {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Frog", "Tavi");
            res.set_content("hi tavi", "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // The request's headers are sent back under other names, so the test can see what the
            // client really sent.
            res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Got-Key", req.get_header_value("X-Key"));
            res.set_content(req.body, "application/json");
        });
        server.Get("/moved",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // 700 ms serves two cases: it is longer than the 0.2 seconds of the quick options and
        // shorter than the one second of silence the patient ones allow.
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(700ms);
            res.set_content("late", "text/plain");
        });
        // Silent for longer than the patient options' one second, so only the stall limit can end
        // this request.
        server.Get("/stalled", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(1800ms);
            res.set_content("too late", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(300000, 'b'), "application/octet-stream");
        });
        // Serving starts last, when every route is registered.
        serving.start(server);
    }
    // Declared after the server, so it is destroyed first, while the server it was started with
    // still exists.
    testing_support::Serving serving;
    std::string url(const char* path) const { return serving.url(path); }
};

/// Pumps as the main loop would until `req` is done, or five seconds pass.
void pumpUntilDone(Http& http, const std::shared_ptr<Request>& req) {
    // The limit turns a lost request into a failed check instead of a hang. Nothing tells the
    // caller which way the loop ended, so callers look at the request afterwards.
    auto end = std::chrono::steady_clock::now() + 5s;
    while (!req->done() && std::chrono::steady_clock::now() < end) {
        http.pump();
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace

// Filling the table starts every request, so they run side by side while the loop checks them one
// after another. Pumping for one case may also complete later ones, whose turn then passes without
// waiting.
TEST(PlatformHttp, AnswersAndFailuresArriveAsTheyShould) {
    TestServer server;
    Http http;
    struct Case {
        const char* name;
        std::shared_ptr<Request> req;
        int status;
        std::string body;  ///< expected body when `error` is empty
        std::string error; ///< expected words in the error; empty for none
    };
    RequestOptions quick;
    quick.timeoutSeconds = 0.2;
    RequestOptions small;
    // A third of what "/big" sends.
    small.maxBodyBytes = 100000;
    RequestOptions patient; // no limit on the whole request, only on silence
    patient.timeoutSeconds = 0;
    patient.stallSeconds = 1;
    // Status 0 means the status is not compared. The row that is too large still expects 200,
    // because the status arrives ahead of the body that breaks the limit.
    Case cases[] = {
        {"get", http.get(server.url("/hello")), 200, "hi tavi", ""},
        {"post", http.post(server.url("/echo"), R"({"coins":5})", {{"X-Key", "k1"}}), 200, R"({"coins":5})",
         ""},
        {"redirect", http.get(server.url("/moved")), 200, "hi tavi", ""},
        {"head", http.head(server.url("/hello")), 200, "", ""},
        {"not found", http.get(server.url("/nothing")), 404, "", ""},
        {"time-out", http.get(server.url("/slow"), quick), 0, "", "timed out"},
        {"stalled", http.get(server.url("/stalled"), patient), 0, "", "timed out"},
        {"slow but going", http.get(server.url("/slow"), patient), 200, "late", ""},
        {"too large", http.get(server.url("/big"), small), 200, "", "too large"},
        {"refused", http.get("http://127.0.0.1:" + std::to_string(testing_support::unusedPort()) + "/"), 0,
         "", "could not connect"},
        {"scheme", http.get("file:///etc/passwd"), 0, "", "not supported"},
    };
    auto started = std::chrono::steady_clock::now();
    // Even an answer that is already here stays undelivered until pump runs, so this holds however
    // fast the server is.
    EXPECT_FALSE(cases[0].req->done()); // nothing finishes before the main loop pumps
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        pumpUntilDone(http, c.req);
        ASSERT_TRUE(c.req->done());
        if (c.status) {
            EXPECT_EQ(c.req->status, c.status);
        }
        if (c.error.empty()) {
            EXPECT_EQ(c.req->error, "");
            // An empty expected body is not compared either, which leaves the 404 row free to
            // carry any page. The HEAD row is checked for an empty body separately below.
            if (!c.body.empty()) {
                EXPECT_EQ(c.req->body, c.body);
            }
        } else {
            // Only the telling words are looked for, so the rest of the message may change. The
            // whole error is printed when they are missing.
            EXPECT_NE(c.req->error.find(c.error), std::string::npos) << c.req->error;
            EXPECT_FALSE(c.req->ok());
        }
    }
    // The longest wait should be the stalled request, given up after about one second of silence.
    // Three seconds leave room for a slow machine and still show that the limits work.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_TRUE(cases[0].req->ok());
    // Header names are kept in lower case: the server sent "X-Frog".
    EXPECT_EQ(cases[0].req->headers["x-frog"], "Tavi");
    // The post passed only X-Key, so the JSON content type was added by post itself.
    EXPECT_EQ(cases[1].req->headers["x-got-type"], "application/json");
    EXPECT_EQ(cases[1].req->headers["x-got-key"], "k1");
    EXPECT_EQ(cases[3].req->headers["x-frog"], "Tavi") << "the headers of a HEAD";
    EXPECT_EQ(cases[3].req->body, "") << "and no body";
    // A 404 is a completed exchange with an empty error, yet it does not count as ok.
    EXPECT_FALSE(cases[4].req->ok());
    // Failed and refused requests must be taken off the count as well as the answered ones.
    EXPECT_EQ(http.running(), 0u);
}

TEST(PlatformHttp, DownloadWritesTheFileWholeOrNotAtAll) {
    TestServer server;
    TempFolder t;
    Http http;
    auto good = http.download(server.url("/hello"), t.path / "hello.txt");
    // The server answers this one, but with 404, and that answer must not end up as a file.
    auto missing = http.download(server.url("/nothing"), t.path / "nothing.txt");
    pumpUntilDone(http, good);
    // The same Http serves both downloads, so this one may already be done, and the call then
    // returns at once.
    pumpUntilDone(http, missing);
    EXPECT_TRUE(good->ok());
    EXPECT_EQ(Files::readText(t.path / "hello.txt"), "hi tavi");
    EXPECT_EQ(missing->status, 404);
    // Comparing the whole listing rules out both "nothing.txt" and any partial file under another
    // name.
    EXPECT_EQ(Files::list(t.path), std::vector<std::string>{"hello.txt"});
}

TEST(PlatformHttp, CallbacksAndRoutinesHearOfTheAnswerOnTheMainLoop) {
    TestServer server;
    Http http;
    std::vector<std::string> heard;
    auto failing = http.get(server.url("/hello"));
    // Registered on the first request, so its exception has to be contained by the delivery, or
    // the callback and routine of the second could go unheard.
    failing->whenDone([](Request&) { throw std::runtime_error("a careless callback"); });
    auto req = http.get(server.url("/hello"));
    req->whenDone([&](Request& r) { heard.push_back("callback " + r.body); });

    // Waits for the same request as the callback. start launches the routine, which is suspended
    // at co_await until the request is done and then reads its body.
    struct Fetcher : engine::Component {
        std::shared_ptr<Request> req;
        std::vector<std::string>* heard = nullptr;
        void start() override { run(wait()); }
        engine::Routine wait() {
            co_await req;
            heard->push_back("routine " + req->body);
        }
    };
    engine::Engine e;
    // The request and the list are filled in while the scene is built, since the routine begun by
    // start uses both.
    e.world().addScene("S", [&](engine::Scene& s) {
        auto& f = s.create("F").add<Fetcher>();
        f.req = req;
        f.heard = &heard;
    });
    e.world().loadNow("S");
    // Both calls are needed in each frame: pump delivers the answer and calls the callbacks, step
    // lets the engine resume the routine. That order is also why the callback is heard before the
    // routine.
    for (int frame = 0; frame < 2000 && (heard.size() < 2 || !failing->done()); ++frame) {
        http.pump();
        e.step(1.0f / 60);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"callback hi tavi", "routine hi tavi"}));
    // The careless callback's error was reported and ended only that callback.
    EXPECT_TRUE(failing->ok());
    // The exception is caught, but not lost: its text turns up among the world's errors.
    auto& errors = e.world().errors().entries;
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](auto& s) { return s.find("a careless callback") != std::string::npos; }));
    req->whenDone([&](Request&) { heard.push_back("late"); }); // already done: called at once
    EXPECT_EQ(heard.back(), "late");
}

TEST(PlatformHttp, ACallbackOwnedByAComponentEndsWithIt) {
    TestServer server;
    Http http;
    engine::Engine e;
    auto& owner = e.world().create("Owner").add<engine::Component>();
    auto& stays = e.world().create("Stays").add<engine::Component>();
    int heardByGone = 0, heardByStaying = 0;
    auto req = http.get(server.url("/hello"));
    // Passing a component ties the callback to its life. The second request does the same with a
    // component that stays, to show that owned callbacks are otherwise delivered.
    req->whenDone(owner, [&](Request&) { ++heardByGone; });
    auto other = http.get(server.url("/hello"));
    other->whenDone(stays, [&](Request&) { ++heardByStaying; });
    // Nothing has been pumped yet, so the callback cannot have run before its owner goes.
    owner.object().destroy();
    for (int frame = 0; frame < 2000 && !(req->done() && other->done()); ++frame) {
        http.pump();
        e.step(1.0f / 60);
        std::this_thread::sleep_for(1ms);
    }
    // Only the callback is dropped; the request itself still runs to its end.
    EXPECT_TRUE(req->ok());
    EXPECT_EQ(heardByGone, 0);
    EXPECT_EQ(heardByStaying, 1);
}

TEST(PlatformCloudDocuments, ACallWithNoWayThroughFailsAtOnceAndSaysWhy) {
    Http http;
    CloudDocuments documents(http);
    struct Case {
        const char* base;
        const char* user;
        const char* token;
        const char* message;
    } cases[] = {
        {"", "u1", "t1", "offline"},
        {"http://127.0.0.1:9", "u1", "", "not signed in"},
        {"http://127.0.0.1:9", "../u1", "t1", "offline"}, // would leave the collection
    };
    for (const auto& c : cases) {
        // The documents object was made before this, so the base has to be looked up at each call
        // and not remembered from construction.
        setServiceBase(c.base);
        for (auto call :
             {documents.read(c.user, c.token), documents.write(c.user, c.token, {{"coins", 5}})}) {
            // http.pump is never called here, so a call that waited for the network could not be
            // done. It must have been refused before anything was sent.
            ASSERT_TRUE(call->done()) << c.message;
            EXPECT_EQ(call->outcome, DocumentCall::Outcome::failed) << c.message;
            EXPECT_EQ(call->message, c.message);
        }
    }
    // The base is shared by the whole process and would otherwise reach later tests.
    setServiceBase("");
}
