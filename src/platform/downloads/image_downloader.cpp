/*
 * Turns web addresses into sprites and playing videos, with a folder of files behind them. `Load`
 * starts `load`, which answers from `spriteCache` or waits on the address's entry in
 * `ongoingDownloads`, filled by `LoadImage` from the stored file or the web. `LoadVideo` passes
 * through the fallback routine to `LoadSingleVideo`, which plays a stored file or waits for
 * `DownloadVideo`. Answers travel in shared `Pending` objects, and a path that ends without
 * completing its object would leave the waiting routines suspended. The folder paths are set in
 * `awake`, so file work has to come after it.
 */
#include "platform/downloads/image_downloader.h"

#include "engine/app/host.h"
#include "engine/render/image_ops.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "platform/downloads/cache_names.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <utility>

namespace fs = std::filesystem;
using engine::Ref;
using engine::render::SpritePtr;
using platform::Files;
using namespace platform::downloads;

namespace {

const platform::Log downloadLog{"ImageDownloader"};

void tint(const Ref<engine::ui::Image>& image, float alpha) {
    // The image may be gone by the time a download ends, or was never given, so it is looked up at
    // each use.
    if (auto* i = image.tryGet()) i->color = {1, 1, 1, alpha};
}

SpritePtr spriteFrom(const engine::render::Image& picture, const std::string& name) {
    return engine::render::spriteOf(engine::render::createTexture(picture, name));
}

/// A stored picture read back; nothing when the file is missing or holds no picture.
std::optional<engine::render::Image> readPicture(const fs::path& path) {
    auto bytes = Files::readBytes(path);
    if (!bytes) return std::nullopt;
    return engine::render::decodeImage(*bytes);
}

platform::RequestOptions downloadOptions(std::size_t maxBytes) {
    platform::RequestOptions o;
    o.timeoutSeconds = 0; // a large video may take long; only a stall ends it
    o.stallSeconds = ImageDownloader::stallSeconds;
    // The callers pass 16u << 20 (16,777,216 bytes) for a picture and 64u << 20 (67,108,864) for a
    // video.
    o.maxBodyBytes = maxBytes;
    return o;
}

std::string failureOf(const platform::Request& req) {
    // Without an error text the server did answer, and the status tells what went wrong.
    if (!req.error.empty()) return req.error;
    return "HTTP " + std::to_string(req.status);
}

/// Shows a prepared video on its surface and starts it; false when the file cannot be played.
bool playOn(const fs::path& file, const Ref<engine::video::VideoPlayer>& player,
            const Ref<engine::ui::Image>& surface) {
    auto* p = player.tryGet();
    if (!p) return false;
    // The path has to be set before `prepare`, and the texture is tested before the surface is
    // touched, so a file that fails leaves the surface as it was.
    p->path = file.string();
    p->loop = true;
    if (!p->prepare() || !p->texture()) return false;
    // A missing surface does not stop the video; it plays without being shown here.
    if (auto* s = surface.tryGet()) {
        s->setSprite(engine::render::spriteOf(p->texture()));
        s->color = {1, 1, 1, 1};
    }
    p->play();
    return true;
}

} // namespace

// ---- the instance -------------------------------------------------------------------------------

ImageDownloader& ImageDownloader::Instance() {
    // Should the downloader's object have been destroyed, the reference comes back empty and a new
    // one is made.
    if (auto* d = _instance.tryGet()) return *d;
    auto& o = engine::world().create("ImageDownloader");
    engine::world().keep(o);
    auto& d = o.add<ImageDownloader>();
    _instance = Ref<ImageDownloader>(d);
    return d;
}

void ImageDownloader::awake() {
    const fs::path news = Files::persistentFolder() / "News";
    spriteFolderPath = news / "Sprite";
    videoFolderPath = news / "Videos";
    savedLinksFilePath = news / "savedNewsLinks.json";
    makeFolders();
    downloadLog.debug("Sprites will be saved to: {}", spriteFolderPath.string());
    downloadLog.debug("Videos will be saved to: {}", videoFolderPath.string());
}

