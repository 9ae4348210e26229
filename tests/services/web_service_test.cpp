// The web service's clients against a small stand-in on this machine: the installation's id, the
// upgrade, the event queue and its file, the location, the analytics gate's initialisation, the remote
// settings' copy, and servers that are down, answer garbage or never answer.
#include "account/analytics_helper.h"
#include "account/login_time_tracker.h"
#include "account/registration_upgrade.h"
#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/service_address.h"
#include "platform/store.h"
#include "services/event_payload.h"
#include "services/event_tracker.h"
#include "services/geo_locator.h"
#include "services/remote_config_manager.h"
#include "services/server_config_manager.h"
#include "services/verolan_register_manager.h"
#include "support/local_server.h"

#include "support/ports.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using testing_support::unusedPort;

namespace {

/// The web service as the game sees it, keeping what it was sent. `mode` turns it into a server that
/// answers garbage or one that holds every answer until it is released.
class StandIn {
public:
    // The hang applies to the routes that go through `answer`: the location, both registrations,
    // `/track_event` and `/analytics`. `/config` knows normal and garbage, and `/ping` ignores the
    // mode.
    enum class Mode { normal, garbage, hang };
    struct Got {
        std::string path, body, contentType;
    };

    explicit StandIn(int port, json config = json::object()) : config_(std::move(config)) {
        // Records the request before any answer is made, so a request whose answer is held or
        // garbage still shows up in `got()`. The lock ends with the call and is not carried into a
        // wait.
        auto keep = [this](const httplib::Request& req) {
            std::lock_guard lock(mutex_);
            got_.push_back({req.path, req.body, req.get_header_value("Content-Type")});
        };
        auto answer = [this](httplib::Response& res, const std::string& body) {
            // Read once per answer: a request that began to wait under `hang` goes out with its
            // normal body after the release, whatever `mode` has become meanwhile.
            Mode m = mode.load();
            if (m == Mode::hang) {
                std::unique_lock lock(mutex_);
                // Waiting gives the mutex up, so other handlers and `got()` go on while an answer
                // is held. The condition covers the destructor's flag as well, otherwise a held
                // handler would keep the server from stopping.
                released_.wait(lock, [this] { return released || stopping_; });
            }
            if (m == Mode::garbage) return res.set_content("<html>teapot", "text/html");
            res.set_content(body, "application/json");
        };
        // Does not go through `answer`, so the settings still arrive while the mode is `hang`, and
        // a test can hold the event deliveries alone. The lambda copies `keep`, which is a local
        // of the constructor and is gone by the time a request comes.
        server_.Get("/config", [=, this](const httplib::Request& req, httplib::Response& res) {
            keep(req);
            if (mode == Mode::garbage) return res.set_content("<html>teapot", "text/html");
            std::lock_guard lock(mutex_);
            res.set_content(config_.dump(), "application/json");
        });
        server_.Get("/ping", [=](const httplib::Request& req, httplib::Response& res) {
            keep(req);
            res.status = 204;
        });
        server_.Get("/geo", [=, this](const httplib::Request& req, httplib::Response& res) {
            keep(req);
            answer(res, geo.dump());
        });
        // Both kinds of registration share one counter, so the reply tells which call it answers:
        // the first gives "inst-1" with user_id 41, the second "inst-2" with 42.
        for (const char* path : {"/register_anonymous", "/register"})
            server_.Post(path, [=, this](const httplib::Request& req, httplib::Response& res) {
                keep(req);
                // Counted before the answer is made, so a registration answered with garbage
                // counts too, and a test can wait for the count to learn that the request has
                // arrived.
                int n = ++registrations;
                answer(
                    res,
                    json{{"message", "ok"}, {"internal_id", "inst-" + std::to_string(n)}, {"user_id", 40 + n}}
                        .dump());
            });
        for (const char* path : {"/track_event", "/analytics"})
            server_.Post(path, [=](const httplib::Request& req, httplib::Response& res) {
                keep(req);
                answer(res, R"({"message":"ok"})");
            });
        // Comes after every route is in place, so that no request can meet a half-built server.
        serving_.start(server_, port);
    }
    // This body runs before any member is destroyed. The flag has to be set and the waiters woken
    // here, because `serving_`, the first member to go, has to stop a server whose handlers may
    // still be waiting.
    ~StandIn() {
        // A held answer lets go, so that the server can stop.
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
    }

    void release() {
        {
            std::lock_guard lock(mutex_);
            released = true;
        }
        released_.notify_all();
    }
    // Returns copies in order of arrival, so the caller can read them while the server's threads
    // go on adding to the list.
    std::vector<Got> got(const std::string& path) {
        std::lock_guard lock(mutex_);
        std::vector<Got> out;
        for (auto& g : got_)
            if (g.path == path) out.push_back(g);
        return out;
    }
    /// The types of the events delivered, in order of arrival.
    std::vector<std::string> eventTypes() {
        std::vector<std::string> out;
        // An event without a type yields an empty string, while a body that is not JSON throws and
        // fails the test.
        for (auto& g : got("/track_event")) out.push_back(json::parse(g.body).value("type", ""));
        return out;
    }

