#pragma once
/// StorageCheck: whether the disk of the save folder has room for a download.

#include <cstdint>

class StorageCheck {
public:
    StorageCheck() = delete;
    /// True when at least `requiredBytes` are free for the game on the disk of its persistent folder.
    static bool IsEnoughStorage(std::int64_t requiredBytes);
};
