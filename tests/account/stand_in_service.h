/*
 * Runs an HTTP server on its own thread and backs its routes with maps of users, tokens and
 * documents. Signing up, signing in and refreshing each hand out a new pair of tokens; the profile
 * and document routes turn the bearer token back into a user id through owner(). Tests reach the
 * same maps through the public methods, so one mutex guards them against the server's handlers.
 * The constructor returns once the server is running, and the destructor stops it before joining
 * the thread.
 */
#pragma once
// A small service on 127.0.0.1 that answers the game's sign-in, cloud-document, ping and time
// requests the way the hosted services do, keeping everything in memory.

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace account_testing {

class StandInService {
public:
    struct User {
        std::string id, email, password, name;
    };

    StandInService() {
        using nlohmann::json;
        // Callers tell refusals apart by the code in the body, since most of them share status
        // 400.
        auto fail = [](httplib::Response& res, int status, int code) {
            res.status = status;
            res.set_content(json{{"error", {{"code", code}, {"message", "refused"}}}}.dump(),
                            "application/json");
        };
        // Writes both token maps, so the calling handler must already hold the mutex. The counter
        // rises twice a session: the first gets token1 and refresh2, the next token3 and refresh4.
        // Earlier tokens go on working, as nothing erases them.
        auto session = [this](httplib::Response& res, const User& u) {
            std::string token = "token" + std::to_string(++counter),
                        refresh = "refresh" + std::to_string(++counter);
            tokens[token] = u.id;
            refreshTokens[refresh] = u.id;
            res.set_content(json{{"user_id", u.id},
                                 {"email", u.email},
                                 {"display_name", u.name},
                                 {"token", token},
                                 {"refresh_token", refresh},
                                 {"expires_in", 3600}}
                                .dump(),
                            "application/json");
        };
        // The connectivity test asks for headers only; anything else is not it.
        server.Get("/ping", [](const httplib::Request& req, httplib::Response& res) {
            // httplib passes HEAD requests to Get handlers too, so the method has to be told apart
            // here.
            res.status = req.method == "HEAD" ? 204 : 405;
        });
        server.Get("/time", [this](const httplib::Request&, httplib::Response& res) {
            res.status = timeStatus;
            res.set_header("Date", "Tue, 18 Mar 2025 09:41:07 GMT");
        });
        // The handlers outlive the constructor, so they capture its local lambdas fail and session
        // by copy.
        server.Post("/auth/signup", [=, this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            auto b = json::parse(req.body, nullptr, false);
            std::string email = b.value("email", ""), password = b.value("password", "");
            // The order of the checks decides the code: an empty password gives 38, not the 23 of
            // one that is merely short. Five characters are refused, six pass.
            if (email.empty()) return fail(res, 400, 37);
            if (password.empty()) return fail(res, 400, 38);
            if (password.size() < 6) return fail(res, 400, 23);
            for (auto& [id, u] : users)
                if (u.email == email) return fail(res, 400, 8);
            // No user is ever removed, so the size plus one is a free number: the third user
            // becomes u3.
            User u{"u" + std::to_string(users.size() + 1), email, password, ""};
            users[u.id] = u;
            session(res, u);
        });
        server.Post("/auth/signin", [=, this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            auto b = json::parse(req.body, nullptr, false);
            // A known email with a wrong password gives 12; an email that matches nobody falls out
            // of the loop to 14.
            for (auto& [id, u] : users)
                if (u.email == b.value("email", "")) {
                    if (u.password != b.value("password", "")) return fail(res, 400, 12);
                    return session(res, u);
                }
            fail(res, 400, 14);
        });
        server.Post("/auth/refresh", [=, this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            auto b = json::parse(req.body, nullptr, false);
            auto it = refreshTokens.find(b.value("refresh_token", ""));
            if (it == refreshTokens.end()) return fail(res, 401, 1);
            // The refresh token just used stays in the map and can be used again beside the new
            // one.
            session(res, users[it->second]);
        });
        server.Post("/auth/profile", [=, this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            auto id = owner(req);
            if (id.empty()) return fail(res, 401, 1);
            users[id].name = json::parse(req.body, nullptr, false).value("display_name", "");
            res.set_content(
                json{{"user_id", id}, {"email", users[id].email}, {"display_name", users[id].name}}.dump(),
                "application/json");
        });
        server.Post("/auth/reset", [this](const httplib::Request&, httplib::Response& res) {
            ++resets;
            res.set_content(R"({"message":"sent"})", "application/json");
        });
        server.Get(R"(/users/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Without a known token owner() returns an empty string, which cannot equal the one or
            // more characters the route matched, so that case gets 403 as well.
            if (owner(req) != req.matches[1].str()) return void(res.status = 403);
            auto it = documents.find(req.matches[1].str());
            if (it == documents.end()) {
                res.status = 404;
                res.set_content(R"({"error":"absent"})", "application/json");
                return;
            }
            res.set_content(it->second.dump(), "application/json");
        });
        server.Put(R"(/users/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            if (owner(req) != req.matches[1].str()) return void(res.status = 403);
            // The body replaces the earlier document whole; nothing is merged.
            documents[req.matches[1].str()] = json::parse(req.body);
            res.set_content(R"({"ok":true})", "application/json");
        });
        // Binding before the thread starts makes the port known by the time base() can be called.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StandInService() {
        // Makes listen_after_bind() return; without it the join would wait forever.
        server.stop();
        thread.join();
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Returns a copy made under the lock, or a null value when the user has put no document.
    nlohmann::json document(const std::string& userId) {
        std::lock_guard lock(mutex);
        auto it = documents.find(userId);
        return it == documents.end() ? nlohmann::json() : it->second;
    }
    std::string userIdOf(const std::string& email) {
        std::lock_guard lock(mutex);
        for (auto& [id, u] : users)
            if (u.email == email) return id;
        return {};
    }
    std::string displayNameOf(const std::string& userId) {
        std::lock_guard lock(mutex);
        auto it = users.find(userId);
        return it == users.end() ? std::string() : it->second.name;
    }
    // Skips the checks of the sign-up route and opens no session; unlike a user who signs up, this
    // one already has a display name.
    void addUser(const std::string& email, const std::string& password) {
        std::lock_guard lock(mutex);
        User u{"u" + std::to_string(users.size() + 1), email, password, "Kit"};
        users[u.id] = u;
    }

    int resets = 0;
    /// The status of the time page's answers, which carry a "Date" whatever it is.
    std::atomic<int> timeStatus = 204;

private:
    // Does not lock, because its callers already hold the mutex and a std::mutex must not be
    // locked twice by one thread. "Bearer token1" looks up token1; any other form of header looks
    // up the empty string, which is never issued as a token.
    std::string owner(const httplib::Request& req) {
        std::string h = req.get_header_value("Authorization");
        auto it = tokens.find(h.rfind("Bearer ", 0) == 0 ? h.substr(7) : "");
        return it == tokens.end() ? std::string{} : it->second;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    int counter = 0;
    std::mutex mutex;
    std::map<std::string, User> users;
    // Both lead from a token to the id of its user.
    std::map<std::string, std::string> tokens, refreshTokens;
    std::map<std::string, nlohmann::json> documents;
};

} // namespace account_testing