    std::atomic<Mode> mode{Mode::normal};
    std::atomic<int> registrations{0};
    json geo = {{"country", "RU"},
                {"city", "Москва"},
                {"latitude", 55.7558},
                {"longitude", 37.6173},
                {"timezone", "Europe/Moscow"}};
    // Guarded by `mutex_`, like `stopping_`; both are read inside the wait's condition, so a
    // change without the lock could be missed by a handler about to sleep.
    bool released = false;

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    json config_;
    std::vector<Got> got_;
    testing_support::Serving serving_; ///< last: it stops before what the answers use goes
};

/// One installation: a headless game on a home folder that outlives it, so that it can start again,
/// with the web service's clients on a kept object.
struct Installation {
    fs::path home;
    std::unique_ptr<engine::Host> host;

    // Builds the host only. A test can therefore fill the store or write the queue file between
    // this and `start()`, and the clients find those values when they load.
    explicit Installation(fs::path folder) : home(std::move(folder)) {
        engine::HostOptions o;
        o.home = home;
        o.data = fs::path(FT_BUILD_DIR) / "data";
        o.headless = true;
        // A fixed seed, so that the host is given the same one in every run.
        o.seed = 1;
        host = std::make_unique<engine::Host>(o);
    }
    // The host goes first, taking its world and the clients with it. The settings and the two
    // folders belong to the process and not to the host, so they are cleared by hand; otherwise
    // the next installation in the same test would begin with the last one's.
    ~Installation() {
        host.reset();
        platform::remoteConfig().reset();
        platform::Files::setDataFolder({});
        platform::Files::setPersistentFolder({});
    }
    platform::Store& store() { return host->store(); }
    fs::path queueFile() const { return platform::Files::persistentFolder() / "eventQueue.json"; }

    /// Loads the clients; `geo` adds the locator.
    void start(bool geo = false) {
        // Static, so every start in the process gets a scene name of its own: "Web0", "Web1" and
        // so on, across installations too.
        static std::atomic<int> n{0};
        std::string name = "Web" + std::to_string(n++);
        host->world().addScene(name, [geo](engine::Scene& s) {
            auto& o = s.create("Services");
            o.add<RemoteConfigManager>();
            o.add<ServerConfigManager>();
            o.add<VerolanRegisterManager>();
            o.add<EventTracker>();
            if (geo) o.add<GeoLocator>();
        });
        host->world().loadNow(name);
        // One frame passes before the caller looks, so the checks that directly follow `start()`
        // see the clients after their first frame.
        host->frame(1.0f / 60);
    }
    /// Runs frames of a tenth of a second until `done` holds or 5 s of real time pass.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) const {
        auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            host->frame(0.1f);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    /// Runs `seconds` of game time.
    void run(float seconds) const {
        // Game time runs far ahead of real time here: `run(11)` is about 110 frames with a
        // millisecond's sleep after each. `run(0.2f)` is two frames, since the sum reaches 0.2
        // after the second.
        for (float t = 0; t < seconds; t += 0.1f) {
            host->frame(0.1f);
            std::this_thread::sleep_for(1ms);
        }
    }
    // A missing file gives null and an unreadable one a discarded value, without throwing. Neither
    // equals `json::array()`, so comparing with that proves the emptied queue was really written,
    // where a size of 0 would also fit a file that never existed.
    json queueOnDisk() const {
        auto text = platform::Files::readText(queueFile());
        return text ? json::parse(*text, nullptr, false) : json();
    }
};

struct WebService : ::testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("ft-web-" + std::to_string(::getpid()));
    std::vector<std::string> lines, errors;
    // Declared after the two vectors it writes to, so it is destroyed before them and no line
    // arrives in a vector that is gone.
    platform::LogHook hook = platform::onLogLine([this](platform::LogLevel level, std::string_view l) {
        lines.emplace_back(l);
        if (level == platform::LogLevel::error) errors.emplace_back(l);
    });

