#pragma once
// The game side of the playtest driver: runs the real game headless and carries out commands.

#include <cstdint>
#include <string>

namespace playtest {

struct Options {
    std::string home;
    int width = 1600;
    int height = 800;
    std::string clock; ///< local start time, empty for the real clock
    std::uint64_t seed = 1;
    std::string service;
};

/// Runs one game in this process, reading commands from `inFd` and answering on `outFd`; returns the
/// process's exit status.
int runChild(const Options& options, int inFd, int outFd);

} // namespace playtest
