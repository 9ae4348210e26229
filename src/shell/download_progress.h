#pragma once
/// DownloadProgress: remembers which download ran last and how far it got, across restarts
/// ("CurrentAsset", "DownloadProgress").

#include <string>
#include <utility>

class DownloadProgress {
public:
    DownloadProgress() = delete;
    /// Stores the pair and writes the store to the disk at once.
    static void SaveProgress(const std::string& assetName, float progress);
    /// The stored pair; the empty text and 0 before anything was saved.
    static std::pair<std::string, float> LoadProgress();
};