    void SetUp() override {
        // A folder left by an earlier process with the same id would bring its store and queue
        // along, and a first launch would not be one.
        fs::remove_all(root);
        AnalyticsHelper::reset();
    }
    void TearDown() override {
        // The address and the analytics state are process-wide and would reach the next test. An
        // empty address is what the tests use for being offline. The test body's installations and
        // servers have already been destroyed by now.
        platform::setServiceBase("");
        AnalyticsHelper::reset();
        fs::remove_all(root);
    }
    std::string base(int port) const { return "http://127.0.0.1:" + std::to_string(port); }
    bool logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(WebService, TheFirstLaunchRegistersOnceAndTheUpgradeSendsTheFormWithTheId) {
    int port = testing_support::unusedPort();
    StandIn service(port);
    platform::setServiceBase(base(port));
    {
        Installation device(root);
        device.start();
        // The request and its answer need frames to be carried through, so the id appears some
        // frames after `start()` and not on return from it.
        ASSERT_TRUE(device.runUntil([&] { return !device.store().getString("_userID").empty(); }));
        auto sent = service.got("/register_anonymous");
        // An assertion that ends the test, since the next lines index the first entry.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, R"({"email":"","password":"","user_id":""})");
        EXPECT_EQ(sent[0].contentType, "application/json");
        EXPECT_EQ(device.store().getString("_userID"), "inst-1");
        EXPECT_EQ(device.store().getInt("public_uid"), 41);
        EXPECT_EQ(device.store().getInt("analytics_version"), 2);
        EXPECT_EQ(device.store().getString(ServerConfigManager::SERVER_URL_KEY), base(port));

        // The account panel's registration upgrades the same id; the reply's id replaces it.
        ASSERT_NE(RegistrationUpgrade::current, nullptr);
        RegistrationUpgrade::current->UpgradeToFullRegistration("kit@fern.example", "pond-lily-7");
        // Waits for the second registration's id, which shows that the reply was stored and not
        // merely that the request was sent.
        ASSERT_TRUE(device.runUntil([&] { return device.store().getString("_userID") == "inst-2"; }));
        auto upgrade = service.got("/register");
        ASSERT_EQ(upgrade.size(), 1u);
        EXPECT_EQ(upgrade[0].body,
                  R"({"email":"kit@fern.example","password":"pond-lily-7","user_id":"inst-1"})");
        EXPECT_EQ(device.store().getInt("public_uid"), 42);
    }
    // The password is kept nowhere on the device, nor logged.
    for (auto& entry : fs::recursive_directory_iterator(root)) {
        // The device was destroyed at the end of the block above, so whatever it writes while
        // closing is searched too. The files are read as raw bytes, whatever their format.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(content.find("pond-lily-7"), std::string::npos) << entry.path();
    }
    EXPECT_FALSE(logged("pond-lily-7"));

    // A restart knows its id and its address: nothing is registered again.
    Installation again(root);
    again.start();
    EXPECT_EQ(ServerConfigManager::readyUrl(), base(port)); // from the cache, before any fetch
    again.run(1);
    // Two in total, the anonymous one and the upgrade; a second anonymous registration by the
    // restart would make it three.
    EXPECT_EQ(service.registrations, 2);
}

TEST_F(WebService, AnEmptyAddressSettingNeverChangesAKnownAddress) {
    // No server is started for any of these addresses. The settings are handed in directly below,
    // so the outcome depends on how the setting, the cached address and the service base are
    // weighed against each other.
    std::string ours = base(testing_support::unusedPort()), cached = base(testing_support::unusedPort()),
                moved = "https://pond.example";
    platform::setServiceBase(ours);
    struct Fetch {
        json settings;
        std::string cachedBefore, expected;
    };
    for (const auto& f :
         {Fetch{{{"server_url", ""}}, cached, cached}, Fetch{json::object(), cached, cached},
          Fetch{{{"server_url", moved + "/"}}, cached, moved}, Fetch{{{"server_url", ""}}, "", ours}}) {
        Installation device(root);
        device.store().setString("_userID", "inst-9");
        // All cases share one home folder, so each overwrites the address the one before left in
        // the store. It has to happen before `start()`, when the clients load.
        device.store().setString(ServerConfigManager::SERVER_URL_KEY, f.cachedBefore);
        device.start();
        // Stands for a finished fetch, without any network. The frames after it let the clients
        // take the settings in before the address is checked.
        platform::remoteConfig().complete(f.settings);
        device.run(0.2f);
        EXPECT_EQ(ServerConfigManager::readyUrl(), f.expected) << f.settings.dump();
        // The address in use and the one kept for the next launch must agree.
        EXPECT_EQ(device.store().getString(ServerConfigManager::SERVER_URL_KEY), f.expected);
    }
}

TEST_F(WebService, OfflineNothingIsSentNothingIsRecordedWithoutAnIdAndAnUpgradeWithoutAnIdIsRefused) {
    int port = testing_support::unusedPort();
    StandIn service(port);
    Installation device(root);
    // An address cached by an online run stays unused while the game is offline.
    device.store().setString(ServerConfigManager::SERVER_URL_KEY, base(port));
    device.start();
    EXPECT_EQ(ServerConfigManager::readyUrl(), "");
    // No id is stored yet, so the event is dropped at once: it reaches neither the queue nor the
    // file, and is not kept for a later id.
    EventTracker::Instance->TrackEvent("money", {{"money", 5}});
    EXPECT_TRUE(EventTracker::Instance->eventQueue.empty());
    EXPECT_FALSE(fs::exists(device.queueFile()));

    // The id is read from the store at the time of the call, so the same event is now queued
    // without the clients being loaded again.
    device.store().setString("_userID", "inst-9");
    EventTracker::Instance->TrackEvent("money", {{"money", 5}});
    RegistrationUpgrade::current->UpgradeToFullRegistration("kit@fern.example", "pond-lily-7");
    // Long enough in game time for a delivery pass to come round, so that the empty lists below
    // mean something.
    device.run(6);
    EXPECT_EQ(EventTracker::Instance->eventQueue.size(), 1u);
    EXPECT_EQ(device.queueOnDisk().size(), 1u);
    EXPECT_TRUE(service.got("/register").empty());
    EXPECT_TRUE(service.got("/track_event").empty());
    EXPECT_TRUE(service.got("/config").empty());
}

TEST_F(WebService, EventsRecordedWhileTheServiceIsDownArriveInOrderAfterARestartOfBoth) {
    int port = testing_support::unusedPort();
    platform::setServiceBase(base(port));
    {
        Installation device(root);
        device.store().setString("_userID", "inst-7");
        device.store().setString(ServerConfigManager::SERVER_URL_KEY, base(port));
        device.start();
        LoginTimeTracker::TrackDailyTask("task_3");
        LoginTimeTracker::TrackCloth("12");
        LoginTimeTracker::TrackRewardDay("4");
        device.run(11); // two passes fail against nothing
        // Read from the file and not from memory, because the file is what the next installation
        // on this folder starts from.
        EXPECT_EQ(device.queueOnDisk().size(), 3u);
    }
    StandIn service(port);
    // Sets no id and no events of its own: both come from the folder the first installation left.
    Installation device(root);
    device.start();
    ASSERT_TRUE(device.runUntil([&] { return device.queueOnDisk() == json::array(); }, 8s));
    EXPECT_EQ(service.eventTypes(), (std::vector<std::string>{"dailytask", "cloth", "reward"}));
    auto first = json::parse(service.got("/track_event")[0].body);
    EXPECT_EQ(first["id"], "inst-7");
    EXPECT_EQ(service.got("/track_event")[0].contentType, "application/json");
    // The catalogue's context, in its order, with no location known yet.
    std::vector<std::string> fields;
    // Parsed a second time as an ordered object, because plain `json` sorts its keys and would
    // hide the order in which the fields were sent.
    auto ordered = nlohmann::ordered_json::parse(service.got("/track_event")[0].body);
    for (auto& [key, value] : ordered["payload"].items()) fields.push_back(key);
    EXPECT_EQ(fields, (std::vector<std::string>{"timestamp", "dailytask", "platform", "device", "timezone",
                                                "country", "city", "lat", "lon", "analyticsversion"}));
    // An unknown place is sent as null with its key present; the field list above would fail if
    // the key were left out.
    EXPECT_TRUE(ordered["payload"]["city"].is_null());
    EXPECT_EQ(ordered["payload"]["dailytask"], "task_3");
}

TEST_F(WebService, TheQueueFileIsReadBackCappedAndSetAsideWhenUnreadable) {
    struct Case {
        const char* file;
        std::size_t kept;
        bool setAside;
    };
    // A file is set aside when it is not JSON, is empty, or is JSON but no array. In the last case
    // the array itself is sound, so its two objects stay, the number and the text among them are
    // skipped, and the file is not set aside.
    for (const auto& c : {Case{"not json at all", 0, true}, Case{"", 0, true}, Case{R"({"id":"x"})", 0, true},
                          Case{R"([1,{"id":"a","type":"t"},"x",{"id":"b","type":"u"}])", 2, false}}) {
        // Without this, the `.unreadable` copy of an earlier case would still be there and the
        // last case would find one it did not make.
        fs::remove_all(root);
        Installation device(root);
        // Written before `start()`, as the tracker reads the file when it loads.
        platform::Files::writeAtomic(device.queueFile(), std::string_view(c.file));
        device.start();
        EXPECT_EQ(EventTracker::Instance->eventQueue.size(), c.kept) << c.file;
        auto aside = device.queueFile();
        aside += ".unreadable";
        EXPECT_EQ(fs::exists(aside), c.setAside) << c.file;
        if (c.setAside) {
            // The text is kept unchanged, an empty file included.
            EXPECT_EQ(platform::Files::readText(aside), std::string(c.file));
        }
    }

    // At most 2000 wait, the oldest going first; the file is written as the events are sent.
    fs::remove_all(root);
    Installation device(root);
    device.store().setString("_userID", "inst-3");
    device.start();
    // These and the one after make 2006 events against a limit of 2000, so the six oldest go, n =
    // 0 to 5, and the front of the queue is n = 6. The game is offline, so none leaves by being
    // delivered.
    for (int i = 0; i < 2005; ++i) EventTracker::Instance->TrackEvent("n", {{"n", i}});
    EventTracker::Instance->TrackEvent("geo_update",
                                       {{"city", "Москва"}, {"lat", events::singleFloat(55.7558f)}});
    auto& queue = EventTracker::Instance->eventQueue;
    ASSERT_EQ(queue.size(), 2000u);
    EXPECT_EQ(queue.front()["payload"]["n"], 6);
    // No frame has run since the calls, so the file must already be up to date when `TrackEvent`
    // returns.
    auto text = *platform::Files::readText(device.queueFile());
    // Position 0 means that the file starts with this text. It fixes the order of the fields as
    // well: id, type, user_timestamp.
    EXPECT_EQ(text.find(R"([{"id":"inst-3","type":"n","user_timestamp":")"), 0u);
    EXPECT_NE(text.find(R"("payload":{"city":"\u041c\u043e\u0441\u043a\u0432\u0430","lat":55.7558}})"),
              std::string::npos);
    EXPECT_EQ(device.queueOnDisk().size(), 2000u);
}

TEST_F(WebService, GarbageAndAnswersThatNeverComeLoseNothingAndHoldUpNoFrame) {
    int port = testing_support::unusedPort();
    // The settings carry an empty address, so a fetch that succeeds leaves the game on the address
    // it has.
    StandIn service(port, json{{"server_url", ""}});
    platform::setServiceBase(base(port));
    service.mode = StandIn::Mode::garbage;
    {
        Installation device(root);
        device.store().setString(ServerConfigManager::SERVER_URL_KEY, base(port));
        device.start();
        // The count rises when the request arrives, before its answer is sent. The half second
        // after it gives the garbage time to come back and be handled.
        ASSERT_TRUE(device.runUntil([&] { return service.registrations == 1; }));
        device.run(0.5f);
        EXPECT_EQ(device.store().getString("_userID"), ""); // a garbage answer gives no id
    }

    service.mode = StandIn::Mode::hang;
    Installation device(root);
    // Given by hand, since the garbage above left none and an event without an id would not be
    // recorded.
    device.store().setString("_userID", "inst-5");
    device.start();
    LoginTimeTracker::TrackMoney();
    ASSERT_TRUE(device.runUntil([&] { return !service.got("/track_event").empty(); }, 8s));
    // While the answer hangs, frames go on at their pace and the event stays queued.
    auto slowest = 0ms;
    // Sixty frames of 0.1 s are six seconds of game time, time enough for a further delivery to
    // start if the pending one did not prevent it.
    for (int i = 0; i < 60; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        device.host->frame(0.1f);
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - t0));
    }
    EXPECT_LT(slowest, 100ms);
    EXPECT_EQ(service.got("/track_event").size(), 1u); // one at a time
    // The event is taken out of the file after an answer, not when it is sent; a game closed at
    // this point would still have it.
    EXPECT_EQ(device.queueOnDisk().size(), 1u);
    // Set before the release, so that requests from now on are answered normally; the held one
    // gets its "ok" as well, which lets the queue empty.
    service.mode = StandIn::Mode::normal;
    service.release();
    ASSERT_TRUE(device.runUntil([&] { return device.queueOnDisk() == json::array(); }, 8s));
}

