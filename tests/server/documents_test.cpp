// Cloud documents: each user's own, replaced whole, and "absent" told apart from a refusal.
#include "running_server.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using servertest::json;
using servertest::RunningServer;

namespace {

// Signs users up on a server started for each test and reads or writes their documents over HTTP,
// with a bearer token in the header. Account carries what the sign-up answer gives: the id that
// forms the document's path and the two tokens. The tests compare statuses and raw bodies, and for
// the expiry case they change the server's database directly.
struct Account {
    std::string id;
    std::string token;
    std::string refreshToken;
};

// An answer without these keys yields null, and turning null into a string throws, so a failed
// sign-up stops the test here.
Account signUp(const RunningServer& server, const std::string& email) {
    auto made = json(server.post("/auth/signup", {{"email", email}, {"password", "lily-pad"}}));
    return {made["user_id"], made["token"], made["refresh_token"]};
}

// An empty token still sends the header, as "Bearer " with nothing after it.
httplib::Headers bearer(const std::string& token) { return {{"Authorization", "Bearer " + token}}; }

httplib::Result get(const RunningServer& server, const std::string& id, const std::string& token) {
    return server.client().Get(("/users/" + id).c_str(), bearer(token));
}

httplib::Result put(const RunningServer& server, const std::string& id, const std::string& token,
                    const std::string& body) {
    return server.client().Put(("/users/" + id).c_str(), bearer(token), body, "application/json");
}

} // namespace

TEST(ServerDocuments, AbsentThenWrittenAndReplacedWhole) {
    RunningServer server;
    Account tavi = signUp(server, "tavi@pond.example");

    auto absent = get(server, tavi.id, tavi.token);
    EXPECT_EQ(absent->status, 404);
    EXPECT_EQ(json(absent), nlohmann::json({{"error", "absent"}}));

    // The document comes back as it was sent, byte for byte.
    const std::string first = R"({"Money": 120, "NameDevice": "A", "Ratio": 0.10})";
    // The spaces and the 0.10 are deliberate: parsing and printing the JSON again would give 0.1
    // and other spacing, and the byte comparison would fail.
    EXPECT_EQ(put(server, tavi.id, tavi.token, first)->status, 200);
    EXPECT_EQ(get(server, tavi.id, tavi.token)->body, first);
    // Shares no key with the first document, so a merge would leave Money behind and show up.
    const std::string second = R"({"CountDay":3})";
    EXPECT_EQ(json(put(server, tavi.id, tavi.token, second)), nlohmann::json({{"ok", true}}));
    auto replaced = get(server, tavi.id, tavi.token);
    EXPECT_EQ(replaced->status, 200);
    EXPECT_EQ(replaced->body, second);
}

TEST(ServerDocuments, OnlyTheOwnersLiveTokenReadsOrWrites) {
    RunningServer server;
    Account tavi = signUp(server, "tavi@pond.example");
    Account toad = signUp(server, "toad@pond.example");
    const std::string saved = R"({"Money":120})";
    ASSERT_EQ(put(server, tavi.id, tavi.token, saved)->status, 200);

    // Refusals are 401 or 403, never the 404 "absent" that would read as "no save yet".
    struct Case {
        const char* what;
        std::string token;
        int status;
    };
    // A live token of the wrong user gets 403, and whatever is no live access token gets 401. The
    // refresh token belongs to the right user and is refused all the same.
    const Case cases[] = {
        {"another user's token", toad.token, 403},
        {"no token", "", 401},
        {"a made-up token", std::string(64, 'a'), 401},
        {"a refresh token", tavi.refreshToken, 401},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(get(server, tavi.id, c.token)->status, c.status) << c.what;
        EXPECT_EQ(put(server, tavi.id, c.token, R"({"Money":0})")->status, c.status) << c.what;
        // The other way round: toad has no document yet, but a stranger still gets 403 and not
        // 404, so the answer doesn't tell whether one exists.
        EXPECT_EQ(get(server, toad.id, tavi.token)->status, 403) << c.what;
    }
    // The refused writes all carried Money 0, so the unchanged 120 shows that none of them got
    // through.
    EXPECT_EQ(get(server, tavi.id, tavi.token)->body, saved);
    EXPECT_EQ(get(server, toad.id, toad.token)->status, 404);

    // An expired token is refused too.
    sqlite3* db = nullptr;
    sqlite3_open((server.data / "fernwick.db").c_str(), &db);
    // The server has the same database open; this waits up to 2000 ms for a lock instead of
    // failing at once.
    sqlite3_busy_timeout(db, 2000);
    // A time of 1 is long past. The token itself is the one that just read the document, so only
    // its expiry can explain the 401.
    sqlite3_exec(db, "UPDATE tokens SET expires = 1 WHERE kind = 'access'", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(get(server, tavi.id, tavi.token)->status, 401);
}