void ImageDownloader::makeFolders() {
    // With an error code the calls do not throw, and a folder that already exists is no error.
    std::error_code ec;
    fs::create_directories(spriteFolderPath, ec);
    fs::create_directories(videoFolderPath, ec);
}

// Looked up at each request, so a client set later is used from then on.
platform::Http& ImageDownloader::client() { return http ? *http : engine::host().http(); }

SpritePtr ImageDownloader::CreateWhitePixel() {
    // One per downloader, so that it goes with the drawing device it was made for.
    auto& d = Instance();
    if (!d.placeholder_)
        d.placeholder_ = spriteFrom(engine::render::Image::filled(1, 1, 0xffffffffu), "placeholder");
    return d.placeholder_;
}

bool ImageDownloader::isPlaceholder(const SpritePtr& sprite) {
    // Compares the pointers, not the pixels: another white 1 × 1 sprite is no placeholder.
    return sprite && sprite == CreateWhitePixel();
}

// ---- pictures -----------------------------------------------------------------------------------

ImageDownloader::PendingSprite ImageDownloader::Load(const std::string& url, Ref<engine::ui::Image> image) {
    auto result = std::make_shared<Pending<SpritePtr>>();
    if (url.empty()) {
        downloadLog.error("a picture was asked for without an address");
        // Completed before it is returned, so a caller has to look at `done` before waiting.
        result->complete(nullptr);
        return result;
    }
    // The routine holds its own share of `result`, so the answer can arrive even if the caller
    // drops it.
    run(load(url, std::move(image), result));
    return result;
}

// The parameters are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
engine::Routine ImageDownloader::load(std::string url, Ref<engine::ui::Image> image, PendingSprite result) {
    if (auto it = spriteCache.find(url); it != spriteCache.end()) {
        result->complete(it->second);
        co_return;
    }
    PendingSprite shared;
    if (auto it = ongoingDownloads.find(url); it != ongoingDownloads.end()) {
        shared = it->second;
    } else {
        downloadLog.debug("url Load: {}", url);
        ++activeTasks;
        shared = std::make_shared<Pending<SpritePtr>>();
        // Entered before the routine runs, so that a request for the same address made meanwhile
        // finds it. The entry stays after the download ends, until `Reset`.
        ongoingDownloads[url] = shared;
        run(LoadImage(url, image, shared));
    }
    // A stored picture or a refused address completes without any waiting, and then there is
    // nothing to wait for.
    if (!shared->done()) co_await shared;
    SpritePtr sprite = shared->value();
    if (sprite && !spriteCache.contains(url)) {
        spriteCache[url] = sprite;
        downloadLog.debug("url Loaded: {}", url);
        SaveLink(url);
    }
    --activeTasks;
    // Each caller has a `result` of its own; only `shared` is common to those who asked for the
    // same address.
    result->complete(sprite);
}

