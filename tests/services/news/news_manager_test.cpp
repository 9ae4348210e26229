// The news panel's page: the copy kept on the device is built before the remote page is asked for,
// so it reads offline; only a page text that reads is kept; a copy that no longer reads is deleted;
// a change of language starts afresh; and hostile remote content writes nothing outside the cache.
#include "news_fixture.h"

#include "engine/ui/label.h"
#include "platform/downloads/image_downloader.h"
#include "platform/files.h"
#include "platform/store.h"
#include "services/news/news_manager.h"
#include "services/news/page_parts.h"
#include "services/news/scene_object_serializer.h"
#include "services/remote_config_manager.h"
#include "shell/save_system.h"

#include <gtest/gtest.h>

using namespace news_testing;
namespace fs = std::filesystem;

namespace {

/// A page of one text, and a picture at `picture` when given.
std::string pageWith(const std::string& text, const std::string& picture = {}) {
    // This JSON type keeps its keys sorted, so the same arguments give the same text each time.
    // The tests rely on that when they compare the kept copy with a fresh call.
    nlohmann::json root = {{"name", "Permanent"}, {"children", nlohmann::json::array()}};
    root["children"].push_back({{"name", "Head"}, {"hasText", true}, {"en_US", text}});
    // Without a picture the element is left out altogether, so the page has one child and not a
    // second with an empty address.
    if (!picture.empty())
        root["children"].push_back({{"name", "Pic"}, {"hasImage", true}, {"primarySpriteUrl", picture}});
    return root.dump();
}

// The object pointers are borrowed from the scene built in SetUp. A null config means that no
// remote settings exist yet, which is how the offline state is made.
struct NewsPage : ::testing::Test {
    shell::testing::ShellHost game;
    NewsManager* manager = nullptr;
    RemoteConfigManager* config = nullptr;
    engine::Object* root = nullptr;
    engine::Object *waiting = nullptr, *notice = nullptr, *loaded = nullptr;

    void SetUp() override {
        // This count and the connection flag are static and would carry over from an earlier test.
        ImageDownloader::ActiveTasks(0);
        NewsManager::internetConnection = false;
        game.host->store().setString("Language", "en_US");
        game.show([&](engine::Scene& s) {
            // The save system must be in the scene because the news keeps the last language there,
            // read back by the language test.
            s.create("Services").add<shell::SaveSystem>();
            auto& panel = s.create("News");
            root = &panel.addChild("Permanent");
            waiting = &panel.addChild("Waiting");
            notice = &panel.addChild("Offline");
            loaded = &panel.addChild("Fresh");
            // ExampleUsage names the object under which the page is built, and the manager is
            // given that component together with the three signs it switches on and off.
            auto& usage = panel.add<ExampleUsage>();
            usage.permanentObject = *root;
            manager = &panel.add<NewsManager>();
            manager->usage1 = usage;
            manager->loadAnimation = *waiting;
            manager->notConnection = *notice;
            manager->Controller = *loaded;
            // Both signs start hidden while the waiting one stays on, so a sign found active later
            // was switched on by the manager.
            notice->setActive(false);
            loaded->setActive(false);
        });
    }
    /// The remote settings hold `page` under "Permanent", as a text.
    void serve(const std::string& page) {
        // Created at the first call and reused, so later calls only replace the page.
        if (!config) {
            auto& o = game.host->world().create("Remote");
            config = &o.add<RemoteConfigManager>();
        }
        // The page is encoded once more as a JSON string: {"a":1} becomes "{\"a\":1}". A broken
        // page can thus be served inside settings that are themselves valid.
        config->configData["Permanent"] = nlohmann::json(page).dump();
    }
    fs::path copy() { return NewsManager::jsonsFolder() / "news1.json"; }
    // A page with no Head gives "(none)", which cannot be confused with a label whose text is
    // empty.
    std::string shownText() {
        auto* head = root->findChild("Head");
        return head ? head->get<engine::ui::Label>().text : std::string("(none)");
    }
    void open() {
        manager->LoadAll();
        // Forty frames of 0.05 s are two seconds of game time but pass quickly in real time. Tests
        // that wait for the web server therefore follow this with runUntil.
        game.frames(40, 0.05f);
    }
};

} // namespace

TEST_F(NewsPage, TheDevicesCopyReadsOfflineAfterARestart) {
    serve(pageWith("Fair on Sunday"));
    open();
    // Compared as text, so the copy holds the page itself, without the string encoding that serve
    // adds.
    EXPECT_EQ(platform::Files::readText(copy()), pageWith("Fair on Sunday"));
    EXPECT_TRUE(loaded->activeSelf());
    EXPECT_FALSE(waiting->activeSelf());

    // A new run with no remote settings at all: the copy is built and the notice shown over it.
    config->object().destroy();
    // Cleared so that a later serve would create a new object and not use the destroyed one.
    config = nullptr;
    game.frames();
    // Flag and sign are put back because the first opening changed the page's state; otherwise the
    // final checks could pass on what it left.
    NewsManager::internetConnection = false;
    loaded->setActive(false);
    open();
    EXPECT_EQ(shownText(), "Fair on Sunday");
    EXPECT_TRUE(notice->activeSelf());
    // Offline the waiting sign stays on together with the notice, since no remote page arrived to
    // replace the copy.
    EXPECT_TRUE(waiting->activeSelf());
    EXPECT_FALSE(loaded->activeSelf());
}

