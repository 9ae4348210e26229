// The news pictures' and videos' downloader: which addresses are fetched and under what names, the
// content key, the shared download, the count of downloads in flight on every outcome, and the
// fallbacks tried when a picture cannot be had.
#include "news_fixture.h"

#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "platform/downloads/cache_names.h"
#include "platform/downloads/image_downloader.h"
#include "platform/files.h"
#include "services/news/scene_object_serializer.h"

#include <gtest/gtest.h>

using namespace news_testing;
using platform::downloads::fetchable;
using platform::downloads::GetFileNameFromUrl;
using platform::downloads::hashFileName;
using platform::downloads::sha256Hex;
namespace fs = std::filesystem;

// The two functions are judged apart: a refused address such as the ftp one still yields a name,
// x.png, and an address ending in a slash is fetched though it offers no name of its own.
TEST(DownloadNames, OnlyWebAddressesAndNamesThatStayInTheFolder) {
    struct Case {
        const char* url;
        bool fetched;
        const char* name; ///< nullptr: the address's SHA-256
    };
    // A scheme in capitals counts as http, and a query stays in the name. A last part that is
    // empty, a dot, two dots, or holds a backslash or a tab gives way to the hash, so the name
    // cannot climb out of the folder. The tab and the missing host also stop the fetch.
    for (auto c : {
             Case{"http://pond.example/news/banner.png", true, "banner.png"},
             Case{"HTTPS://pond.example/a/pic.jpg?v=2", true, "pic.jpg?v=2"},
             Case{"file:///etc/passwd", false, "passwd"},
             Case{"ftp://pond.example/x.png", false, "x.png"},
             Case{"http://pond.example/news/", true, nullptr},
             Case{"http://pond.example/news/..", true, nullptr},
             Case{"http://pond.example/news/.", true, nullptr},
             Case{"http://pond.example/news/a\\..\\b.png", true, nullptr},
             Case{"http://pond.example/news/a\tb.png", false, nullptr},
             Case{"http:///banner.png", false, "banner.png"},
             Case{"", false, nullptr},
         }) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(fetchable(c.url), c.fetched);
        // The hash is taken over the whole address, not its last part, so two addresses ending in
        // a slash still get different names.
        EXPECT_EQ(GetFileNameFromUrl(c.url),
                  c.name ? std::string(c.name) : sha256Hex(std::string_view(c.url)));
    }
    // The table above compares the function with itself, so this published test value for "abc" is
    // what ties it to real SHA-256.
    EXPECT_EQ(sha256Hex(std::string_view("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Everything from the extension on is replaced, query included. Names that differ only there
    // share one key file: shot.jpg and shot.png both give shot.hash, which a later test relies on.
    EXPECT_EQ(hashFileName("banner.png"), "banner.hash");
    EXPECT_EQ(hashFileName("pic.jpg?v=2"), "pic.hash");
    EXPECT_EQ(hashFileName("plain"), "plain.hash");
}

namespace {

// Members are destroyed in reverse order, so the web server stops and joins its thread before the
// game goes. The image pointer is borrowed from the scene built in SetUp.
struct Downloads : ::testing::Test {
    shell::testing::ShellHost game;
    PictureServer web;
    engine::ui::Image* image = nullptr;

    void SetUp() override {
        // The count is static and outlives a test, so each test sets it to zero before reading it.
        ImageDownloader::ActiveTasks(0);
        game.show([&](engine::Scene& s) { image = &s.create("Picture").add<engine::ui::Image>(); });
        // The files come in pairs of equal bytes. The two red ones also share a file name, while
        // shot.jpg and shot.png share only their key file's name. The text file is answered with
        // success, so its failure comes from decoding and not from the request.
        web.files["/red.png"] = pngOf(0xff0000ffu);
        web.files["/again/red.png"] = pngOf(0xff0000ffu);
        web.files["/shot.jpg"] = pngOf(0xff00ff00u);
        web.files["/other/shot.png"] = pngOf(0xff00ff00u);
        web.files["/text.png"] = "this is no picture";
    }
    ImageDownloader& downloader() { return ImageDownloader::Instance(); }
    fs::path sprites() { return downloader().spriteFolderPath; }
    // Runs the game until the download is done and returns its sprite. With no target the picture
    // is only loaded and no image is touched.
    engine::render::SpritePtr load(const std::string& url, engine::ui::Image* target = nullptr) {
        auto pending = downloader().Load(url, target ? engine::Ref<engine::ui::Image>(*target) : nullptr);
        // An ASSERT cannot stand in a function that returns a value, so a timeout is recorded as a
        // failure and the value is returned all the same.
        EXPECT_TRUE(runUntil(game, [&] { return pending->done(); })) << url;
        return pending->value();
    }
};

} // namespace

// The first load goes over the web and leaves two files. The second must be answered from memory,
// which the single request at the end proves.
TEST_F(Downloads, APictureIsStoredUnderItsNameWithItsContentKeyAndServedFromMemoryAfter) {
    auto sprite = load(web.url("/red.png"), image);
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(ImageDownloader::isPlaceholder(sprite));
    EXPECT_EQ(image->color.a, 1);
    EXPECT_EQ(ImageDownloader::ActiveTasks(), 0);
    auto stored = platform::Files::readBytes(sprites() / "red.png");
    ASSERT_TRUE(stored);
    // The key is the hex SHA-256 of the bytes as stored on disk, not of the address.
    EXPECT_EQ(platform::Files::readText(sprites() / "red.hash"), sha256Hex(*stored));
    // A fresh download is not among the links kept; the next load comes from memory, with no colour change.
    EXPECT_TRUE(downloader().LoadSavedLinks().links.empty());
    // Half alpha is a marker: had the load from memory shown the image again, alpha would read 1
    // instead of 0.5.
    image->color = {0.5f, 0.5f, 0.5f, 0.5f};
    auto again = downloader().Load(web.url("/red.png"), *image);
    // No frame has run since the call, so a picture in memory is finished by the time Load
    // returns.
    EXPECT_TRUE(again->done());
    EXPECT_EQ(again->value(), sprite);
    EXPECT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(web.hitsOf("/red.png"), 1);
}

TEST_F(Downloads, CallersAtOnceShareOneRequestAndEachLowersTheCount) {
    auto a = downloader().Load(web.url("/red.png"));
    auto b = downloader().Load(web.url("/red.png"));
    // The second call joins the request already under way, so only the first raises the count.
    EXPECT_EQ(ImageDownloader::ActiveTasks(), 1);
    ASSERT_TRUE(runUntil(game, [&] { return a->done() && b->done(); }));
    EXPECT_EQ(a->value(), b->value());
    // One start and two finished callers give 1 - 1 - 1 = -1, so the count may go below zero when
    // callers share a download.
    EXPECT_EQ(ImageDownloader::ActiveTasks(), -1);
    EXPECT_EQ(web.hitsOf("/red.png"), 1);
}

// The failures come from different stages: a scheme that is refused, a 404, a body that does not
// decode, and a path ending in two dots. The caller sees the same result for all of them.
TEST_F(Downloads, EveryFailureGivesThePlaceholderAndLowersTheCount) {
    for (std::string url : {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x.png"),
                            web.url("/missing.png"), web.url("/text.png"), web.url("/news/..")}) {
        SCOPED_TRACE(url);
        // Count and colour are put back for each address, so that neither result can be left over
        // from the one before.
        ImageDownloader::ActiveTasks(0);
        image->color = {1, 1, 1, 1};
        auto sprite = load(url, image);
        EXPECT_TRUE(ImageDownloader::isPlaceholder(sprite));
        // Alpha 0 keeps the placeholder from being seen; the image started this round at 1.
        EXPECT_EQ(image->color.a, 0);
        EXPECT_EQ(ImageDownloader::ActiveTasks(), 0);
    }
    // A failed download leaves neither a picture nor a key file behind.
    EXPECT_TRUE(filesUnder(sprites()).empty());
}

TEST_F(Downloads, EqualPicturesAreStoredOnceAndAMatchWithoutItsFileIsNoMatch) {
    ASSERT_FALSE(ImageDownloader::isPlaceholder(load(web.url("/red.png"))));
    ASSERT_FALSE(ImageDownloader::isPlaceholder(load(web.url("/again/red.png"))));
    // Both addresses end in red.png and carry the same bytes, so the second load adds nothing to
    // the first pair of files.
    EXPECT_EQ(filesUnder(sprites()), (std::vector<std::string>{"red.hash", "red.png"}));

    // shot.jpg's key names shot.png, which does not exist: the equal picture gets a file of its own.
    ASSERT_FALSE(ImageDownloader::isPlaceholder(load(web.url("/shot.jpg"))));
    auto other = load(web.url("/other/shot.png"));
    // Checked before the placeholder test because a null sprite is not a placeholder and would
    // pass it.
    ASSERT_TRUE(other);
    EXPECT_FALSE(ImageDownloader::isPlaceholder(other));
    EXPECT_TRUE(platform::Files::exists(sprites() / "shot.png"));
    EXPECT_TRUE(platform::Files::exists(sprites() / "shot.jpg"));
}

TEST_F(Downloads, AStoredPictureShowsAtOnceAndIsRecorded) {
    load(web.url("/red.png"));
    // Memory and the record of downloads are both emptied, as after a restart, so that only the
    // stored file can spare a second request.
    downloader().spriteCache.clear();
    downloader().ongoingDownloads.clear();
    auto pending = downloader().Load(web.url("/red.png"), *image);
    ASSERT_TRUE(runUntil(game, [&] { return pending->done(); }));
    EXPECT_EQ(web.hitsOf("/red.png"), 1);
    EXPECT_EQ(image->color.a, 1);
    // Being shown from its file is what puts the address in the saved list; right after a fresh
    // download the list was still empty.
    EXPECT_EQ(downloader().LoadSavedLinks().links, std::vector<std::string>{web.url("/red.png")});
}

// A placeholder counts as a failure here and sends the routine on to the next link. When the links
// run out the caller gets a null sprite, not the placeholder.
TEST_F(Downloads, FallbacksAreTriedWhenThePrimaryGivesThePlaceholder) {
    struct Case {
        const char* name;
        std::vector<std::string> links; ///< primary first
        bool picture;
    };
    for (int round = 0; round < 2; ++round) // the second round meets the placeholders in memory
        for (const auto& c : {
                 Case{"a fallback",
                      {web.url("/missing.png"), web.url("/none.png"), web.url("/red.png")},
                      true},
                 Case{"nothing at all", {"file:///etc/hostname", web.url("/text.png")}, false},
             }) {
            SCOPED_TRACE(c.name + std::string(round ? " (from memory)" : ""));
            // Alpha 0.5 is neither of the expected results, so 1 or 0 at the end must have been
            // set by the routine.
            image->color = {0.2f, 0.2f, 0.2f, 0.5f};
            auto out = std::make_shared<engine::render::SpritePtr>();
            bool finished = false;
            auto& runner = downloader();
            // Links, target and sprite are passed by value because a coroutine copies its
            // parameters into its own frame, where they last across game frames. Captures would
            // stay in the lambda object instead.
            auto wrap = [](std::vector<std::string> links, engine::Ref<engine::ui::Image> target,
                           std::shared_ptr<engine::render::SpritePtr> sprite, bool* flag) -> engine::Routine {
                // The first link is the primary and the rest keep their order: of the three in the
                // first case, missing.png is primary, then none.png and red.png are tried.
                co_await SceneObjectSerializer::LoadSpriteWithFallback(
                    links[0], std::vector<std::string>(links.begin() + 1, links.end()), target, sprite);
                *flag = true;
            };
            runner.run(wrap(c.links, *image, out, &finished));
            ASSERT_TRUE(runUntil(game, [&] { return finished; }));
            EXPECT_EQ(static_cast<bool>(*out), c.picture);
            // This holds in both cases: a real picture in the first, null in the second.
            EXPECT_FALSE(ImageDownloader::isPlaceholder(*out));
            EXPECT_EQ(image->color.a, c.picture ? 1.0f : 0.0f);
        }
}

TEST_F(Downloads, AVideoThatCannotBePlayedIsAFailedAddress) {
    // The film is read from the build folder, so it has to be put there before this test can run.
    auto film = platform::Files::readBytes(fs::path(FT_BUILD_DIR) / "news_seed" / "pond.mp4");
    ASSERT_TRUE(film);
    web.files["/broken.mp4"] = "not a film";
    web.files["/pond.mp4"] = std::string(film->begin(), film->end());
    engine::video::VideoPlayer* player = nullptr;
    engine::ui::Image* surface = nullptr;
    // Player and surface sit on one object, and both are handed to LoadVideo.
    game.show([&](engine::Scene& s) {
        auto& o = s.create("Film");
        player = &o.add<engine::video::VideoPlayer>();
        surface = &o.add<engine::ui::Image>();
    });
    struct Case {
        const char* name;
        std::string primary;
        std::vector<std::string> fallbacks;
        const char* stored; ///< the file that plays; empty: none
    };
    // The rows depend on their order. The first stores pond.mp4, the second plays it from that
    // file, and the third finds the player already playing and must end with it stopped. Stored
    // videos get .mp4 added to the address's name, hence the doubled ending.
    for (const auto& c : {
             Case{"a fallback plays",
                  web.url("/broken.mp4"),
                  {"file:///dev/zero", web.url("/pond.mp4")},
                  "pond.mp4.mp4"},
             Case{"then from its file", web.url("/pond.mp4"), {}, "pond.mp4.mp4"},
             Case{"nothing plays", web.url("/missing.mp4"), {web.url("/broken.mp4")}, ""},
         }) {
        SCOPED_TRACE(c.name);
        // Cleared so that the check below shows LoadVideo turning looping on, which it does even
        // when nothing plays.
        player->loop = false;
        auto pending = downloader().LoadVideo(c.primary, c.fallbacks, *player, *surface);
        ASSERT_TRUE(runUntil(game, [&] { return pending->done(); }));
        // When nothing plays the value is an empty path, whose file name is the empty text in the
        // row.
        EXPECT_EQ(fs::path(pending->value()).filename().string(), c.stored);
        EXPECT_TRUE(player->loop);
        EXPECT_EQ(player->isPlaying(), *c.stored != 0);
        // The broken body arrives with success but does not play, so no file of it may stay to be
        // taken for a film next time.
        EXPECT_FALSE(platform::Files::exists(downloader().videoFolderPath / "broken.mp4.mp4"));
    }
    // One request over all the rows: the second was served from disk.
    EXPECT_EQ(web.hitsOf("/pond.mp4"), 1);
    EXPECT_EQ(downloader().LoadSavedLinks().links, std::vector<std::string>{web.url("/pond.mp4")});
}

// Files are written by hand and addresses recorded directly, so the web server is used only to
// form addresses.
TEST_F(Downloads, TheFilesOfAddressesNoLongerShownGoAndNothingOutsideTheCache) {
    const fs::path news = sprites().parent_path();
    const fs::path home = news.parent_path();
    // The ASSERT leaves only this lambda, so a failed write is reported while the test itself goes
    // on.
    auto write = [](const fs::path& p) {
        ASSERT_TRUE(platform::Files::writeAtomic(p, std::string_view("x")));
    };
    const std::string kept = web.url("/kept.png"), old = web.url("/old.png"), film = web.url("/old.mp4");
    // This address is no longer shown, yet its name is also that of a current picture. Removal
    // therefore has to compare file names as well as addresses, or kept.png would be lost.
    const std::string twin = "http://elsewhere.example/kept.png"; // stores under a current one's name
    for (const char* f : {"kept.png", "old.png", "old.hash"}) write(sprites() / f);
    write(downloader().videoFolderPath / "old.mp4.mp4");
    for (const fs::path& f : {news / "Jsons" / "news1.json", home / "save.png", home / "passwd"}) write(f);
    // Hostile entries in the saved list may only ever name files inside the cache.
    for (const std::string& l : {kept, old, film, twin, std::string("file:///passwd"), web.url("/..")})
        downloader().SaveLink(l);
    // Taken after the files are written and the links saved, so that the difference below shows
    // the work of RemoveUnusedFiles alone.
    const auto outside = filesUnder(home);

    // One current address has a file and the other, new.png, has none. The list afterwards holds
    // only the first, so a current address is not added just for being current.
    downloader().RemoveUnusedFiles({kept, web.url("/new.png")});
    // The key file old.hash stays when its picture goes.
    EXPECT_EQ(filesUnder(sprites()), (std::vector<std::string>{"kept.png", "old.hash"}));
    EXPECT_TRUE(filesUnder(downloader().videoFolderPath).empty());
    EXPECT_EQ(downloader().LoadSavedLinks().links, std::vector<std::string>{kept});
    std::vector<std::string> gone;
    auto left = filesUnder(home);
    // set_difference needs sorted ranges, which filesUnder returns. Before minus after leaves
    // exactly what was deleted, so passwd and save.png in the home folder would show up here.
    std::set_difference(outside.begin(), outside.end(), left.begin(), left.end(), std::back_inserter(gone));
    EXPECT_EQ(gone, (std::vector<std::string>{"News/Sprite/old.png", "News/Videos/old.mp4.mp4"}));
}