engine::Routine ImageDownloader::LoadImage(std::string url, Ref<engine::ui::Image> image, PendingSprite out) {
    tint(image, 0);
    // Declared outside the try block, so that the handler can still hand out a sprite made before
    // something threw.
    SpritePtr sprite;
    try {
        if (!fetchable(url)) {
            downloadLog.error("not an http or https address, not fetched: {}", url);
            // The image stays transparent on this and the other failed paths; only a real picture
            // sets it back to opaque.
            out->complete(CreateWhitePixel());
            co_return;
        }
        const std::string name = GetFileNameFromUrl(url);
        const fs::path path = spriteFolderPath / name;
        const bool stored = Files::exists(path);
        downloadLog.debug("{} exists: {}", path.string(), stored);
        if (stored) {
            if (auto picture = readPicture(path)) {
                tint(image, 1);
                out->complete(spriteFrom(*picture, name));
                co_return;
            }
            // A stored file that no longer decodes is fetched again.
            downloadLog.warn("the stored picture {} is unreadable; fetching it again", path.string());
            // Removed before the fetch, so that a failed download does not leave the broken file
            // to be found next time.
            Files::remove(path);
        }
        auto req = client().get(url, downloadOptions(16u << 20));
        co_await req;
        std::optional<engine::render::Image> picture;
        // The body is decoded only after a successful answer, and `picture` stays empty in both
        // failing branches, which the test below relies on.
        if (!req->ok())
            downloadLog.error("{} {}", failureOf(*req), url);
        else if (!(picture = engine::render::decodeImage(
                       std::span(reinterpret_cast<const std::uint8_t*>(req->body.data()), req->body.size()))))
            downloadLog.error("no picture came from {}", url);
        if (!picture) {
            out->complete(CreateWhitePixel());
            co_return;
        }
        // The key comes from the newly encoded PNG rather than the received bytes, so the same
        // pixels sent in two formats can get the same key.
        const auto png = engine::render::encodePng(*picture);
        const std::string key = ComputeHash(png);
        // A match that can no longer be read leaves `sprite` empty, and the picture just fetched
        // is stored instead.
        if (auto match = FindExistingFileByHash(key))
            if (auto stored = readPicture(*match)) sprite = spriteFrom(*stored, name);
        if (!sprite) {
            // The sprite is made before the files are written, and the results of the writes are
            // not needed: a full disk costs the stored copy, not the picture on screen.
            sprite = spriteFrom(*picture, name);
            SaveTextureToFile(png, path);
            // The key follows the picture, so a stop between the two leaves a picture without a
            // key rather than a key without its picture.
            SaveHashToFile(key, spriteFolderPath / hashFileName(name));
        }
        tint(image, 1);
        spriteCache[url] = sprite;
        out->complete(sprite);
    } catch (const std::exception& e) {
        downloadLog.error("loading {} failed: {}", url, e.what());
        // An exception must not leave `out` open, since every caller that joined this download
        // waits on it.
        out->complete(sprite ? sprite : CreateWhitePixel());
    }
}

std::string ImageDownloader::ComputeHash(std::span<const std::uint8_t> png) { return sha256Hex(png); }

bool ImageDownloader::SaveTextureToFile(std::span<const std::uint8_t> png, const fs::path& path) const {
    if (!Files::writeAtomic(path, png)) return false;
    downloadLog.debug("Saved texture to {}", path.string());
    return true;
}

bool ImageDownloader::SaveHashToFile(const std::string& key, const fs::path& path) const {
    if (!Files::writeAtomic(path, key)) return false;
    downloadLog.debug("Saved hash to {}", path.string());
    return true;
}

std::optional<fs::path> ImageDownloader::FindExistingFileByHash(const std::string& key) const {
    // Reads the key files one after another until one matches, so the cost grows with the number
    // of stored pictures.
    for (const auto& entry : Files::list(spriteFolderPath)) {
        if (fs::path(entry).extension() != ".hash") continue;
        auto text = Files::readText(spriteFolderPath / entry);
        // The text must equal the key exactly; `SaveHashToFile` writes it without a line break.
        if (!text || *text != key) continue;
        fs::path picture = spriteFolderPath / fs::path(entry).replace_extension("png");
        // Only a picture that is still there is a match.
        if (Files::exists(picture)) return picture;
    }
    return std::nullopt;
}

// ---- videos -------------------------------------------------------------------------------------

ImageDownloader::PendingPath ImageDownloader::LoadVideo(const std::string& primaryUrl,
                                                        const std::vector<std::string>& fallbackUrls,
                                                        Ref<engine::video::VideoPlayer> player,
                                                        Ref<engine::ui::Image> surface) {
    auto result = std::make_shared<Pending<std::string>>();
    run(loadVideo(primaryUrl, fallbackUrls, std::move(player), std::move(surface), result));
    return result;
}

engine::Routine ImageDownloader::loadVideo(std::string primaryUrl, std::vector<std::string> fallbackUrls,
                                           Ref<engine::video::VideoPlayer> player,
                                           Ref<engine::ui::Image> surface, PendingPath out) {
    // The inner routines write the path into this shared string; `out` is completed once, after
    // the last attempt, and an empty string means that all of them failed.
    auto got = std::make_shared<std::string>();
    co_await LoadVideoWithFallback(std::move(primaryUrl), std::move(fallbackUrls), player, surface, got);
    if (auto* p = player.tryGet()) p->loop = true;
    out->complete(*got);
}