TEST_F(WebService, TheLocationIsLookedUpCachedAndReportedOnceADayOrOnAMove) {
    int port = testing_support::unusedPort();
    StandIn service(port);
    platform::setServiceBase(base(port));
    struct Launch {
        const char* city;
        bool reported;
    };
    // The same day: the first sighting and a move are reported; the same place again is not.
    int delivered = 0;
    // The launches share a folder, so each one sees the place and the day saved by the one before.
    // The number of reports delivered goes 1, 1, 2.
    for (const auto& l : {Launch{"Москва", true}, Launch{"Москва", false}, Launch{"Тверь", true}}) {
        // Changed before the installation is built, so its lookup already gets this city.
        service.geo["city"] = l.city;
        Installation device(root);
        device.store().setString("_userID", "inst-8");
        device.start(true);
        ASSERT_TRUE(device.runUntil([] { return GeoLocator::Instance->IsReady(); })) << l.city;
        EXPECT_EQ(GeoLocator::Instance->GetLocationData()->city, l.city);
        device.run(6);
        int now = 0;
        for (auto& t : service.eventTypes()) now += t == "geo_update";
        EXPECT_EQ(now - delivered, l.reported ? 1 : 0) << l.city;
        delivered = now;
        EXPECT_EQ(GeoData::fromJson(device.store().getString(GeoLocator::GeoDataKey))->city, l.city);
    }
    // Offline the cache stands in; the events' context carries it.
    platform::setServiceBase("");
    Installation device(root);
    device.store().setString("_userID", "inst-8");
    device.start(true);
    // True directly after the start, with no waiting: the saved location is taken without a
    // lookup.
    ASSERT_TRUE(GeoLocator::Instance->IsReady());
    LoginTimeTracker::TrackItems("1203");
    // The newest event is at the back, and the front is the next to be sent.
    auto& items = EventTracker::Instance->eventQueue.back();
    EXPECT_EQ(items["type"], "items");
    EXPECT_EQ(items["payload"]["timezone"], "Europe/Moscow");
    EXPECT_EQ(items["payload"]["item"], "1203");
}