TEST_F(NewsPage, OnlyAPageThatReadsIsKeptAndAnUnreadableCopyIsDeleted) {
    serve(pageWith("Kept"));
    open();
    // The texts fail in different ways: one is cut off, one is valid JSON but an array, and one is
    // not JSON. None may replace the copy or the page on screen.
    for (const char* broken : {"{\"children\": [", "[1, 2, 3]", "not json at all"}) {
        SCOPED_TRACE(broken);
        serve(broken);
        open();
        EXPECT_EQ(platform::Files::readText(copy()), pageWith("Kept"));
        EXPECT_EQ(shownText(), "Kept");
        EXPECT_TRUE(notice->activeSelf());
    }
    // A copy that no longer reads goes, and the remote page still loads.
    platform::Files::writeAtomic(copy(), std::string_view("{broken"));
    serve(pageWith("Fresh"));
    open();
    EXPECT_EQ(shownText(), "Fresh");
    EXPECT_EQ(platform::Files::readText(copy()), pageWith("Fresh"));
    // With a remote page the file would be written anew and its deletion could not be seen.
    // Without one, a missing file proves that the unreadable copy was removed.
    config->configData.clear();
    platform::Files::writeAtomic(copy(), std::string_view("{broken"));
    open();
    EXPECT_FALSE(platform::Files::exists(copy()));
}

TEST_F(NewsPage, AnotherLanguageStartsFromEmptyCaches) {
    serve(pageWith("English page"));
    open();
    // The remote page is withdrawn first, so that nothing can refill the copy or the tree after
    // they are emptied.
    config->configData.clear();
    game.host->store().setString("Language", "ru_RU");
    open();
    EXPECT_FALSE(platform::Files::exists(copy()));
    EXPECT_EQ(root->childCount(), 0);
    // The new language is recorded as the last one used, under a key of its own apart from the
    // language setting.
    EXPECT_EQ(shell::SaveSystem::GetString("LastLanguageNews"), "ru_RU");
}

TEST_F(NewsPage, HostileContentOpensNothingAndWritesNothingOutsideTheCache) {
    PictureServer web;
    web.files["/fake.png"] = "<html>no picture</html>";
    web.files["/good.png"] = pngOf(0xff336699u);
    // Taken before the page is opened, so that whatever is new afterwards was written while
    // loading it.
    auto before = filesUnder(game.root);
    nlohmann::json page = nlohmann::json::parse(pageWith("Hostile"));
    // Four pictures that cannot be had come before a good one, which shows that a failure does not
    // stop those after it.
    for (std::string link : {std::string("file:///etc/hostname"), web.url("/..%2f..%2fsave.db"),
                             web.url("/news/.."), web.url("/fake.png"), web.url("/good.png")})
        page["children"].push_back({{"name", "P"}, {"hasImage", true}, {"primarySpriteUrl", link}});
    page["children"].push_back({{"name", "B"}, {"hasButton", true}, {"buttonURL", "file:///etc/passwd"}});
    page["children"].push_back({{"name", "V"}, {"hasVideo", true}, {"primaryVideoUrl", "file:///dev/zero"}});
    serve(page.dump());
    open();
    // Downloads need real time, which the frames in open barely give, so this waits for the loaded
    // sign.
    ASSERT_TRUE(runUntil(game, [&] { return loaded->activeSelf(); }));
    EXPECT_EQ(shownText(), "Hostile");
    // Listener returns false when it opens nothing, as it must for a local file.
    EXPECT_FALSE(root->findPath("B")->get<NewsButton>().Listener());

    std::vector<std::string> added;
    auto after = filesUnder(game.root);
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    // Only prefixes are compared, so files beside the save database whose names begin with its
    // name are allowed too.
    for (const auto& f : added)
        EXPECT_TRUE(f.starts_with("home/News/") || f.starts_with("home/save.db") ||
                    f.starts_with("home/game.log"))
            << f;
    // Without this check the test would also pass if no picture had been stored at all.
    EXPECT_TRUE(platform::Files::exists(ImageDownloader::Instance().spriteFolderPath / "good.png"));
}

TEST_F(NewsPage, APageThatNoLongerShowsAPictureLetsItsFileGo) {
    PictureServer web;
    web.files["/old.png"] = pngOf(0xff0000ffu);
    web.files["/kept.png"] = pngOf(0xff00ff00u);
    // The first picture comes from pageWith and the second is appended, so both stand beside the
    // text under one root.
    auto twoPictures = [&](const char* a, const char* b) {
        auto page = nlohmann::json::parse(pageWith("Pond news", web.url(a)));
        page["children"].push_back({{"name", "Pic2"}, {"hasImage", true}, {"primarySpriteUrl", web.url(b)}});
        return page.dump();
    };
    auto& downloader = ImageDownloader::Instance();
    auto stored = [&] { return filesUnder(downloader.spriteFolderPath); };
    serve(twoPictures("/old.png", "/kept.png"));
    open();
    ASSERT_TRUE(runUntil(game, [&] { return loaded->activeSelf(); }));
    // The next launch shows them from their files, and so keeps their addresses.
    downloader.spriteCache.clear();
    downloader.ongoingDownloads.clear();
    open();
    EXPECT_EQ(stored(), (std::vector<std::string>{"kept.hash", "kept.png", "old.hash", "old.png"}));

    serve(pageWith("Pond news", web.url("/kept.png")));
    open();
    // The picture goes but its key file stays: the cleaning removes the file an address names and
    // no more.
    EXPECT_EQ(stored(), (std::vector<std::string>{"kept.hash", "kept.png", "old.hash"}));
    EXPECT_EQ(downloader.LoadSavedLinks().links, std::vector<std::string>{web.url("/kept.png")});
    // Without a remote page nothing is let go.
    config->configData.clear();
    // With no page there are no current addresses. Taken as an empty page, that would delete
    // kept.png, so the cleaning must not run here.
    open();
    EXPECT_TRUE(platform::Files::exists(downloader.spriteFolderPath / "kept.png"));
}
