/*
 * Checks a link or the name of a shipped page, then passes it to one shared launch step, `start`.
 * `open` lets through only what `allowed` accepts, while `openShipped` tests a relative name and
 * turns it into an absolute path. `start` calls the replacement opener if one is set, and
 * otherwise spawns the program without waiting for it. The program's name, the replacement and the
 * list of child processes are shared by the whole process.
 */
#include "platform/links.h"

#include "platform/files.h"
#include "platform/log.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace platform {

namespace {

const Log logger("Links");

std::string& program() {
    static std::string p = "xdg-open";
    return p;
}

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> o;
    return o;
}

/// Openers started earlier that have finished: collected so that they leave nothing behind.
std::vector<pid_t>& children() {
    static std::vector<pid_t> c;
    return c;
}

// waitpid gives 0 while a child still runs. Its pid (finished) and -1 (nothing left to wait for)
// both drop the entry, and WNOHANG keeps the caller from blocking.
void reapFinished() {
    auto& c = children();
    std::erase_if(c, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

} // namespace

bool Links::allowed(std::string_view url, Kind kind) {
    // As signed chars, UTF-8 bytes from 0x80 up would be negative and fail the test as control
    // characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (scheme == "mailto:" && kind == Kind::Web) continue;
        if (startsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

namespace {

bool start(std::string link) {
    reapFinished();
    if (opener()) return opener()(link);
    std::string prog = program();
    char* argv[] = {prog.data(), link.data(), nullptr};
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // In a session of its own the opener does not get the signals sent to the game's terminal,
    // such as Ctrl-C.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    // The error number comes back as the result, not through errno, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, prog.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        logger.warn("cannot start {}: {}", prog, std::strerror(rc));
        return false;
    }
    children().push_back(pid);
    return true;
}

} // namespace

bool Links::open(std::string_view url) {
    if (!allowed(url)) {
        logger.warn("not opening a link of that kind");
        return false;
    }
    return start(std::string(url));
}

bool Links::openShipped(std::string_view name) {
    Files::Path relative{std::string(name)};
    bool plain = !name.empty() && relative.is_relative();
    for (const auto& part : relative)
        if (part == "..") plain = false;
    // Unlike in `allowed`, a space may stand in a file name.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) plain = false;
    Files::Path page = Files::dataFolder() / relative;
    if (!plain || !Files::exists(page)) {
        logger.warn("no shipped page {}", std::string(name));
        return false;
    }
    // The opener takes a file by its path as it takes a link.
    return start(std::filesystem::absolute(page).lexically_normal().string());
}

void Links::setProgram(std::string p) { program() = std::move(p); }

void Links::setOpener(std::function<bool(const std::string&)> o) { opener() = std::move(o); }

} // namespace platform