TEST_F(WebService, AnAnswerWithoutACityReportsNoneAndAFailedLookupIsAnError) {
    int port = testing_support::unusedPort();
    StandIn service(port);
    platform::setServiceBase(base(port));
    // The key is missing altogether, which is not the same as an empty city; it has to end up as
    // no value in the event, in memory and in the store.
    service.geo.erase("city");
    {
        Installation device(root);
        device.store().setString("_userID", "inst-8");
        device.start(true);
        ASSERT_TRUE(device.runUntil([&] { return service.eventTypes().size() == 1; }, 8s));
        auto update = json::parse(service.got("/track_event")[0].body);
        EXPECT_EQ(update["type"], "geo_update");
        EXPECT_TRUE(update["payload"]["city"].is_null());
        EXPECT_EQ(update["payload"]["country"], "RU");
        // Tests that the optional is empty, where an empty text would count as a city.
        EXPECT_FALSE(GeoLocator::Instance->GetLocationData()->city);
        EXPECT_TRUE(events::withContext("item", "1203")["city"].is_null());
        EXPECT_FALSE(GeoData::fromJson(device.store().getString(GeoLocator::GeoDataKey))->city);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A lookup that fails falls back to the saved location, and says so as an error.
    service.mode = StandIn::Mode::garbage;
    // Starts on the folder of the launch above, so the saved location to fall back on is the one
    // without a city.
    Installation device(root);
    device.store().setString("_userID", "inst-8");
    device.start(true);
    ASSERT_TRUE(device.runUntil([] { return GeoLocator::Instance->IsReady(); }));
    EXPECT_EQ(GeoLocator::Instance->GetLocationData()->country, "RU");
    // The list covers both launches, and it was empty after the first, so this one error belongs
    // to the failed lookup. It must be asserted before the entry is read.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("❌ Ошибка получения геолокации: "), std::string::npos) << errors[0];
}

TEST_F(WebService, CallsDuringTheAnalyticsInitialisationWaitAndGoOnInOrder) {
    int port = testing_support::unusedPort();
    StandIn service(port);
    platform::setServiceBase(base(port));
    Installation device(root);
    // The analytics gate is read from the store, so it is opened before the first call. The
    // service's clients are not loaded in this test; the helper works with the host alone.
    device.store().setInt(AnalyticsHelper::gateKey, 1);
    // The tutorial's start, all in one frame.
    AnalyticsHelper::Init();
    AnalyticsHelper::TrackGameStart();
    AnalyticsHelper::TrackCustomEvent("tutorial", "tutorial_id", "start");
    AnalyticsHelper::TrackCustomEvent("user", "userinfo_id", "new180325");
    // No frame has run yet, so the initialisation cannot have finished and the three calls above
    // are waiting on it.
    EXPECT_TRUE(AnalyticsHelper::isInitializing);
    // Three calls make four posts, since a game start sends "daily_sessions" as well as
    // "game_start". A second one below therefore raises the total from 4 to 6.
    ASSERT_TRUE(device.runUntil([&] { return service.got("/analytics").size() == 4; }));
    EXPECT_FALSE(AnalyticsHelper::isInitializing);
    std::vector<std::string> names;
    for (auto& g : service.got("/analytics")) names.push_back(json::parse(g.body).value("name", ""));
    // Posted side by side, so they may land in any order; each is there once.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"daily_sessions", "game_start", "tutorial", "user"}));
    EXPECT_EQ(device.store().getInt(AnalyticsHelper::SESSION_COUNT_KEY), 1);
    AnalyticsHelper::TrackGameStart();
    ASSERT_TRUE(device.runUntil([&] { return service.got("/analytics").size() == 6; }));
    EXPECT_EQ(device.store().getInt(AnalyticsHelper::SESSION_COUNT_KEY), 2);

    // A failed initialisation loses its calls' events, clears the flag, and the next call tries again.
    AnalyticsHelper::reset();
    // After the reset the helper has to initialise again, this time against a port where nothing
    // answers.
    platform::setServiceBase(base(testing_support::unusedPort()));
    AnalyticsHelper::TrackCheckpoint("lost");
    ASSERT_TRUE(device.runUntil([] { return !AnalyticsHelper::isInitializing; }));
    EXPECT_FALSE(AnalyticsHelper::isAnalyticsInitialized);
    platform::setServiceBase(base(port));
    AnalyticsHelper::TrackCheckpoint("kept");
    // Six from before and one more: had the lost checkpoint been kept for later, there would be
    // two new posts.
    ASSERT_TRUE(device.runUntil([&] { return service.got("/analytics").size() == 7; }));
    EXPECT_EQ(json::parse(service.got("/analytics").back().body)["params"]["checkpoint_name"], "kept");
}

TEST_F(WebService, TheSettingsCopyStaysReadableWhileItRefillsAndDropsVanishedKeys) {
    Installation device(root);
    device.start();
    auto& manager = *RemoteConfigManager::Instance;
    auto values = [](std::initializer_list<const char*> keys) {
        json v = json::object();
        // Key "a" gets the value "v-a", so a value read under the wrong key would show.
        for (const char* k : keys) v[k] = std::string("v-") + k;
        return v;
    };
    platform::remoteConfig().complete(values({"a", "b", "c", "d", "e"}));
    // Lets the first fill finish, so that the next settings meet a full copy with all five keys.
    device.run(1);
    platform::remoteConfig().complete(values({"a", "c", "e", "f"}));
    // Every frame of the refill still reads the keys that stay.
    for (int i = 0; i < 6; ++i) {
        // Checked before each frame, thus also between the arrival of the new settings and the
        // first frame that takes them in. A copy emptied first and filled afterwards would read as
        // empty here.
        for (const char* k : {"a", "c", "e"})
            EXPECT_EQ(manager.GetConfigValue<std::string>(k), std::string("v-") + k);
        device.host->frame(1.0f / 60);
    }
    EXPECT_EQ(manager.GetConfigValue<std::string>("f"), "v-f");
    // A key that is gone reads as the empty text, just as an unknown one does; the size below
    // shows that the entry itself was removed.
    EXPECT_EQ(manager.GetConfigValue<std::string>("b"), "");
    // From a, b, c, d, e to a, c, e, f: b and d go and f comes, which leaves four.
    EXPECT_EQ(manager.configData.size(), 4u);
    // A page kept as an element tree reads as its JSON text; a plain text as itself.
    json page = {{"type", "Root"}, {"children", json::array({{{"type", "Text"}, {"en", "Hello"}}})}};
    platform::remoteConfig().complete({{"Permanent", page}, {"title", "Pond news"}, {"count", 3}});
    device.run(0.2f);
    // Compared after parsing, so the spacing of the text does not matter.
    EXPECT_EQ(json::parse(manager.GetConfigValue<std::string>("Permanent")), page);
    EXPECT_EQ(manager.GetConfigValue<std::string>("title"), "Pond news");
    EXPECT_EQ(manager.GetConfigValue<int>("count"), 3);
    // Empty settings are a valid result too and clear the copy, unlike a failed fetch, which
    // completes nothing.
    platform::remoteConfig().complete(json::object());
    device.run(0.2f);
    EXPECT_TRUE(manager.configData.empty());
}

TEST_F(WebService, AFetchCompletesOnlyWithSettingsAndNeverWithinTheCall) {
    int port = testing_support::unusedPort();
    StandIn service(port, json{{"server_url", ""}, {"Permanent", "page"}});
    platform::setServiceBase(base(port));
    Installation device(root);
    int completed = 0;
    // No clients are loaded, so the fetches below are the ones this test makes itself, and the
    // count is exact.
    platform::remoteConfig().fetchCompleted.add([&] { ++completed; });
    platform::remoteConfig().fetch(device.host->http());
    // A listener may rely on not being called from inside `fetch`; the completion comes with a
    // later frame.
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(device.runUntil([&] { return completed == 1; }));
    EXPECT_EQ(platform::remoteConfig().getString("Permanent"), "page");

    service.mode = StandIn::Mode::garbage;
    platform::remoteConfig().fetch(device.host->http());
    device.run(1);
    // An unreadable answer neither calls the listeners nor touches the settings of the last good
    // fetch.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(platform::remoteConfig().getString("Permanent"), "page");
}

} // namespace

