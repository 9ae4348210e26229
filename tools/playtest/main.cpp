// playtest: the real game with a script in place of the player.
//
// This process reads the script and answers each command with one line of JSON. The game itself runs
// in a child process (one per `start`, a new one on `restart`), so that a restart really begins from
// nothing, as a player's would. Commands about the store that come before `start` work on the save
// file directly.

#include "child.h"
#include "script.h"

#include <sqlite3.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace playtest {
namespace {

// Reads a script line by line and prints one JSON answer for each command. main() settles the
// options and the home folder, and run() then decides where a command goes: to OfflineStore while
// no game runs, or through GameProcess to a forked child that plays the game. The options are the
// state that outlives a child, since the clock it reports on quitting becomes the next one's start
// time. The save file is opened here only while no child runs, and a child is waited for before
// its successor is forked.
void usage() {
    std::cerr << "usage: playtest [--home DIR] [--size WxH] [--clock YYYY-MM-DDTHH:MM:SS] [--seed N] "
                 "[--service URL] [SCRIPT]\n";
}

/// The save file, opened only while no game runs.
class OfflineStore {
public:
    // Creates the folder, the file and the table where they are missing, so a script can set or
    // read values before any game has run in this home.
    explicit OfflineStore(const fs::path& file) {
        fs::create_directories(file.parent_path());
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
        // The value column has no declared type, so SQLite keeps each value in the type it was
        // bound with; get() relies on that to tell integers, reals and text apart.
        exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }
    ~OfflineStore() { sqlite3_close(db_); }

    void set(const std::string& key, const json& value) {
        sqlite3_stmt* st = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        // Integers go first because is_number() holds for them as well.
        if (value.is_number_integer()) {
            sqlite3_bind_int64(st, 2, value.get<std::int64_t>());
        } else if (value.is_number()) {
            sqlite3_bind_double(st, 2, value.get<double>());
        } else if (value.is_string()) {
            // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the string from
            // get() is gone once this statement ends.
            sqlite3_bind_text(st, 2, value.get<std::string>().c_str(), -1, SQLITE_TRANSIENT);
        } else {
            // The row stays, holding NULL; get() returns null for it just as for a key without a
            // row.
            sqlite3_bind_null(st, 2);
        }
        step(st);
    }

    json get(const std::string& key) {
        sqlite3_stmt* st = prepare("SELECT value FROM prefs WHERE key = ?");
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        json out = nullptr;
        // The key is the primary key, so one step finds the only row or none, and `out` stays null
        // for none.
        if (sqlite3_step(st) == SQLITE_ROW) {
            switch (sqlite3_column_type(st, 0)) {
            case SQLITE_INTEGER:
                out = sqlite3_column_int64(st, 0);
                break;
            case SQLITE_FLOAT:
                out = sqlite3_column_double(st, 0);
                break;
            case SQLITE_TEXT:
                // The text belongs to the statement, so it is copied into the JSON value before
                // sqlite3_finalize frees it.
                out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                break;
            default:
                break;
            }
        }
        sqlite3_finalize(st);
        return out;
    }

private:
    void exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is copied before it is freed, so that the exception can still carry it.
            std::string why = err ? err : "unknown";
            sqlite3_free(err);
            throw std::runtime_error("the save file cannot be used: " + why);
        }
    }
    sqlite3_stmt* prepare(const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return st;
    }
    // Runs a statement that returns no rows and takes it over: it is finalized before the result
    // is checked, so it is released on failure too.
    void step(sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
};

