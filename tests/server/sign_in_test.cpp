// The sign-in service: accounts, tokens and display names, and the error code of each refusal.
#include "running_server.h"

#include <gtest/gtest.h>

using servertest::json;
using servertest::RunningServer;

namespace {
// The body that sign-up and sign-in share.
nlohmann::json form(const std::string& email, const std::string& password) {
    return {{"email", email}, {"password", password}};
}
} // namespace

TEST(ServerSignIn, RefusesWithTheCodeOfEachKind) {
    RunningServer server;
    // Signed up with capitals, while the cases below use small letters. The 409 for a second
    // sign-up therefore also shows that addresses are compared without regard to case.
    auto made = json(server.post("/auth/signup", form("Tavi@Pond.example", "lily-pad")));
    ASSERT_TRUE(made["token"].is_string());

    // One request and its expected refusal: status is the HTTP status, code the number in the
    // error object of the body.
    struct Case {
        const char* path;
        nlohmann::json body;
        int status;
        int code;
    };
    // Most rows spoil one thing in an otherwise good request. Code 11 covers a missing "@" as well
    // as "frog@pond", which has no dot after it; 23 is the four-letter password "lily". At sign-in
    // an unknown address (404, 14) is told apart from a wrong password (401, 12).
    const Case cases[] = {
        {"/auth/signup", form("", "lily-pad"), 400, 37},
        {"/auth/signup", form("frog@pond.example", ""), 400, 38},
        {"/auth/signup", form("frog.pond.example", "lily-pad"), 400, 11},
        {"/auth/signup", form("frog@pond", "lily-pad"), 400, 11},
        {"/auth/signup", form("frog@pond.example", "lily"), 400, 23},
        {"/auth/signup", form("tavi@pond.example", "lily-pad"), 409, 8},
        {"/auth/signin", form("", "lily-pad"), 400, 37},
        {"/auth/signin", form("tavi@pond.example", ""), 400, 38},
        {"/auth/signin", form("tavi at pond", "lily-pad"), 400, 11},
        {"/auth/signin", form("toad@pond.example", "lily-pad"), 404, 14},
        {"/auth/signin", form("tavi@pond.example", "lily-pod"), 401, 12},
        {"/auth/refresh", {{"refresh_token", "00ff"}}, 401, 1},
        {"/auth/refresh", {{"refresh_token", made["token"]}}, 401, 1}, // an access token is no refresh token
        {"/auth/profile", {{"display_name", "Tavi"}}, 401, 1},
    };
    for (const auto& c : cases) {
        auto res = server.post(c.path, c.body);
        // Stops the test when no reply came, since res is dereferenced right after.
        ASSERT_TRUE(res) << c.path;
        EXPECT_EQ(res->status, c.status) << c.path << " " << c.body.dump();
        EXPECT_EQ(json(res)["error"]["code"], c.code) << c.path << " " << c.body.dump();
        EXPECT_TRUE(json(res)["error"]["message"].is_string());
    }
}

// Follows one account from sign-up through naming, sign-in and refresh. The user_id must stay the
// same throughout, while the access token changes with each sign-in and refresh.
TEST(ServerSignIn, SignsInRefreshesAndNamesTheAccount) {
    RunningServer server;
    auto made = json(server.post("/auth/signup", form("tavi@pond.example", "lily-pad")));
    EXPECT_EQ(made["email"], "tavi@pond.example");
    EXPECT_EQ(made["display_name"], "");
    EXPECT_EQ(made["expires_in"], 3600);
    EXPECT_EQ(made["token"].get<std::string>().size(), 64u);

    auto named = server.post("/auth/profile", {{"display_name", "Tavi"}}, made["token"]);
    ASSERT_EQ(named->status, 200);
    // Compares the whole reply, so a surplus member, such as a token, would fail as well.
    EXPECT_EQ(json(named),
              nlohmann::json(
                  {{"user_id", made["user_id"]}, {"email", "tavi@pond.example"}, {"display_name", "Tavi"}}));

    // The address is found whatever its case and blanks.
    auto in = json(server.post("/auth/signin", form(" TAVI@pond.example", "lily-pad")));
    EXPECT_EQ(in["user_id"], made["user_id"]);
    // The name set with the first token comes back at a new sign-in, so it belongs to the account
    // and not to the session.
    EXPECT_EQ(in["display_name"], "Tavi");
    EXPECT_NE(in["token"], made["token"]);
    EXPECT_NE(in["refresh_token"], made["refresh_token"]);

    auto refreshed = json(server.post("/auth/refresh", {{"refresh_token", in["refresh_token"]}}));
    EXPECT_EQ(refreshed["user_id"], made["user_id"]);
    EXPECT_NE(refreshed["token"], in["token"]);
    // A refresh replaces the access token alone; the client keeps the refresh token it has.
    EXPECT_EQ(refreshed["refresh_token"], in["refresh_token"]);
    // Every issued token still works, the new one too.
    for (const auto& token : {made["token"], in["token"], refreshed["token"]})
        EXPECT_EQ(server.post("/auth/profile", {{"display_name", "Tavi"}}, token)->status, 200);
    // The same refresh token a second time: it is not used up by the first refresh.
    EXPECT_EQ(server.post("/auth/refresh", {{"refresh_token", in["refresh_token"]}})->status, 200);
}