TEST_F(WebService, TheHeartbeatBeatsEveryTenSecondsInTheForegroundAndANewStretchStartsAfresh) {
    Installation device(root);
    device.store().setString("_userID", "inst-4");
    // A simulated clock makes the timestamps exact. Frames do not move it: after 55 s of frames
    // and an advance of 60 s, the second stretch below starts at 09:01:00 sharp.
    device.host->clock().simulate(*platform::fromCivil(2026, 3, 18, 9, 0, 0));
    device.start();
    auto& tracker = EventTracker::Instance->object().add<LoginTimeTracker>();
    device.host->frame(0.1f);
    // Reads the beats from the queue. With no service address set they are not delivered, so the
    // count can only grow.
    auto beats = [] {
        std::vector<std::string> starts;
        for (auto& e : EventTracker::Instance->eventQueue)
            if (e["type"] == "heartbeat") starts.push_back(e["payload"]["session_start"]);
        return starts;
    };
    device.run(25);
    ASSERT_EQ(beats().size(), 3u); // at once, then at 10 s and 20 s
    EXPECT_EQ(beats()[0], "2026-03-18T09:00:00.0000000Z");
    tracker.onFocus(false);
    device.run(30);
    // Thirty seconds would have brought three more beats in the foreground.
    EXPECT_EQ(beats().size(), 3u);
    device.host->clock().advance(60 * platform::ticks::perSecond);
    tracker.onFocus(true);
    tracker.onFocus(true); // a second gain does not restart the loop
    device.run(5);
    // The new stretch beats once at its start, and five seconds are too few for the next. Had the
    // second gain restarted the loop, its own first beat would make five.
    ASSERT_EQ(beats().size(), 4u);
    EXPECT_EQ(beats()[3], "2026-03-18T09:01:00.0000000Z");
}

