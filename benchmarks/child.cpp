/*
 * Runs programs as child processes and collects the figures they write to descriptor 3. On the
 * parent's side `runRole` starts this same program with `--child NAME`, and `runChild` reads its
 * lines until the pipe closes or time runs out. On the child's side `runAsChild` looks the name up
 * among the roles registered by `Role` objects, and the role reports through `tell`.
 * `VirtualDisplay` uses the same pipe to learn which display its server took.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

// `Role` objects at namespace scope register before `main`, in no fixed order across files; a
// static inside the function is built on first use, so the map is there for whichever comes first.
std::map<std::string, Role::Main>& roles() {
    static std::map<std::string, Role::Main> all;
    return all;
}

/// A line of /proc/self/status in MB ("VmRSS:   1234 kB").
double statusMb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::stod(line.substr(n + 1)) * 1024 / 1e6;
    return 0;
}

/// A pipe whose writing end a child gets as descriptor 3: both ends close on exec, so that only the
/// copy made for descriptor 3 reaches the child.
bool pipeToDescriptor3(int fds[2], posix_spawn_file_actions_t& actions) {
    // On success the caller owns both descriptors and must destroy `actions`; on failure there is
    // nothing to release.
    if (pipe2(fds, O_CLOEXEC) != 0) return false;
    if (fds[1] == 3) { // dup2 onto itself would keep it closing on exec
        // Asking for 10 or above keeps the copy off 3, so the later dup2 makes a real copy,
        // without the close-on-exec flag.
        int moved = fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
        close(fds[1]);
        fds[1] = moved;
    }
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    return true;
}

} // namespace

double ChildRun::at(const std::string& key) const {
    auto it = values.find(key);
    // Throws instead of giving 0, so that a missing figure cannot pass for a measured one.
    if (it == values.end()) throw std::runtime_error("the child did not tell " + key);
    return it->second;
}

ChildRun runChild(const std::string& program, const std::vector<std::string>& args, double timeoutSeconds) {
    int fds[2];
    posix_spawn_file_actions_t actions;
    if (!pipeToDescriptor3(fds, actions)) throw std::runtime_error("no pipe for a child");
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `words`, which must stay unchanged until the spawn.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    ChildRun run;
    auto t0 = Clock::now();
    pid_t pid = 0;
    int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held a writing end, `read` would never report the end of the pipe and the
    // loop would run to its deadline.
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        throw std::runtime_error("could not start " + program + ": " + std::strerror(failed));
    }
    auto deadline =
        t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    std::string pending;
    char buffer[4096];
    bool timedOut = false;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        // A timeout or an interrupted wait goes round again, and the deadline check above decides
        // whether to stop.
        if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
        ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        double at = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        pending.append(buffer, static_cast<std::size_t>(got));
        // A read may end in the middle of a line, so the rest waits in `pending`: "a 1" followed
        // by "2\n" is read as 12.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::istringstream line(pending.substr(0, end));
            pending.erase(0, end + 1);
            std::string key;
            double value = 0;
            if (line >> key >> value) {
                run.values[key] = value;
                // `emplace` keeps the first arrival while the value above is overwritten: a key
                // told as 5 at 100 ms and 7 at 200 ms ends with value 7, arrival 100.
                run.arrivedMs.emplace(key, at);
            }
        }
    }
    close(fds[0]);
    // The kill must precede `waitpid`, which would otherwise block until the child ended by
    // itself.
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal leaves the code at -1 as well.
    if (!timedOut && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

std::string benchmarksProgram() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) throw std::runtime_error("this program's path is not to be had");
    return self.string();
}

std::string emptyWindowProgram() {
    return (std::filesystem::path(benchmarksProgram()).parent_path() / "empty-window").string();
}

ChildRun runRole(const std::string& name, const std::vector<std::string>& args, double timeoutSeconds) {
    std::vector<std::string> all{"--child", name};
    all.insert(all.end(), args.begin(), args.end());
    ChildRun run = runChild(benchmarksProgram(), all, timeoutSeconds);
    if (run.exitCode != 0)
        throw std::runtime_error("the child " + name + " ended with " + std::to_string(run.exitCode));
    return run;
}

// Failure is silent and leaves `name_` empty. `pid_` is set as soon as the server runs, so the
// destructor stops it even if it never reported a number.
VirtualDisplay::VirtualDisplay() {
    int fds[2];
    posix_spawn_file_actions_t actions;
    if (!pipeToDescriptor3(fds, actions)) return;
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> words{"Xvfb", "-displayfd",   "3",         "-screen",
                                   "0",    "1920x1080x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (failed) {
        close(fds[0]);
        return;
    }
    pid_ = pid;
    // It writes its display's number once it takes connections.
    std::string number;
    // Read byte by byte up to the newline, with up to ten seconds for each: "99\n" becomes ":99".
    pollfd p{fds[0], POLLIN, 0};
    char ch = 0;
    while (poll(&p, 1, 10000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(fds[0]);
    if (number.empty()) return;
    name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waiting after the signal reaps the server, so no zombie is left.
    waitpid(pid_, nullptr, 0);
}

void tell(const std::string& key, double value) {
    std::string line = key + " " + std::to_string(value) + "\n";
    // Without a descriptor 3, as when a role is started by hand, the line goes to stderr. The key
    // must be one word, since the parent splits at white space.
    if (write(3, line.data(), line.size()) < 0) std::fprintf(stderr, "%s", line.c_str());
}

double residentMb() { return statusMb("VmRSS"); }
double peakResidentMb() { return statusMb("VmHWM"); }

// The object itself keeps nothing; a second role of the same name replaces the first.
Role::Role(std::string name, Main main) { roles()[std::move(name)] = std::move(main); }

// True means the run was a child's and `exitCode` is set, even for an unknown role (2) or an
// exception (3); on false it is untouched.
bool runAsChild(int argc, char** argv, int& exitCode) {
    if (argc < 3 || std::strcmp(argv[1], "--child") != 0) return false;
    auto it = roles().find(argv[2]);
    if (it == roles().end()) {
        std::fprintf(stderr, "no child role %s\n", argv[2]);
        exitCode = 2;
        return true;
    }
    try {
        exitCode = it->second(std::vector<std::string>(argv + 3, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child %s: %s\n", argv[2], e.what());
        exitCode = 3;
    }
    return true;
}

} // namespace bench
