// Password reset by mail: the same answer for every address, and a link that works once, for an hour.
#include "running_server.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <regex>
#include <sstream>

using servertest::json;
using servertest::RunningServer;
namespace fs = std::filesystem;

namespace {

// Follows a password reset from the request to the new sign-in, using the files in the server's
// outbox as the mail. The helpers list those files, take the link and code out of the last one,
// post a new password with the code and try a sign-in. The tests call them in that order, because
// a code is known only from the mail. Expiry is brought about by changing the stored time, not by
// waiting.
std::vector<fs::path> mails(const RunningServer& server) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(server.data / "outbox")) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The link of the newest mail, split into the path with its query, and the code.
std::pair<std::string, std::string> newestLink(const RunningServer& server) {
    // The list is sorted by path and not by file time, so the last is the newest only while the
    // file names sort in the order of writing.
    auto all = mails(server);
    if (all.empty()) return {};
    std::smatch m;
    std::string text = read(all.back());
    if (!std::regex_search(text, m, std::regex(R"((http://[^/\s]+)(/auth/reset/confirm\?code=([0-9a-f]+)))")))
        return {};
    EXPECT_EQ(m[1].str(), server.address);
    return {m[2].str(), m[3].str()};
}

httplib::Result confirm(const RunningServer& server, const std::string& code, const std::string& password) {
    // Sent as form fields, the way a page's form would send them, while the other calls here send
    // JSON.
    return server.client().Post("/auth/reset/confirm",
                                httplib::Params{{"code", code}, {"password", password}});
}

int signIn(const RunningServer& server, const std::string& password) {
    // The address is fixed, so a test must have signed up this very user; the status then tells
    // which password counts.
    return server.post("/auth/signin", {{"email", "tavi@pond.example"}, {"password", password}})->status;
}

} // namespace

TEST(ServerReset, AnswersAlikeAndWritesMailOnlyForKnownAddresses) {
    RunningServer server;
    server.post("/auth/signup", {{"email", "tavi@pond.example"}, {"password", "lily-pad"}});
    auto unknown = server.post("/auth/reset", {{"email", "toad@pond.example"}});
    // Written with capitals, yet the mail must go to the address as it was signed up: case does
    // not matter in the lookup.
    auto known = server.post("/auth/reset", {{"email", "Tavi@Pond.example"}});
    EXPECT_EQ(unknown->status, 200);
    EXPECT_EQ(known->status, 200);
    EXPECT_EQ(unknown->body, known->body);
    EXPECT_EQ(json(known), nlohmann::json({{"message", "sent"}}));
    auto all = mails(server);
    // Two requests but one mail: the unknown address leaves no file, though its answer is the
    // same.
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].extension(), ".txt");
    EXPECT_NE(read(all[0]).find("To: tavi@pond.example"), std::string::npos);
}

TEST(ServerReset, LinkWorksOnceAndEndsTheOldPasswordAndTokens) {
    RunningServer server;
    auto made = json(server.post("/auth/signup", {{"email", "tavi@pond.example"}, {"password", "lily-pad"}}));
    server.post("/auth/reset", {{"email", "tavi@pond.example"}});
    auto [link, code] = newestLink(server);
    ASSERT_FALSE(code.empty());

    // Opening the link only shows the form. It does not use up the code, which still has to work
    // below.
    auto page = server.client().Get(link.c_str());
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("<form"), std::string::npos);

    // Too short a password keeps the link usable.
    EXPECT_EQ(confirm(server, code, "frog")->status, 400);
    EXPECT_EQ(signIn(server, "lily-pad"), 200);

    EXPECT_EQ(confirm(server, code, "water-lily")->status, 200);
    EXPECT_EQ(signIn(server, "lily-pad"), 401);
    EXPECT_EQ(signIn(server, "water-lily"), 200);
    // Both tokens come from the sign-up, before the reset, so a session opened with the old
    // password ends with it.
    EXPECT_EQ(server.post("/auth/profile", {{"display_name", "T"}}, made["token"])->status, 401);
    EXPECT_EQ(server.post("/auth/refresh", {{"refresh_token", made["refresh_token"]}})->status, 401);

    // Used once: dead.
    EXPECT_EQ(server.client().Get(link.c_str())->status, 400);
    // The new password is longer than the accepted minimum's failing "frog", so the 400 is due to
    // the spent code, and the sign-in below confirms that "water-lily" still holds.
    EXPECT_EQ(confirm(server, code, "second-go")->status, 400);
    EXPECT_EQ(signIn(server, "water-lily"), 200);
}

TEST(ServerReset, LinkExpires) {
    RunningServer server;
    server.post("/auth/signup", {{"email", "tavi@pond.example"}, {"password", "lily-pad"}});
    server.post("/auth/reset", {{"email", "tavi@pond.example"}});
    auto [link, code] = newestLink(server);
    ASSERT_FALSE(code.empty());
    // An hour and a second later.
    sqlite3* db = nullptr;
    sqlite3_open((server.data / "fernwick.db").c_str(), &db);
    sqlite3_busy_timeout(db, 2000);
    // Moves the expiry back by 3601 seconds. A code good for 3600 seconds is then one second past
    // its end, without any waiting.
    sqlite3_exec(db, "UPDATE reset_codes SET expires = expires - 3601", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(server.client().Get(link.c_str())->status, 400);
    EXPECT_EQ(confirm(server, code, "water-lily")->status, 400);
    // An expired code changes nothing, so the old password goes on working.
    EXPECT_EQ(signIn(server, "lily-pad"), 200);
}

TEST(ServerReset, LinkUsesTheOperatorsAddress) {
    RunningServer server;
    server.post("/auth/signup", {{"email", "tavi@pond.example"}, {"password", "lily-pad"}});
    // Written while the server is already running, so the address has to be picked up when the
    // mail is made and not only at the start.
    std::ofstream(server.data / "config.json") << R"({"server_url": "https://tavi.example"})";
    server.post("/auth/reset", {{"email", "tavi@pond.example"}});
    auto all = mails(server);
    ASSERT_EQ(all.size(), 1u);
    // Searched for directly, since newestLink takes only http links and expects the server's own
    // address.
    EXPECT_NE(read(all[0]).find("https://tavi.example/auth/reset/confirm?code="), std::string::npos);
}
