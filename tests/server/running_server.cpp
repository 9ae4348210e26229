/*
 * Runs the server program as a child process, learns its address from what it prints, and turns
 * replies and stored data into values that tests can compare. The constructor sends the child's
 * output to a file and polls that file until the address line is complete; client() and post()
 * then depend on that address. stop() ends and reaps the child, and the destructor calls it again,
 * so a negative pid_ marks that nothing is left to end. The dump functions read the data folder
 * directly, without asking the server.
 */
#include "running_server.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace servertest {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
} // namespace

RunningServer::RunningServer(fs::path dataFolder)
    : data(dataFolder.empty() ? folder_.path / "data" : dataFolder) {
    const std::string program = FT_BUILD_DIR "/fernwick-server";
    const std::string out = (folder_.path / "server.out").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Added after the open, because the actions run in order: descriptor 2 becomes a copy of the
    // file just opened as 1. The two then share one file offset and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string dataArg = data.string();
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                               const_cast<char*>("--port"),
                               const_cast<char*>("0"),
                               const_cast<char*>("--data"),
                               dataArg.data(),
                               nullptr};
    int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number directly. pid_ is set back to -1 here so that stop()
    // never signals a process that was not started.
    if (rc != 0) {
        pid_ = -1;
        ADD_FAILURE() << "cannot start " << program;
        return;
    }
    const std::string mark = "listening on ";
    // Up to 500 rounds of 10 ms, about five seconds.
    for (int i = 0; i < 500 && address.empty(); ++i) {
        std::string text = readAll(out);
        if (auto at = text.find(mark); at != std::string::npos) {
            auto end = text.find('\n', at);
            if (end != std::string::npos) address = text.substr(at + mark.size(), end - at - mark.size());
        }
        if (address.empty()) std::this_thread::sleep_for(10ms);
    }
    if (address.empty()) ADD_FAILURE() << "the server did not start:\n" << output();
}

RunningServer::~RunningServer() { stop(); }

int RunningServer::stop() {
    if (pid_ < 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500; ++i) {
        // With WNOHANG, waitpid returns 0 while the child still runs. Once it returns the pid the
        // child is reaped, and pid_ must not be signalled again.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    kill(pid_, SIGKILL);
    // Blocks until the killed child is reaped, so no zombie stays behind.
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
}

httplib::Client RunningServer::client() const {
    httplib::Client c(address);
    c.set_connection_timeout(5);
    c.set_read_timeout(10);
    return c;
}

httplib::Result RunningServer::post(const std::string& path, const nlohmann::json& body,
                                    const std::string& token) const {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    return client().Post(path, headers, body.dump(), "application/json");
}

std::string RunningServer::output() const { return readAll(folder_.path / "server.out"); }

nlohmann::json json(const httplib::Result& res) {
    if (!res) return nullptr;
    // With exceptions off, an unparsable body gives the library's discarded value instead of
    // throwing.
    return nlohmann::json::parse(res->body, nullptr, false);
}

std::string databaseDump(const fs::path& data) {
    sqlite3* db = nullptr;
    std::string out;
    // Without the create flag a missing database is an error and not a new, empty file.
    if (sqlite3_open_v2((data / "fernwick.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "unopenable";
    }
    auto rows = [&](const std::string& sql) {
        std::vector<std::string> found;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                // Each column ends in "|", so the row (1, NULL) becomes "1|NULL|".
                row += (t ? reinterpret_cast<const char*>(t) : "NULL") + std::string("|");
            }
            found.push_back(row);
        }
        sqlite3_finalize(st);
        return found;
    };
    for (const auto& table : rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        // Cuts off the "|" that rows() puts after the single column.
        std::string name = table.substr(0, table.size() - 1);
        out += "[" + name + "]\n";
        for (const auto& row : rows("SELECT * FROM \"" + name + "\"")) out += row + "\n";
    }
    sqlite3_close(db);
    return out;
}

std::string folderDump(const fs::path& folder) {
    // Sorted by path, as directory iteration has no fixed order. With the error code, a folder
    // that is not there gives an empty dump and not an exception.
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file()) files[entry.path().string()] = readAll(entry.path());
    std::string out;
    for (const auto& [name, content] : files) out += name + "\n" + content + "\n";
    return out;
}

} // namespace servertest
