#pragma once
/// ImageDownloader: fetches the news page's pictures and videos by web address. A picture becomes a
/// sprite for an interface image, a video plays on a video player shown on an image. Every sprite it
/// made stays in memory for the run; the files stay on the device across launches, in the persistent
/// folder's "News" (pictures in "Sprite", always PNG-encoded, with their content key beside them in a
/// ".hash" file; videos in "Videos"). Callers asking for one address at once share one download, and
/// a picture equal to one already stored is read from that file instead of being stored again.
///
/// Only http and https addresses are fetched; any other link counts as a failed download, and a name
/// that could leave the cache folder is replaced by the address's SHA-256. A failed picture gives the
/// white placeholder (`isPlaceholder`), never nothing. A transfer that receives nothing for 30 seconds
/// fails, and so does a video that cannot be played.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/downloads/pending.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {
class Image;
}
namespace engine::video {
class VideoPlayer;
}

namespace platform {
class Http;
}

/// The saved-link file's record: {"links": [address, ...]}.
struct LinkList {
    std::vector<std::string> links;
};

class ImageDownloader : public engine::Component {
public:
    using PendingSprite = platform::downloads::PendingPtr<engine::render::SpritePtr>;
    using PendingPath = platform::downloads::PendingPtr<std::string>;

    /// The one downloader, on a kept object "ImageDownloader" made by the first use.
    static ImageDownloader& Instance();

    /// Picture downloads started and not yet answered to their callers; 0 or less means idle. The
    /// news page sets it to 0 when a load begins.
    static int ActiveTasks() { return activeTasks; }
    static void ActiveTasks(int count) { activeTasks = count; }

    // ---- the caches ------------------------------------------------------------------------------
    std::unordered_map<std::string, engine::render::SpritePtr> spriteCache; ///< by address, for the run
    std::unordered_map<std::string, PendingSprite> ongoingDownloads;        ///< every picture started
    std::unordered_map<std::string, PendingPath> ongoingVideoDownloads;     ///< every video started
    std::filesystem::path spriteFolderPath, videoFolderPath, savedLinksFilePath;

    // ---- pictures --------------------------------------------------------------------------------
    /// Fetches the picture at `url` (from memory, the stored file or the web) and completes with its
    /// sprite, the placeholder when it cannot be had. While it loads, `image` (if any) is transparent,
    /// and opaque white once a picture came; the caller assigns the sprite. An empty address completes
    /// with no sprite at once.
    PendingSprite Load(const std::string& url, engine::Ref<engine::ui::Image> image = {});
    /// The 1 × 1 opaque white sprite that stands for a picture that could not be fetched; one per
    /// downloader, made on first use.
    static engine::render::SpritePtr CreateWhitePixel();
    static bool isPlaceholder(const engine::render::SpritePtr& sprite);

    // ---- videos ----------------------------------------------------------------------------------
    /// Plays the first of `primaryUrl` and the fallbacks (in random order) that can be fetched and
    /// played, looping, on `player`, shown on `surface`; completes with the stored file's path, or
    /// empty when every address failed.
    PendingPath LoadVideo(const std::string& primaryUrl, const std::vector<std::string>& fallbackUrls,
                          engine::Ref<engine::video::VideoPlayer> player,
                          engine::Ref<engine::ui::Image> surface);

    // ---- the stored files ------------------------------------------------------------------------
    /// Empties the caches, the picture and video folders and the saved link list; the count goes to 0.
    static void Reset();
    /// The addresses whose files were stored and shown (savedNewsLinks.json); empty when unreadable.
    LinkList LoadSavedLinks() const;
    void SaveLink(const std::string& url);
    /// Deletes the stored picture and video of each saved address that `currentLinks` no longer
    /// holds, unless a current address stores under the same name, and drops those addresses from
    /// the saved list. Content keys stay.
    void RemoveUnusedFiles(const std::vector<std::string>& currentLinks);

    /// The web requests' client; the game's own unless a test sets one.
    platform::Http* http = nullptr;
    static constexpr double stallSeconds = 30;

    void awake() override;

private:
    engine::Routine load(std::string url, engine::Ref<engine::ui::Image> image, PendingSprite result);
    engine::Routine LoadImage(std::string url, engine::Ref<engine::ui::Image> image, PendingSprite out);
    engine::Routine loadVideo(std::string primaryUrl, std::vector<std::string> fallbackUrls,
                              engine::Ref<engine::video::VideoPlayer> player,
                              engine::Ref<engine::ui::Image> surface, PendingPath out);
    /// The primary address, then the fallbacks shuffled; `out` gets the first that plays, or stays empty.
    engine::Routine LoadVideoWithFallback(std::string primaryUrl, std::vector<std::string> fallbackUrls,
                                          engine::Ref<engine::video::VideoPlayer> player,
                                          engine::Ref<engine::ui::Image> surface,
                                          std::shared_ptr<std::string> out);
    engine::Routine LoadSingleVideo(std::string url, engine::Ref<engine::video::VideoPlayer> player,
                                    engine::Ref<engine::ui::Image> surface, std::shared_ptr<std::string> out);
    engine::Routine DownloadVideo(std::string url, std::filesystem::path file, PendingPath out);

    platform::Http& client();
    std::optional<std::filesystem::path> FindExistingFileByHash(const std::string& key) const;
    void RemoveFile(const std::string& url, const std::set<std::string>& keep);
    /// The content key of a picture: SHA-256 of its PNG encoding, 64 lowercase hexadecimal digits.
    static std::string ComputeHash(std::span<const std::uint8_t> png);
    bool SaveTextureToFile(std::span<const std::uint8_t> png, const std::filesystem::path& path) const;
    bool SaveHashToFile(const std::string& key, const std::filesystem::path& path) const;
    /// Fisher-Yates in place, from the game's own random draws.
    static void Shuffle(std::vector<std::string>& list);
    void makeFolders();
    void writeSavedLinks(const LinkList& saved) const;

    engine::render::SpritePtr placeholder_;
    inline static int activeTasks = 0;
    inline static engine::Ref<ImageDownloader> _instance;
};
