/*
 * Answers questions about the machine by asking the C library and the kernel's text files under
 * /sys and /proc at the time of the call. Where a source fails, the caller gets a plain fallback
 * such as "PC", "Device", "unknown", zero or false. `id` is the one function that remembers
 * something: it goes from its map to the stored file and only then to a freshly made id. `newId`
 * and `newGuid` draw on the same random bytes but write them in different forms.
 */
#include "platform/device.h"

#include "platform/files.h"
#include "platform/log.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/random.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <map>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Takes exactly the form `newId` writes. Upper-case digits or a GUID with dashes fail, and `id`
// then makes a new one.
bool isId(std::string_view s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void randomBytes(unsigned char* bytes, std::size_t size) {
    std::size_t got = 0;
    // getrandom may hand over fewer bytes than asked for, so each round goes on from where the
    // last one ended.
    while (got < size) {
        ssize_t n = getrandom(bytes + got, size - got, 0);
        if (n <= 0) break;
        got += std::size_t(n);
    }
}

std::string firstLine(const fs::path& file) {
    auto text = Files::readText(file);
    if (!text) return {};
    // Without a line break `find` gives npos, and `substr` then takes the whole text.
    std::string line = text->substr(0, text->find('\n'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string newId() {
    unsigned char bytes[16] = {};
    randomBytes(bytes, sizeof bytes);
    std::string out;
    // Two digits with a leading zero, so byte 7 becomes "07"; 16 bytes must give the 32 digits
    // that `isId` asks for.
    for (unsigned char b : bytes) out += fmt::format("{:02x}", b);
    return out;
}

} // namespace

std::string Device::newGuid() {
    unsigned char b[16] = {};
    randomBytes(b, sizeof b);
    // Keeps the low four bits and sets the high ones: 0xa7 becomes 0x07, then 0x47.
    b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40); // version 4: random
    // Keeps the low six bits: 0xff becomes 0x3f, then 0xbf.
    b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80); // the standard variant
    std::string out;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += fmt::format("{:02x}", b[i]);
    }
    return out;
}

std::string Device::model() {
    std::string m = firstLine("/sys/devices/virtual/dmi/id/product_name");
    return m.empty() ? "PC" : m;
}

std::string Device::name() {
    // One zero byte is held back at the end, so the text stays terminated even when a long name is
    // cut to fit.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0 || host[0] == 0) return "Device";
    return host;
}

std::string Device::id() {
    // One id per persistent folder, read once per run.
    static std::map<fs::path, std::string> known;
    fs::path file = Files::persistentFolder() / "device-id";
    if (auto it = known.find(file); it != known.end()) return it->second;
    std::string id;
    // The line break written below has to come off first, or the 33 characters would fail `isId`.
    if (auto text = Files::readText(file)) {
        std::string_view t = *text;
        while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.remove_suffix(1);
        if (isId(t)) id = std::string(t);
    }
    if (id.empty()) {
        id = newId();
        // After a failed write the id still holds for this run through the map; the next launch
        // makes another.
        if (!Files::writeAtomic(file, id + "\n")) Log("Device").warn("the device id could not be kept");
    }
    known[file] = id;
    return id;
}

std::string Device::osName() {
    utsname u{};
    return uname(&u) == 0 ? u.sysname : "unknown";
}

std::string Device::osVersion() {
    utsname u{};
    return uname(&u) == 0 ? u.release : "unknown";
}

Storage Device::storage() {
    // statvfs needs a path that exists, so the walk goes up to the nearest one and stops at the
    // root, which is its own parent.
    fs::path p = Files::persistentFolder();
    while (!Files::exists(p) && p.has_parent_path() && p.parent_path() != p) p = p.parent_path();
    struct statvfs s {};
    if (statvfs(p.c_str(), &s) != 0) return {};
    // Widened before multiplying: 2,000,000 blocks of 4096 bytes are 8,192,000,000 bytes, more
    // than 32 bits hold.
    return {std::uint64_t(s.f_bavail) * s.f_frsize, std::uint64_t(s.f_blocks) * s.f_frsize};
}

int Device::threadCount() {
    auto text = Files::readText("/proc/self/stat");
    if (!text) return 0;
    // The name in parentheses may hold spaces; the fields after it are plain. Threads are the 20th.
    auto close = text->rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(text->substr(close + 1));
    in.imbue(std::locale::classic());
    std::string field;
    // Counting starts at 3 because the process number and the name were cut off with the
    // parenthesis.
    for (int i = 3; i <= 20 && in >> field; ++i)
        if (i == 20) return std::atoi(field.c_str());
    return 0;
}

bool Device::networkReachable() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        // An interface may come without an address, so the null test has to stand before the
        // family is read.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        up = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
    }
    // The loop ends through `up` rather than a return, so the list is freed on both outcomes.
    freeifaddrs(list);
    return up;
}

} // namespace platform