engine::Routine ImageDownloader::LoadVideoWithFallback(std::string primaryUrl,
                                                       std::vector<std::string> fallbackUrls,
                                                       Ref<engine::video::VideoPlayer> player,
                                                       Ref<engine::ui::Image> surface,
                                                       std::shared_ptr<std::string> out) {
    co_await LoadSingleVideo(primaryUrl, player, surface, out);
    // A non-empty path is the sign of success throughout, so the fallbacks are tried only while it
    // is empty, and one at a time.
    if (!out->empty()) co_return;
    // Reorders the routine's own copy; the caller's list keeps its order.
    Shuffle(fallbackUrls);
    for (const auto& url : fallbackUrls) {
        co_await LoadSingleVideo(url, player, surface, out);
        if (!out->empty()) co_return;
    }
}

void ImageDownloader::Shuffle(std::vector<std::string>& list) {
    // With three entries, slot 2 is swapped with one of slots 0 to 2, then slot 1 with one of 0
    // and 1. The draw has to stay below `i`. An empty or single-entry list skips the loop.
    for (std::size_t i = list.size(); i > 1; --i)
        std::swap(list[i - 1], list[engine::random().range(0, static_cast<int>(i))]);
}

engine::Routine ImageDownloader::LoadSingleVideo(std::string url, Ref<engine::video::VideoPlayer> player,
                                                 Ref<engine::ui::Image> surface,
                                                 std::shared_ptr<std::string> out) {
    if (!fetchable(url)) {
        // An empty address just means that none was given, so it fails without a log line.
        if (!url.empty()) downloadLog.error("not an http or https address, not fetched: {}", url);
        co_return;
    }
    // The ending is added even to a name that has one: "clip.mp4" becomes "clip.mp4.mp4".
    // `RemoveFile` builds the same name, so both have to change together.
    const fs::path file = videoFolderPath / (GetFileNameFromUrl(url) + ".mp4");
    if (Files::exists(file)) {
        if (playOn(file, player, surface)) {
            *out = file.string();
            co_return;
        }
        downloadLog.error("the stored video {} cannot be played", file.string());
        // The file is removed and this attempt counts as failed; the caller moves on to the next
        // address.
        Files::remove(file);
        co_return;
    }
    PendingPath shared;
    // Two players asking for one address wait for one transfer, then each starts the finished file
    // on its own player.
    if (auto it = ongoingVideoDownloads.find(url); it != ongoingVideoDownloads.end()) {
        shared = it->second;
    } else {
        shared = std::make_shared<Pending<std::string>>();
        ongoingVideoDownloads[url] = shared;
        run(DownloadVideo(url, file, shared));
    }
    if (!shared->done()) co_await shared;
    // An empty path is a failed download, which `DownloadVideo` has already logged.
    if (shared->value().empty()) co_return;
    if (!playOn(shared->value(), player, surface)) {
        downloadLog.error("the video from {} cannot be played", url);
        Files::remove(shared->value());
        co_return;
    }
    // Recorded only once the video plays; the list is what `RemoveUnusedFiles` later goes by to
    // find files to delete.
    SaveLink(url);
    *out = shared->value();
}

engine::Routine ImageDownloader::DownloadVideo(std::string url, fs::path file, PendingPath out) {
    // The transfer goes to the file itself, so the answer passed on is a path and not the video's
    // bytes.
    auto req = client().download(url, file, downloadOptions(64u << 20));
    co_await req;
    if (req->ok()) {
        downloadLog.debug("Saved video to {}", file.string());
        out->complete(file.string());
    } else {
        downloadLog.error("{} {}", failureOf(*req), url);
        // The failure is completed too, with an empty path, or `LoadSingleVideo` would wait on
        // without end.
        out->complete({});
    }
}

