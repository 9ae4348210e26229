/*
 * Loads the news page in two passes: the kept copy is built at once, then a routine takes the
 * remote text through checking, saving, clearing of unused files, building and picture fetching.
 * The two sides meet in the shared flag internetConnection, which the routine sets and the
 * repeating Check reads together with the download count. The stored "LastLanguageNews" decides
 * whether LoadAll may use what is on the device or must clear it first.
 */
#include "services/news/news_manager.h"

#include "engine/scene/routine.h"
#include "platform/downloads/image_downloader.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/news/page_parts.h"
#include "services/news/scene_object_data.h"
#include "services/news/scene_object_serializer.h"
#include "services/remote_config_manager.h"
#include "shell/save_system.h"

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using platform::Files;

namespace {

const platform::Log newsLog{"NewsManager"};

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

} // namespace

NewsData NewsData::read(const std::string& json) {
    NewsData data;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return data;
    auto items = j.find("newsItems");
    if (items == j.end() || !items->is_array()) return data;
    // One bad entry does not cost the others: an item that is no object is skipped, and a missing
    // or non-text member becomes an empty string.
    for (const auto& i : *items) {
        if (!i.is_object()) continue;
        auto text = [&](const char* key) {
            auto it = i.find(key);
            return it != i.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        data.newsItems.push_back({text("title"), text("content"), text("imageUrl")});
    }
    return data;
}

fs::path NewsManager::jsonsFolder() { return Files::persistentFolder() / "News" / "Jsons"; }

int NewsManager::CountImages(const NewsData& data) {
    int n = 0;
    for (const auto& i : data.newsItems)
        if (!i.imageUrl.empty()) ++n;
    return n;
}

std::vector<std::string> NewsManager::LinksOf(const std::string& json) {
    std::vector<std::string> links;
    auto add = [&](const std::string& l) {
        if (!l.empty()) links.push_back(l);
    };
    auto addAll = [&](const std::vector<std::string>& ls) {
        for (const auto& l : ls) add(l);
    };
    // The lambda receives itself as `self`, because it cannot name itself inside its own
    // definition. An element's links come before its children's, and duplicates stay in the list.
    auto walk = [&](const news::SceneObjectData& e, auto& self) -> void {
        add(e.primarySpriteUrl);
        addAll(e.additionalSpriteUrls);
        add(e.primarySpriteUrlRu);
        addAll(e.additionalSpriteUrlsRu);
        add(e.primaryVideoUrl);
        addAll(e.additionalVideoUrls);
        for (const auto& c : e.children) self(c, self);
    };
    // The same text can hold an element tree and a newsItems list, so it is read both ways; a text
    // that is no JSON object adds nothing from either.
    if (auto page = news::parsePage(json)) walk(*page, walk);
    for (const auto& item : NewsData::read(json).newsItems) add(item.imageUrl);
    return links;
}

void NewsManager::LoadAll() {
    if (auto* c = cells.tryGet()) c->localPosition = {0, hiddenY, 0};
    ImageDownloader::ActiveTasks(0);
    show(notConnection, false);
    show(loadAnimation, true);
    const std::string language = news::currentLanguage();
    // This has to come before the local load below, or the copy in the old language would be built
    // once more.
    if (shell::SaveSystem::GetString("LastLanguageNews") != language) {
        shell::SaveSystem::Save("LastLanguageNews", language);
        ImageDownloader::Reset();
        std::error_code ec;
        // With an error code the removal does not throw, so a folder that cannot be removed does
        // not stop the load.
        fs::remove_all(jsonsFolder(), ec);
        // Nor does the page built in the old language stay on show.
        if (auto* u = usage1.tryGet())
            if (auto* page = u->permanentObject.tryGet())
                for (int i = page->childCount() - 1; i >= 0; --i) page->child(i).destroy();
        newsLog.debug("Deleted");
    }
    if (auto* u = usage1.tryGet()) {
        LoadNewsFromLocal(*u, "news1.json");
        // The routine gets the Ref and not the pointer `u`, since the slot may be gone by the time
        // it is used after a wait.
        run(UpdateNewsFromRemoteConfig(usage1, remoteConfigKey1, "news1.json"));
    }
    invokeRepeating(&NewsManager::Check, 0.001f, checkPeriod);
    ++count;
}

bool NewsManager::LoadNewsFromLocal(ExampleUsage& usage, const std::string& fileName) {
    const fs::path path = jsonsFolder() / fileName;
    auto text = Files::readText(path);
    if (!text) {
        newsLog.debug("No local news file found at {}", path.string());
        return false;
    }
    try {
        usage.LoadHierarchyFromScene(*text);
        return true;
    } catch (const std::exception& e) {
        // A copy that no longer reads is of no use to anyone: it goes, and the remote page still loads.
        newsLog.warn("the kept page {} is unreadable ({}); deleted", path.string(), e.what());
        Files::remove(path);
        return false;
    }
}

// The strings are taken by value because the routine can outlive the call that started it. Both
// failures, an empty setting and a text that is no page, clear internetConnection, show the notice
// and leave before the kept copy is touched.
engine::Routine NewsManager::UpdateNewsFromRemoteConfig(engine::Ref<ExampleUsage> usage,
                                                        std::string remoteConfigKey,
                                                        std::string localFileName) {
    std::string json;
    try {
        if (auto* config = RemoteConfigManager::Instance.tryGet())
            json = config->GetConfigValue<std::string>(remoteConfigKey);
    } catch (const std::exception&) {
        json.clear();
    }
    newsLog.debug("!string.IsNullOrEmpty(json): {}", json.empty() ? "False" : "True");
    if (json.empty()) {
        internetConnection = false;
        show(notConnection, true);
        newsLog.warn("Failed to load news from RemoteConfig key: {}", remoteConfigKey);
        co_return;
    }
    // Only a text that reads as a page replaces the kept copy.
    if (!news::parsePage(json)) {
        internetConnection = false;
        show(notConnection, true);
        newsLog.error("the page under {} is no JSON object; the kept copy stays", remoteConfigKey);
        co_return;
    }
    SaveNewsToLocal(json, localFileName);
    // The files of pictures and videos that this page no longer shows are of no more use.
    ImageDownloader::Instance().RemoveUnusedFiles(LinksOf(json));
    if (auto* u = usage.tryGet()) u->LoadHierarchyFromScene(json);
    co_await LoadImagesFromNewsJson(json);
    // Set last, after the pictures: between two of them the download count can fall to zero, and
    // setting it earlier would let Check reveal a half-loaded page.
    internetConnection = true;
}

bool NewsManager::SaveNewsToLocal(const std::string& json, const std::string& fileName) {
    // A file name that safeJoin refuses and a write that fails both give false, and the success
    // line is not logged.
    auto path = Files::safeJoin(jsonsFolder(), fileName);
    if (!path || !Files::writeAtomic(*path, json)) return false;
    newsLog.debug("News saved to {}", path->string());
    return true;
}

engine::Routine NewsManager::LoadImagesFromNewsJson(std::string json) {
    const NewsData data = NewsData::read(json);
    for (const auto& item : data.newsItems) {
        if (item.imageUrl.empty()) continue;
        newsLog.debug("{}", item.imageUrl);
        auto picture = ImageDownloader::Instance().Load(item.imageUrl);
        // Each picture is waited for before the next one is requested; one that is done already
        // costs no wait.
        if (!picture->done()) co_await picture;
    }
}

void NewsManager::Check() {
    newsLog.debug("downloads in flight: {}, connection: {}", ImageDownloader::ActiveTasks(),
                  internetConnection);
    // Both conditions are needed, because the count is also zero before the first download starts.
    // Until they hold, Check runs again every checkPeriod; once the page is shown it cancels its
    // own repeat.
    if (ImageDownloader::ActiveTasks() <= 0 && internetConnection) {
        show(loadAnimation, false);
        show(notConnection, false);
        show(Controller, true);
        if (auto* c = cells.tryGet()) c->localPosition = {0, 0, 0};
        cancelInvoke(&NewsManager::Check);
    }
}

// The blank value differs from any language code, so the next LoadAll takes its change-of-language
// path and clears the pages and pictures.
void NewsManager::onQuit() {
    // Pictures caught halfway: the next opening starts from empty caches.
    if (ImageDownloader::ActiveTasks() > 0) shell::SaveSystem::Save("LastLanguageNews", std::string());
}

void NewsManager::onPause(bool) { newsLog.debug("++++++pause+++++"); }

void FirstEnterNews::onEnable() {
    show(_permonent, true);
    show(_permonentScroll, true);
    show(_news, false);
    show(_newsScroll, false);
}
