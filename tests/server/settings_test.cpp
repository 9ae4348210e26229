// What the operator's files say (configuration, geolocation), the clock page, and what the data folder
// and the log must never hold.
#include "running_server.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <fstream>
#include <sys/wait.h>

using servertest::json;
using servertest::RunningServer;
namespace fs = std::filesystem;

namespace {
// The search goes on one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
} // namespace

// "Permanent" is a JSON document carried as a string inside the configuration, so it is checked
// twice: as a string member of the reply, then as text that parses by itself.
TEST(ServerSettings, AFreshServerShipsTheNewsPageNamingItsOwnAddress) {
    RunningServer server;
    auto settings = json(server.client().Get("/config"));
    EXPECT_EQ(settings["server_url"], server.address);
    ASSERT_TRUE(settings["Permanent"].is_string());
    const std::string page = settings["Permanent"];
    EXPECT_TRUE(nlohmann::json::accept(page));
    // No placeholder may be left over. The address that replaced it includes the port of this run,
    // which is known only once the server listens.
    EXPECT_EQ(occurrences(page, "{server_url}"), 0u);
    EXPECT_GT(occurrences(page, server.address + "/news/banner.png"), 0u);
    for (const char* file : {"/news/banner.png", "/news/pond.mp4", "/news/about.html"})
        EXPECT_EQ(server.client().Get(file)->status, 200) << file;
}

