/*
 * Finds the game's folders and reads, writes and lists files, reporting a failed read as nullopt
 * and a failed write as false. The data and persistent folders are chosen anew at each call: an
 * override if one is set, else a default. Both writeAtomic overloads end in the one for bytes,
 * which fills a temporary file, renames it into place and then calls sync on the folder.
 */
#include "platform/files.h"

#include "platform/log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

const Log logger("Files");

std::optional<Files::Path>& dataOverride() {
    static std::optional<Files::Path> p;
    return p;
}
std::optional<Files::Path>& persistentOverride() {
    static std::optional<Files::Path> p;
    return p;
}

// An empty HOME counts as unset; then the user's passwd entry decides, and /tmp is the last
// resort.
Files::Path homeFolder() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// An empty file gives an empty value, which callers can tell from the nullopt of a failure.
template <class Bytes>
std::optional<Bytes> readAll(const Files::Path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Bytes out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

} // namespace

// Folders ------------------------------------------------------------------------------------------

Files::Path Files::programFolder() {
    // The program does not move while it runs: its folder is looked up once.
    static const Path folder = [] {
        std::error_code ec;
        Path exe = fs::read_symlink("/proc/self/exe", ec);
        if (ec) return fs::current_path(ec);
        return exe.parent_path();
    }();
    return folder;
}

Files::Path Files::dataFolder() {
    if (dataOverride()) return *dataOverride();
    return programFolder() / "data";
}

void Files::setDataFolder(Path folder) {
    if (folder.empty())
        dataOverride().reset();
    else
        dataOverride() = std::move(folder);
}

Files::Path Files::persistentFolder() {
    if (persistentOverride()) return *persistentOverride();
    // Only an absolute XDG_DATA_HOME counts; a relative one is to be ignored.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && x[0] == '/') return Path(x) / "fernwick-tavi";
    return homeFolder() / ".local" / "share" / "fernwick-tavi";
}

void Files::setPersistentFolder(Path folder) {
    if (folder.empty())
        persistentOverride().reset();
    else
        persistentOverride() = std::move(folder);
}

// Reading ------------------------------------------------------------------------------------------

std::optional<std::string> Files::readText(const Path& path) { return readAll<std::string>(path); }

std::optional<std::vector<std::uint8_t>> Files::readBytes(const Path& path) {
    return readAll<std::vector<std::uint8_t>>(path);
}

// Writing ------------------------------------------------------------------------------------------

bool Files::sync(const Path& path) {
    // Read-only access is enough for fsync, and it is the mode in which a folder can be opened at
    // all.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool Files::writeAtomic(const Path& path, std::string_view text) {
    return writeAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Files::writeAtomic(const Path& path, std::span<const std::uint8_t> bytes) {
    // Process id plus counter keep simultaneous writers apart: the first two writes of a.json in
    // process 812 use a.json.tmp-812-0 and a.json.tmp-812-1.
    static std::atomic<unsigned> counter{0};
    Path folder = path.parent_path().empty() ? Path(".") : path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    Path temp = path;
    temp += fmt::format(".tmp-{}-{}", ::getpid(), counter++);

    auto fail = [&](const char* step) {
        // Taken first, because logging and unlink may change errno.
        int err = errno;
        logger.warn("cannot write {} ({}: {})", path.string(), step, std::strerror(err));
        ::unlink(temp.c_str());
        return false;
    };
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create");
    std::size_t done = 0;
    // One write may take only a part: of 10 bytes, 4 taken leaves done at 4 and 6 for the next
    // turn.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for fail to log.
            if (n == 0) errno = ENOSPC;
            int err = errno;
            ::close(fd);
            errno = err;
            return fail("write");
        }
        done += std::size_t(n);
    }
    // Must come before the rename, or a crash could leave the new name on contents that never
    // reached the disk.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        errno = err;
        return fail("sync");
    }
    if (::close(fd) != 0) return fail("close");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
    // Makes the rename itself last; the result is ignored because the new contents are already in
    // place.
    sync(folder);
    return true;
}

// Folders and names --------------------------------------------------------------------------------

bool Files::exists(const Path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::remove(const Path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // fs::remove returns false for a path that was not there, so exists decides and a missing path
    // counts as removed.
    return !exists(path);
}

std::vector<std::string> Files::list(const Path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // increment(ec) is used because ++ would throw; an error midway ends the loop and keeps the
    // names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<Files::Path> Files::safeJoin(const Path& folder, std::string_view name) {
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fail the test against
    // 0x20.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return std::nullopt;
    return folder / Path(std::string(name));
}

} // namespace platform
