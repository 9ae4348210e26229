// The web service: installation ids handed out and upgraded, and events kept in order of arrival.
#include "running_server.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using servertest::json;
using servertest::RunningServer;

namespace {

// The id travels as "user_id" in the request, although the replies call the same value
// "internal_id" and use "user_id" for a number.
nlohmann::json registration(const std::string& email, const std::string& password, const std::string& id) {
    return {{"email", email}, {"password", password}, {"user_id", id}};
}

/// The rows of a query against the server's database, one text a row, columns joined by "|".
std::vector<std::string> rows(const RunningServer& server, const char* sql) {
    // A connection of the test's own to the file, opened while the server is still running.
    sqlite3* db = nullptr;
    sqlite3_open((server.data / "fernwick.db").c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::vector<std::string> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::string row;
        // The separator goes in front of each column but the first, so ("a1", "money") gives
        // "a1|money" with nothing at the end.
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            row += (c ? "|" : "") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        out.push_back(row);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

} // namespace

// Two anonymous installations are made first: one is upgraded, the other tries to take the same
// address.
TEST(ServerWebService, HandsOutIdsAndUpgradesThem) {
    RunningServer server;
    auto first = json(server.post("/register_anonymous", registration("", "", "")));
    auto second = json(server.post("/register_anonymous", registration("", "", "")));
    ASSERT_TRUE(first["internal_id"].is_string());
    ASSERT_TRUE(first["user_id"].is_number_integer());
    // Both identifiers must differ between installations: the text id that later requests send
    // back, and the number.
    EXPECT_NE(first["internal_id"], second["internal_id"]);
    EXPECT_NE(first["user_id"], second["user_id"]);

    // Upgrading keeps the installation's id and number.
    std::string id = first["internal_id"];
    auto upgraded = json(server.post("/register", registration("tavi@pond.example", "lily-pad", id)));
    EXPECT_EQ(upgraded["internal_id"], id);
    EXPECT_EQ(upgraded["user_id"], first["user_id"]);
    // A retried registration of the same installation is fine; another installation may not take the
    // address, whatever its letters' case.
    EXPECT_EQ(server.post("/register", registration("tavi@pond.example", "lily-pad-2", id))->status, 200);
    std::string other = second["internal_id"];
    auto taken = server.post("/register", registration("TAVI@pond.example", "x", other));
    EXPECT_EQ(taken->status, 409);
    EXPECT_TRUE(json(taken)["message"].is_string());

    // An unknown or empty id gets a new installation.
    for (const char* unknown : {"not-an-id", ""}) {
        std::string email = std::string("new") + unknown + "@pond.example";
        auto fresh = json(server.post("/register", registration(email, "reeds", unknown)));
        ASSERT_TRUE(fresh["internal_id"].is_string()) << unknown;
        EXPECT_NE(fresh["internal_id"], unknown);
        // Nor may an unknown id lead to the installation that was upgraded above.
        EXPECT_NE(fresh["internal_id"], id);
    }
    // An empty address is refused even though the id is a known one.
    EXPECT_EQ(server.post("/register", registration("", "reeds", id))->status, 400);
    // Two anonymous installations and two from the unknown ids. The upgrade, its retry and the two
    // refusals added no row.
    EXPECT_EQ(rows(server, "SELECT count(*) FROM installations"), std::vector<std::string>{"4"});
}

TEST(ServerWebService, StoresEventsInOrderOfArrivalWithAnyId) {
    RunningServer server;
    // ordered_json keeps members as written, while plain json would sort them and send "alpha"
    // before "zeta". The payloads also cover a null, letters outside ASCII, an empty object and a
    // fraction, and the ids include one never handed out and an empty one.
    const std::vector<nlohmann::ordered_json> events = {
        {{"id", "a1"},
         {"type", "money"},
         {"user_timestamp", "2025-03-18T09:41:07.1234567Z"},
         {"payload", {{"zeta", 1}, {"alpha", "\u0413\u043e\u0440\u043e\u0434"}, {"none", nullptr}}}},
        {{"id", "never-registered"},
         {"type", "heartbeat"},
         {"user_timestamp", "t2"},
         {"payload", nlohmann::json::object()}},
        {{"id", ""}, {"type", "geo_update"}, {"user_timestamp", "t3"}, {"payload", {{"lat", 51.5}}}},
    };
    for (const auto& e : events) {
        // Sent through the client directly, because RunningServer::post takes a plain json body
        // and would lose the member order.
        auto res = server.client().Post("/track_event", e.dump(), "application/json");
        ASSERT_EQ(res->status, 200);
        EXPECT_EQ(json(res), nlohmann::json({{"message", "ok"}}));
    }
    // The payload keeps the caller's member order.
    EXPECT_EQ(rows(server, "SELECT id, type, user_timestamp, payload FROM events ORDER BY seq"),
              (std::vector<std::string>{
                  "a1|money|2025-03-18T09:41:07.1234567Z|" + events[0]["payload"].dump(),
                  "never-registered|heartbeat|t2|{}",
                  "|geo_update|t3|{\"lat\":51.5}",
              }));

    auto analytics = server.post(
        "/analytics",
        {{"name", "shop_open"}, {"params", {{"page", 2}}}, {"user_id", "a1"}, {"time", 1742290867}});
    EXPECT_EQ(analytics->status, 200);
    // The params are stored as compact JSON text, and the time comes back as the number that was
    // sent.
    EXPECT_EQ(rows(server, "SELECT name, params, user_id, time FROM analytics"),
              std::vector<std::string>{"shop_open|{\"page\":2}|a1|1742290867"});
}