namespace {

/// The game's stand-in server from this build, run as its own process on a data folder of the test's.
class RealServer {
public:
    RealServer(const fs::path& data, int port) {
        fs::create_directories(data);
        fs::path out = data / "address.txt";
        // A second server on the same data folder would otherwise leave the old address to be read
        // before its own is written.
        fs::remove(out);
        pid_ = fork();
        if (pid_ == 0) {
            // In the child the server's output goes to the file that the parent polls below. The
            // log is opened for appending, so a restart keeps what the earlier process wrote.
            std::freopen(out.c_str(), "w", stdout);
            std::freopen((data / "server.log").c_str(), "a", stderr);
            std::string p = std::to_string(port);
            execl(binary().c_str(), "fernwick-server", "--port", p.c_str(), "--data", data.c_str(), nullptr);
            // Reached when the program could not be started. `_exit` leaves without running the
            // exit handlers and flushing the buffers copied from the test process.
            _exit(127);
        }
        // Waits at most 300 times 10 ms, about three seconds. If no address appears it stays
        // empty, which the caller has to check before using `port()`.
        for (int i = 0; i < 300 && address.empty(); ++i) {
            std::this_thread::sleep_for(10ms);
            std::ifstream in(out);
            std::string line;
            // The prefix is 13 characters long, so what follows it is the address.
            if (std::getline(in, line) && line.rfind("listening on ", 0) == 0) address = line.substr(13);
        }
    }
    ~RealServer() {
        // A failed fork leaves -1, and `kill` with -1 would signal every process this user may
        // signal.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Waits until the process has ended, so its port and its database are free for the next
        // server; it also leaves no zombie behind.
        waitpid(pid_, nullptr, 0);
    }
    static fs::path binary() { return fs::path(FT_BUILD_DIR) / "fernwick-server"; }
    // Takes what follows the last colon, as the scheme of an address has a colon too. With an
    // empty address `stoi` throws.
    int port() const { return std::stoi(address.substr(address.rfind(':') + 1)); }