/// One running game: a child process and the two pipes to it.
class GameProcess {
public:
    GameProcess(const Options& options) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
        // Empties the output buffers before the fork; the child would otherwise inherit waiting
        // text and could print it a second time.
        std::fflush(nullptr);
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            // The child has to close its copy of the writing end, or its own input would never end
            // when the parent closes the pipe.
            close(toChild[1]);
            close(fromChild[0]);
            // The child ends here and never returns into the parent's script loop. _Exit runs no
            // exit handlers or static destructors and flushes no streams, so each answer has to be
            // flushed when it is written.
            std::_Exit(runChild(options, toChild[0], fromChild[1]));
        }
        // The parent gives up the child's ends, so that reading meets the end of the file as soon
        // as the child is gone.
        close(toChild[0]);
        close(fromChild[1]);
        out_ = fdopen(toChild[1], "w");
        in_ = fdopen(fromChild[0], "r");
    }
    ~GameProcess() { finish(); }

    /// Sends one command line and reads the answer; a vanished game is an error answer.
    json ask(const std::string& line) {
        if (!out_) return fail("the game is not running");
        std::fputs(line.c_str(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
        std::string answer;
        for (int ch; (ch = std::fgetc(in_)) != EOF && ch != '\n';) answer.push_back(static_cast<char>(ch));
        // No byte before the end means the child has died. finish() collects it, so running()
        // turns false and the script can use `start` again.
        if (answer.empty()) {
            finish();
            return fail("the game ended unexpectedly");
        }
        try {
            return json::parse(answer);
        } catch (const std::exception&) {
            return fail("the game answered something unreadable: " + answer);
        }
    }

    /// Asks the game to quit and waits for it.
    json quit() {
        // ask() may already have called finish() if the child died; the second call then finds
        // nothing to do.
        json answer = out_ ? ask("__quit") : fail("the game is not running");
        finish();
        return answer;
    }

    bool running() const { return pid_ > 0; }
    /// The game ended by itself after answering.
    void finishAfterQuit() { finish(); }

private:
    // Closing out_ comes before the wait: it ends the child's input, so a child still reading
    // commands leaves its loop and waitpid can return. Everything is reset afterwards, which lets
    // quit(), ask() and the destructor all call this.
    void finish() {
        if (out_) std::fclose(out_);
        if (in_) std::fclose(in_);
        out_ = in_ = nullptr;
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    FILE* in_ = nullptr;
};

// Names the commands a script may use. One added to Session::handle has to be added here too, or
// it is refused before the child sees it. `__ready` and `__quit` are left out, so a script cannot
// send them itself.
bool knownCommand(const std::string& name) {
    static const char* const names[] = {
        "start",    "restart", "set",    "get",  "expect", "wait", "clock", "scene",    "targets", "texts",
        "tap",      "down",    "opened", "move", "up",     "drag", "wheel", "key",      "type",    "tilt",
        "minimize", "restore", "monkey", "back", "errors", "shot", "size",  "scheduled"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Takes the options by value, as `clock`, `restart` and a quitting game change them for the next
// child. One failure makes the status 1 for good, whether or not the script goes on.
int run(Options options, std::istream& script, bool stopAtFailure) {
    std::unique_ptr<GameProcess> game;
    std::string line;
    int status = 0;
    while (std::getline(script, line)) {
        std::optional<Command> cmd;
        json answer;
        try {
            cmd = parseLine(line);
        } catch (const std::exception& e) {
            answer = fail(e.what());
        }
        // A null answer means that nothing has been decided yet. A line with neither a command nor
        // a parse error is skipped and prints nothing.
        if (!cmd && answer.is_null()) continue;

        if (answer.is_null()) {
            const std::string& name = cmd->name;
            try {
                if (name == "start") {
                    if (game && game->running()) {
                        answer = fail("the game is already started");
                    } else {
                        game = std::make_unique<GameProcess>(options);
                        answer = game->ask("__ready");
                    }
                } else if (name == "restart") {
                    if (!game || !game->running()) {
                        answer = fail("the game is not started");
                    } else if (!cmd->words.empty() && cmd->words != std::vector<std::string>{"offline"}) {
                        answer = fail("usage: restart [offline]");
                    } else {
                        // `restart offline`: this run and the next ones reach no service.
                        if (!cmd->words.empty()) options.service.clear();
                        // The old game is ended and waited for before the new one is forked, so
                        // two games never use the same save at once.
                        json bye = game->quit();
                        // The new run goes on from the time the old one reached. A game that died
                        // reports no clock, and the earlier start time then stays.
                        if (bye.contains("clock")) options.clock = bye["clock"].get<std::string>();
                        game = std::make_unique<GameProcess>(options);
                        answer = game->ask("__ready");
                    }
                } else if ((name == "set" || name == "get" || name == "expect") &&
                           !(game && game->running())) {
                    // Opened for this one command and closed at the end of the block, so the file
                    // is free again before a `start` can follow.
                    OfflineStore store(fs::path(options.home) / "save.db");
                    if (name == "set" && cmd->words.size() == 2) {
                        store.set(cmd->words[0], parseValue(cmd->words[1], cmd->quoted[1]));
                        answer = ok();
                    } else if (name == "get" && cmd->words.size() == 1) {
                        answer = ok();
                        answer["value"] = store.get(cmd->words[0]);
                    } else if (name == "expect" && cmd->words.size() == 2) {
                        json want = parseValue(cmd->words[1], cmd->quoted[1]);
                        json have = store.get(cmd->words[0]);
                        answer = valuesMatch(have, want) ? ok()
                                                         : fail(fmt::format("{} is {}, not {}", cmd->words[0],
                                                                            have.dump(), want.dump()));
                    } else {
                        answer = fail("usage: set KEY VALUE | get KEY | expect KEY VALUE");
                    }
                } else if (name == "clock" && !(game && game->running())) {
                    // Before a start, `clock TIME` sets the time the next start begins on, as --clock does.
                    if (cmd->words.size() != 1 || cmd->words[0].empty() || cmd->words[0][0] == '+') {
                        answer = fail("before start, the clock takes a time: clock 2027-01-01T00:00:00");
                    } else {
                        // The text is only stored here; the child reads it, so a time it cannot
                        // understand shows up as a failed `start`.
                        options.clock = cmd->words[0];
                        answer = ok();
                    }
                } else if (!knownCommand(name)) {
                    answer = fail("unknown command: " + name);
                } else if (!game || !game->running()) {
                    answer = fail("the game is not started");
                } else {
                    // The line is sent as it was written and parsed again by the child, so its
                    // quotes arrive unchanged.
                    answer = game->ask(line);
                }
            } catch (const std::exception& e) {
                answer = fail(e.what());
            }
        }
        // The game quit itself (a quit control): the run is over, and `start` begins the next one.
        if (answer.value("quit", false) && game) {
            if (answer.contains("clock")) options.clock = answer["clock"].get<std::string>();
            // Collects the ended child, after which running() is false and `set`, `get` and
            // `expect` work on the save file.
            game->finishAfterQuit();
        }
        std::cout << answer.dump() << std::endl;
        if (!answer.value("ok", false)) {
            status = 1;
            // Leaves only the loop, so a game that still runs is closed below in the usual way.
            if (stopAtFailure) break;
        }
    }
    if (game && game->running()) game->quit();
    return status;
}

} // namespace
} // namespace playtest

int main(int argc, char** argv) {
    using namespace playtest;
    Options options;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Returns the value after an option and moves `i` past it, so the loop does not read it as
        // an option of its own.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--home") {
            options.home = next();
        } else if (a == "--size") {
            std::string s = next();
            // Both numbers are needed: "1600x800" is accepted, while "1600" fills one field and
            // "0x800" has no width, so both end with the usage text.
            if (std::sscanf(s.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width <= 0 ||
                options.height <= 0) {
                usage();
                return 2;
            }
        } else if (a == "--clock") {
            options.clock = next();
        } else if (a == "--seed") {
            options.seed = std::strtoull(next().c_str(), nullptr, 10);
        } else if (a == "--service") {
            options.service = next();
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            usage();
            return 2;
        } else {
            scriptPath = a;
        }
    }
    // Writing to a child that has died would otherwise kill this process. Ignored, the write
    // merely fails, and ask() finds the end of the pipe and answers with a failure.
    std::signal(SIGPIPE, SIG_IGN);
    // A run without a folder of its own plays in a fresh one, removed again at the end.
    std::optional<fs::path> temporary;
    if (options.home.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "fernwick-playtest-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so it needs the writable buffer,
        // and `tmpl` holds the real name afterwards.
        if (!mkdtemp(tmpl.data())) {
            std::cerr << "playtest: cannot make a temporary folder\n";
            return 1;
        }
        options.home = tmpl;
        temporary = tmpl;
    }
    // The camera button's photos stay with the run's save, out of the player's own pictures.
    setenv("XDG_PICTURES_DIR", (fs::path(options.home) / "Pictures").c_str(), 1);
    // Stays 2 when the script cannot be read, apart from the 1 that run() returns for a failed
    // command.
    int status = 2;
    if (scriptPath.empty()) {
        // Commands from standard input go on after a failure, while a script file stops at its
        // first one.
        status = run(options, std::cin, false);
    } else if (std::ifstream file(scriptPath); file) {
        status = run(options, file, true);
    } else {
        std::cerr << "playtest: cannot read " << scriptPath << "\n";
    }
    std::error_code ignored;
    // run() has waited for its last child by now, so no game still writes into the folder. The
    // error code keeps a failed removal from throwing, and the status stays that of the run.
    if (temporary) fs::remove_all(*temporary, ignored);
    return status;
}
