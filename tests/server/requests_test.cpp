// Requests the server must turn down: malformed, oversized, and news paths that leave the news folder.
// Each gets a 4xx and leaves the database and the data folder as they were.
#include "running_server.h"

#include <gtest/gtest.h>

#include <fstream>

using servertest::json;
using servertest::RunningServer;
namespace fs = std::filesystem;

// Sends a table of bad requests to one running server and compares dumps of the database and the
// outbox taken before and after. The dumps are taken once the account and its document exist, so
// damage to saved data would show as well as added rows. A refusal must have the expected status
// and a JSON body with an "error" key, and the server must still answer at the end.
TEST(ServerRequests, MalformedOrOversizedChangeNothing) {
    RunningServer server;
    auto made = json(server.post("/auth/signup", {{"email", "tavi@pond.example"}, {"password", "lily-pad"}}));
    const std::string token = made["token"];
    const std::string documentPath = "/users/" + made["user_id"].get<std::string>();
    ASSERT_EQ(server.client()
                  .Put(documentPath.c_str(), {{"Authorization", "Bearer " + token}}, R"({"Money":5})",
                       "application/json")
                  ->status,
              200);
    // Well-formed JSON with a password of 1,048,576 characters, so its size is the only reason to
    // expect 413 and not 400.
    const std::string huge = R"({"email":"a@b.example","password":")" + std::string(1 << 20, 'x') + "\"}";
    // A complete event; the table sends it without its last brace, so it breaks only at the very
    // end.
    const std::string event = R"({"id":"a","type":"money","user_timestamp":"t","payload":{}})";

    struct Case {
        const char* method;
        std::string path;
        std::string body;
        int status;
    };
    // The rows cover cut-off JSON, a top level that is no object, missing or wrongly typed fields,
    // bytes that are not UTF-8, and a form body where JSON is due. The last document is valid but
    // holds 71,680 filler bytes, which is already too much for a document.
    const Case cases[] = {
        {"POST", "/register_anonymous", "{", 400},
        {"POST", "/register_anonymous", "[]", 400},
        {"POST", "/register", R"({"email":"a@b.example","password":"pw"})", 400},
        {"POST", "/register", R"({"email":"a@b.example","password":7,"user_id":""})", 400},
        {"POST", "/register", huge, 413},
        {"POST", "/track_event", event.substr(0, event.size() - 1), 400},
        {"POST", "/track_event", R"({"id":"a","type":"money","user_timestamp":"t","payload":[1]})", 400},
        {"POST", "/track_event", R"({"id":3,"type":"money","user_timestamp":"t","payload":{}})", 400},
        {"POST", "/track_event", "\xff\xfe", 400},
        {"POST", "/analytics", R"({"name":"x","params":{},"user_id":"a"})", 400},
        {"POST", "/auth/signup", huge, 413},
        {"POST", "/auth/signup", R"({"email":"frog@pond.example"})", 400},
        {"POST", "/auth/signin", "email=tavi@pond.example&password=lily-pad", 400},
        {"POST", "/auth/profile", R"({"display_name":null})", 400},
        {"POST", "/auth/reset", R"({"email":["tavi@pond.example"]})", 400},
        {"PUT", documentPath, "[1,2]", 400},
        {"PUT", documentPath, R"({"Money":)", 400},
        {"PUT", documentPath, R"({"Money":1,"Pad":")" + std::string(70 * 1024, 'p') + "\"}", 413},
    };
    const std::string dbBefore = servertest::databaseDump(server.data);
    const std::string filesBefore = servertest::folderDump(server.data / "outbox");
    for (const auto& c : cases) {
        // The valid token goes with every request, so no row can be turned down merely for lacking
        // one.
        httplib::Headers headers{{"Authorization", "Bearer " + token}};
        // Made a std::string first, because comparing two char pointers with == would compare
        // addresses and not the text.
        auto res = std::string(c.method) == "PUT"
                       ? server.client().Put(c.path.c_str(), headers, c.body, "application/json")
                       : server.client().Post(c.path.c_str(), headers, c.body, "application/json");
        // Without an answer the result is empty and must not be dereferenced, so this stops the
        // test. The body is cut to 60 characters to keep the huge ones out of the log.
        ASSERT_TRUE(res) << c.path << " " << c.body.substr(0, 60);
        EXPECT_EQ(res->status, c.status) << c.path << " " << c.body.substr(0, 60);
        EXPECT_TRUE(json(res).contains("error")) << c.path << " " << res->body;
    }
    EXPECT_EQ(servertest::databaseDump(server.data), dbBefore);
    EXPECT_EQ(servertest::folderDump(server.data / "outbox"), filesBefore);
    // Still serving.
    EXPECT_EQ(server.client().Get("/ping")->status, 204);
}

// Puts a page inside the news folder and a marked file just outside it, then asks for both by many
// spellings.
TEST(ServerRequests, NewsServesItsFolderAndNothingOutside) {
    RunningServer server;
    const fs::path news = server.data / "news";
    fs::create_directories(news / "spring");
    std::ofstream(news / "spring" / "page.html") << "<p>The lilies are out.</p>";
    std::ofstream(server.data / "secret.txt") << "not for the news";
    // A link inside the folder that leads out to its parent. "/news/up/secret.txt" holds no "..",
    // so only following the link reveals that it leaves.
    fs::create_symlink(server.data, news / "up");

    auto page = server.client().Get("/news/spring/page.html");
    ASSERT_EQ(page->status, 200);
    EXPECT_EQ(page->body, "<p>The lilies are out.</p>");
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // Proper paths that lead to no file, a folder among them, get 404; the 400 below is kept for
    // paths that are refused as such.
    EXPECT_EQ(server.client().Get("/news/spring/none.html")->status, 404);
    EXPECT_EQ(server.client().Get("/news/spring")->status, 404);

    const std::string dbBefore = servertest::databaseDump(server.data);
    // Escapes stand for the same characters: %2e is a dot, %2F a slash, %5c a backslash, %00 a
    // null and %0a a line break, so a check on the undecoded text would miss them. After "/news/"
    // the path "/etc/passwd" is absolute, and joining an absolute path with std::filesystem
    // discards the folder before it.
    for (const char* path :
         {"/news/", "/news/../secret.txt", "/news/spring/../../secret.txt", "/news/%2e%2e/secret.txt",
          "/news/%2E%2E%2Fsecret.txt", "/news/spring%5c..%5c..%5csecret.txt", "/news/spring\\page.html",
          "/news//etc/passwd", "/news/%2Fetc%2Fpasswd", "/news/spring/page.html%00.png",
          "/news/spring/%0apage.html", "/news/up/secret.txt", "/news/up/fernwick.db"}) {
        auto res = server.client().Get(path);
        ASSERT_TRUE(res) << path;
        EXPECT_EQ(res->status, 400) << path;
        // The status alone would not do: an error page could still carry the file's text.
        EXPECT_EQ(res->body.find("not for the news"), std::string::npos) << path;
    }
    EXPECT_EQ(servertest::databaseDump(server.data), dbBefore);
}