    std::string address;

private:
    pid_t pid_ = -1;
};

/// The events the server keeps, in order of arrival: type and id.
std::vector<std::pair<std::string, std::string>> storedEvents(const fs::path& data) {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3* db = nullptr;
    // Opened for reading alone, since the server may be running on the same file. If opening or
    // preparing fails the list stays empty.
    if (sqlite3_open_v2((data / "fernwick.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT type, id FROM events ORDER BY seq", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                 reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        // Must come before the close, as `sqlite3_close` refuses a connection that still has an
        // open statement. Finalizing a null statement does nothing.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

TEST_F(WebService, AgainstTheRealServerTheIdIsGivenAndEventsSurviveARestartOfBoth) {
    if (!fs::exists(RealServer::binary())) GTEST_SKIP() << "the server is not built";
    fs::path data = root / "server";
    fs::path home = root / "home";
    std::string id;
    int port = 0;
    {
        // Started with port 0; the port it really listens on is read from its address and given to
        // the second server, so the service base stays valid across the restart.
        RealServer server(data, 0);
        ASSERT_FALSE(server.address.empty());
        port = server.port();
        platform::setServiceBase(server.address);
        Installation device(home);
        device.start();
        ASSERT_TRUE(device.runUntil([&] { return !device.store().getString("_userID").empty(); }));
        RegistrationUpgrade::current->UpgradeToFullRegistration("kit@fern.example", "pond-lily-7");
        device.run(1);
        // Read after the upgrade, whose reply may have replaced the id; the events recorded from
        // here on carry this one.
        id = device.store().getString("_userID");
        LoginTimeTracker::TrackDailyTask("task_1");
        // The queue must be empty before the server stops, so that this event reaches the database
        // through the first server and the other two through the second.
        ASSERT_TRUE(device.runUntil([&] { return device.queueOnDisk() == json::array(); }, 8s));
    }
    {
        // The server is down: the events wait in the file.
        Installation device(home);
        device.start();
        LoginTimeTracker::TrackCloth("5");
        LoginTimeTracker::TrackRewardDay("2");
        device.run(6);
        EXPECT_EQ(device.queueOnDisk().size(), 2u);
    }
    RealServer server(data, port);
    ASSERT_FALSE(server.address.empty());
    Installation device(home);
    device.start();
    ASSERT_TRUE(device.runUntil([&] { return device.queueOnDisk() == json::array(); }, 8s));
    using Event = std::pair<std::string, std::string>;
    // One row for each event, in the order recorded: the restart of either side has neither lost,
    // doubled nor reordered any.
    EXPECT_EQ(storedEvents(data), (std::vector<Event>{{"dailytask", id}, {"cloth", id}, {"reward", id}}));
    // Searches the database's raw bytes, so the password would be found in whatever table it
    // stood.
    std::ifstream in(data / "fernwick.db", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find("pond-lily-7"), std::string::npos);
}

} // namespace
