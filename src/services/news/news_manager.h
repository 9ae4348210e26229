#pragma once
/// NewsManager: the news panel's page. Each opening builds the copy kept on the device first, so the
/// last page is there to read offline, then asks the remote settings for the current page
/// ("Permanent"), keeps it on the device and builds it, and reveals it once no picture download is
/// in flight. While it waits the loading animation plays; with no page to be had, the no-connection
/// notice shows over the device's copy. A change of language throws the copy and the pictures away.
///
/// Only a page text that reads as a page is kept; a kept copy that no longer reads is deleted.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <filesystem>
#include <string>
#include <vector>

class ExampleUsage;

/// NewsItem, NewsData: a page text's optional list of pictures to fetch before the page counts as
/// loaded ("newsItems").
struct NewsItem {
    std::string title, content, imageUrl;
};
struct NewsData {
    std::vector<NewsItem> newsItems;
    /// The list of a page text; empty when it has none or is no JSON.
    static NewsData read(const std::string& json);
};

class NewsManager : public engine::Component {
public:
    engine::Ref<ExampleUsage> usage1, usage2, usage3; ///< the page slots; only the first is loaded
    std::string remoteConfigKey1 = "Permanent", remoteConfigKey2 = "News", remoteConfigKey3 = "FanArt";
    engine::Ref<engine::Object> loadAnimation; ///< plays while the page loads
    engine::Ref<engine::Object> notConnection; ///< the no-connection notice
    engine::Ref<engine::Object> Controller;    ///< shown once the page is loaded
    engine::Ref<engine::Object> cells;         ///< moved out of view while a load runs
    /// True after a page came from the remote settings, false after a load found none.
    inline static bool internetConnection = false;
    int count = 0; ///< loads in this component's life

    /// Loads the page; the panel calls it when it opens.
    void LoadAll();
    /// Builds the device's copy `fileName` into the slot; false when there is none, or it no longer
    /// reads as a page (then it is deleted).
    bool LoadNewsFromLocal(ExampleUsage& usage, const std::string& fileName);
    /// Builds the remote page into the slot and keeps it on the device as `localFileName`.
    engine::Routine UpdateNewsFromRemoteConfig(engine::Ref<ExampleUsage> usage, std::string remoteConfigKey,
                                               std::string localFileName);
    /// Writes a page text to the device's folder of pages.
    static bool SaveNewsToLocal(const std::string& json, const std::string& fileName);
    /// Fetches the pictures of the text's `newsItems`, one after another.
    engine::Routine LoadImagesFromNewsJson(std::string json);
    /// Reveals the page once it came and no picture download is in flight; else runs again later.
    void Check();
    static int CountImages(const NewsData& data);
    /// Every picture and video address a page text names: its elements' (the Russian ones and the
    /// fallbacks too) and its `newsItems`'.
    static std::vector<std::string> LinksOf(const std::string& json);
    /// News/Jsons in the persistent folder.
    static std::filesystem::path jsonsFolder();

    void onQuit() override;
    void onPause(bool paused) override;

    static constexpr float checkPeriod = 0.5f;
    static constexpr float hiddenY = -30000; ///< where `cells` waits while the page loads
};

/// FirstEnterNews: the panel always opens on the permanent page.
class FirstEnterNews : public engine::Component {
public:
    engine::Ref<engine::Object> _permonent, _permonentScroll, _news, _newsScroll;
    void onEnable() override;
};

/// LinksControllerNews: the news panel's supporter-link buttons, the membership page's (`patreon`)
/// and the donation page's (`boosty`); it only holds them.
class LinksControllerNews : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> patreon, boosty;
};