// ---- the stored files ---------------------------------------------------------------------------

void ImageDownloader::Reset() {
    auto& d = Instance();
    // Routines still running hold their own shares of the `Pending` objects, so emptying the maps
    // does not take an answer away from their callers.
    d.spriteCache.clear();
    d.ongoingDownloads.clear();
    d.ongoingVideoDownloads.clear();
    downloadLog.debug("Cleared in-memory caches");
    std::error_code ec;
    fs::remove_all(d.spriteFolderPath, ec);
    fs::remove_all(d.videoFolderPath, ec);
    // The folders themselves went with their contents, and later saves need them back.
    d.makeFolders();
    downloadLog.debug("Cleared sprite cache at {}", d.spriteFolderPath.string());
    downloadLog.debug("Cleared video cache at {}", d.videoFolderPath.string());
    if (Files::exists(d.savedLinksFilePath)) {
        Files::remove(d.savedLinksFilePath);
        downloadLog.debug("Cleared saved links at {}", d.savedLinksFilePath.string());
    }
    activeTasks = 0;
    downloadLog.debug("Reset active tasks count");
}

LinkList ImageDownloader::LoadSavedLinks() const {
    LinkList saved;
    auto text = Files::readText(savedLinksFilePath);
    if (!text) return saved;
    // With exceptions switched off, broken text gives a discarded value, which is not an object
    // and so fails the next test.
    auto list = nlohmann::json::parse(*text, nullptr, false);
    // The order matters: `contains` has to hold before "links" is looked up.
    if (!list.is_object() || !list.contains("links") || !list["links"].is_array()) {
        downloadLog.warn("the saved link list is unreadable; starting it afresh");
        return saved;
    }
    // Entries that are not strings are passed over, as `get` would throw on them.
    for (const auto& l : list["links"])
        if (l.is_string()) saved.links.push_back(l.get<std::string>());
    return saved;
}

void ImageDownloader::writeSavedLinks(const LinkList& saved) const {
    // The whole list is written anew each time, so callers load it, change it and hand it back.
    Files::writeAtomic(savedLinksFilePath, nlohmann::json{{"links", saved.links}}.dump());
}

void ImageDownloader::SaveLink(const std::string& url) {
    auto saved = LoadSavedLinks();
    // An address already listed leaves the file untouched, so repeated loads add no duplicates.
    if (std::find(saved.links.begin(), saved.links.end(), url) != saved.links.end()) return;
    saved.links.push_back(url);
    writeSavedLinks(saved);
}

void ImageDownloader::RemoveFile(const std::string& url, const std::set<std::string>& keep) {
    // A name that a current address also stores under stays: that address still shows it.
    const std::string name = GetFileNameFromUrl(url);
    if (keep.contains(name)) return;
    if (const fs::path picture = spriteFolderPath / name; Files::exists(picture) && Files::remove(picture))
        downloadLog.debug("Deleted sprite file: {}", picture.string());
    // The address does not tell which kind of file it led to, so both folders are tried.
    if (const fs::path film = videoFolderPath / (name + ".mp4"); Files::exists(film) && Files::remove(film))
        downloadLog.debug("Deleted video file: {}", film.string());
}

void ImageDownloader::RemoveUnusedFiles(const std::vector<std::string>& currentLinks) {
    auto saved = LoadSavedLinks();
    auto& links = saved.links;
    auto unused = [&](const std::string& l) {
        return std::find(currentLinks.begin(), currentLinks.end(), l) == currentLinks.end();
    };
    // With nothing to drop, neither the files nor the list are touched.
    if (std::none_of(links.begin(), links.end(), unused)) return;
    std::set<std::string> keep;
    for (const auto& l : currentLinks) keep.insert(GetFileNameFromUrl(l));
    for (const auto& l : links)
        if (unused(l)) RemoveFile(l, keep);
    // Comes after the deletions, which still need the dropped addresses. With A, B and C saved and
    // B and D current, A and C go and B remains; D is not added here.
    std::erase_if(links, unused);
    writeSavedLinks(saved);
}