TEST(ServerSettings, ConfigurationIsTheOperatorsFile) {
    RunningServer server;

    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the next request. The server is already running, so the edit has to take effect
    // without a restart.
    std::ofstream(server.data / "config.json")
        << R"({"zz_news": [{"title": "Spring"}], "server_url": "https://tavi.example", "a": 1})";
    auto edited = server.client().Get("/config");
    EXPECT_EQ(edited->status, 200);
    // Compares the raw body, because parsing into nlohmann::json would sort the members and hide a
    // change of order. "zz_news" must stay in front of "a", and the operator's own server_url must
    // win over the server's.
    EXPECT_EQ(edited->body, R"({"zz_news":[{"title":"Spring"}],"server_url":"https://tavi.example","a":1})");

    // Without its own address the operator's settings still carry the server's, in every text too.
    std::ofstream(server.data / "config.json") << R"({"update": true, "pic": "{server_url}/news/a.png"})";
    EXPECT_EQ(json(server.client().Get("/config")), nlohmann::json({{"update", true},
                                                                    {"pic", server.address + "/news/a.png"},
                                                                    {"server_url", server.address}}));
}

TEST(ServerSettings, GeolocationIsTheOperatorsFile) {
    RunningServer server;
    // What the server answers while the operator has written no geo.json.
    const nlohmann::json defaults = {
        {"country", ""}, {"city", ""}, {"latitude", 0}, {"longitude", 0}, {"timezone", ""}};
    EXPECT_EQ(json(server.client().Get("/geo")), defaults);

    std::ofstream(server.data / "geo.json")
        << R"({"country": "Wales", "city": "Fernwick", "latitude": 52.1, "longitude": "west", "extra": 1})";
    // Each member is judged by itself: "west" is not a number, so longitude falls back to 0 while
    // latitude keeps 52.1. The absent timezone gets its default, and the unknown "extra" is left
    // out.
    EXPECT_EQ(json(server.client().Get("/geo")), nlohmann::json({{"country", "Wales"},
                                                                 {"city", "Fernwick"},
                                                                 {"latitude", 52.1},
                                                                 {"longitude", 0},
                                                                 {"timezone", ""}}));
}

TEST(ServerSettings, PingAndTimeAnswerWithADate) {
    RunningServer server;
    EXPECT_EQ(server.client().Head("/ping")->status, 204); // the game's connectivity test
    EXPECT_EQ(server.client().Get("/ping")->status, 204);
    auto time = server.client().Get("/time");
    ASSERT_EQ(time->status, 204);
    // Zeroed first, since strptime sets just the fields its format names and timegm reads others
    // as well.
    std::tm parts{};
    const std::string date = time->get_header_value("Date");
    ASSERT_NE(strptime(date.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts), nullptr) << date;
    // timegm takes the parts as UTC, which matches the GMT of the header whatever the time zone of
    // the machine. Five seconds allow for a slow run.
    EXPECT_LE(std::abs(timegm(&parts) - std::time(nullptr)), 5) << date;
}

// Sends passwords through sign-up, registration, a failed sign-in and a reset, then searches all
// that the server wrote for them. Each secret is a distinctive text, so a hit can't come from
// ordinary content.
TEST(ServerSettings, NoPasswordOrSecretIsKeptOrLogged) {
    RunningServer server;
    const std::string passwords[] = {"Sign-Up-Secret-1", "Web-Service-Secret-2", "Reset-Secret-3"};
    auto made =
        json(server.post("/auth/signup", {{"email", "tavi@pond.example"}, {"password", passwords[0]}}));
    auto id = json(server.post("/register_anonymous", {{"email", ""}, {"password", ""}, {"user_id", ""}}));
    server.post("/register",
                {{"email", "tavi@pond.example"}, {"password", passwords[1]}, {"user_id", id["internal_id"]}});
    // A mistyped password is often close to the real one, so the refused attempt is searched for
    // as well.
    server.post("/auth/signin", {{"email", "tavi@pond.example"}, {"password", "Wrong-Secret-4"}});
    server.post("/auth/reset", {{"email", "tavi@pond.example"}});
    const std::string mail = servertest::folderDump(server.data / "outbox");
    auto at = mail.find("code=");
    ASSERT_NE(at, std::string::npos);
    // "code=" has five characters, so the code starts at at + 5 and is taken as 64 characters
    // long.
    const std::string code = mail.substr(at + 5, 64);
    // The reset code is in its mail, and nowhere else.
    EXPECT_EQ(occurrences(servertest::folderDump(server.data) + server.output(), code), 1u);
    // This puts the code into a request path, where a request log could pick it up. The last count
    // in this test covers that.
    server.client().Get(("/auth/reset/confirm?code=" + code).c_str());
    server.client().Post("/auth/reset/confirm", httplib::Params{{"code", code}, {"password", passwords[2]}});
    ASSERT_EQ(
        server.post("/auth/signin", {{"email", "tavi@pond.example"}, {"password", passwords[2]}})->status,
        200);
    // Stopped before the final search, so that whatever is written during shutdown is searched
    // too.
    ASSERT_EQ(server.stop(), 0);

    // The database (with its journal), the outbox and the log.
    std::string kept = servertest::folderDump(server.data) + server.output();
    for (const std::string& secret :
         {passwords[0], passwords[1], passwords[2], std::string("Wrong-Secret-4"),
          made["token"].get<std::string>(), made["refresh_token"].get<std::string>()})
        EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
    // Still one occurrence, the mail in the outbox: using the code left no second copy.
    EXPECT_EQ(occurrences(kept, code), 1u);
}

TEST(ServerSettings, DataOutlivesARestartAndANewerSchemaIsRefused) {
    // Declared outside both scopes, so the data folder outlives the two servers that use it in
    // turn.
    TempFolder folder;
    const fs::path data = folder.path / "data";
    {
        RunningServer first(data);
        ASSERT_EQ(
            first.post("/auth/signup", {{"email", "tavi@pond.example"}, {"password", "lily-pad"}})->status,
            200);
        EXPECT_EQ(first.stop(), 0);
    }
    {
        // The end of this scope stops the second server, so no server is running when the test
        // changes the database file itself.
        RunningServer second(data);
        EXPECT_EQ(
            second.post("/auth/signin", {{"email", "tavi@pond.example"}, {"password", "lily-pad"}})->status,
            200);
    }
    sqlite3* db = nullptr;
    sqlite3_open((data / "fernwick.db").c_str(), &db);
    // user_version is an integer that SQLite keeps in the database file for the application's own
    // use; the server has to notice that 99 is beyond what it knows.
    sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string program = FT_BUILD_DIR "/fernwick-server";
    // Started by hand, because RunningServer reports a test failure when the server does not
    // listen. If the server accepted the database and kept running, timeout would end it after ten
    // seconds and exit with 124, which the check for 1 below rejects.
    const std::string command =
        "timeout 10 " + program + " --port 0 --data " + data.string() + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    // On POSIX, std::system returns a wait status and not the exit code, hence the macros.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
}
