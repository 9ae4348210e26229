#pragma once
/// Facts about the device the game runs on, for the settings page, support mails and the server.

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

/// Space on the disk that holds a folder.
struct Storage {
    std::uint64_t freeBytes = 0; ///< free for this user
    std::uint64_t totalBytes = 0;
};

class Device {
public:
    Device() = delete;
    /// An id made once for this device and kept in `device-id` in the persistent folder: 32 hex digits.
    static std::string id();
    /// A new random GUID from the system's random source, in its 36-character form
    /// ("0f8e…-…", lower-case hex digits in groups of 8-4-4-4-12).
    static std::string newGuid();
    /// The machine's model, as its firmware names it ("ThinkPad X1 Carbon"); "PC" when unknown.
    static std::string model();
    /// The name its owner gave the machine (the host name); "Device" when unknown.
    static std::string name();
    /// The system's name and release, from uname ("Linux", "6.1.0-18-amd64").
    static std::string osName();
    static std::string osVersion();
    /// Space on the disk of the persistent folder (of its nearest existing parent when it is missing).
    static Storage storage();
    /// Threads of this process, from /proc/self/stat; 0 when unknown.
    static int threadCount();
    /// Best-effort: some network other than this machine's own is up and has an address. Sends nothing.
    static bool networkReachable();
};

} // namespace platform
