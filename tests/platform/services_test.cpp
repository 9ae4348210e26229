// The small device services: links opened without a shell, photos kept inside their folder, the
// clipboard, the vibrator, and the device's facts.
#include "platform/clipboard.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/service_address.h"
#include "platform/vibrator.h"
#include "temp_folder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

TEST(PlatformLinks, OnlyWebAndMailLinksOpenAndTheLinkReachesTheOpenerAsOneArgument) {
    // The scheme is matched without regard to case, as "HTTP" shows.
    for (const char* good : {"https://fernwick.example/news", "HTTP://x.example", "mailto:tavi@example.org"})
        EXPECT_TRUE(Links::allowed(good)) << good;
    // Refused are a scheme with nothing after it, other schemes, text without a scheme, and white
    // space anywhere, even in front.
    for (const char* bad :
         {"", "https://", "javascript:alert(1)", "file:///etc/passwd", "ftp://x.example",
          " https://x.example", "https://x.example/a b", "https://x.example/\n", "xdg-open"})
        EXPECT_FALSE(Links::allowed(bad)) << bad;
    EXPECT_FALSE(Links::open("file:///etc/passwd"));
    // A news page's buttons take web pages only; the same rule otherwise.
    struct Case {
        const char* link;
        bool web, webOrMail;
    } kinds[] = {{"https://x.example", true, true},
                 {"Http://x.example", true, true},
                 {"mailto:tavi@example.org", false, true},
                 {"MAILTO:tavi@example.org", false, true},
                 {"file:///etc/passwd", false, false},
                 {"data:text/html,hi", false, false},
                 {"mailto:", false, false}};
    // The two kinds differ only over mail: a good `mailto:` link passes as WebOrMail and fails as
    // Web, and one with no address fails both.
    for (const auto& c : kinds) {
        EXPECT_EQ(Links::allowed(c.link, Links::Kind::Web), c.web) << c.link;
        EXPECT_EQ(Links::allowed(c.link, Links::Kind::WebOrMail), c.webOrMail) << c.link;
    }

    // An opener that writes down what it was given.
    TempFolder t;
    fs::path opener = t.path / "opener";
    fs::path got = t.path / "got";
    // The script writes to a `.tmp` name and then renames it, so `got` is complete as soon as it
    // exists and the loops below cannot read half of it.
    Files::writeAtomic(opener, "#!/bin/sh\nprintf '%s' \"$1\" > '" + got.string() + ".tmp' && mv '" +
                                   got.string() + ".tmp' '" + got.string() + "'\n");
    // The opener is run as a program, so it needs the execute bit.
    chmod(opener.c_str(), 0755);
    Links::setProgram(opener.string());
    // Carries shell syntax that would create `owned` if a shell ever read it. `${IFS}` stands for
    // the space, because a link with a real space is refused before it gets to the opener.
    const std::string link =
        "https://x.example/?q=1;touch${IFS}" + (t.path / "owned").string() + "&b=$(id)`id`";
    EXPECT_TRUE(Links::open(link));
    // The opener runs in its own process and may finish after `open` returns; the wait gives up
    // after 2000 sleeps of 1 ms, about two seconds.
    for (int i = 0; i < 2000 && !Files::exists(got); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Files::readText(got), link);
    // The file would exist if the link had been run as a command.
    EXPECT_FALSE(Files::exists(t.path / "owned"));
    // A page that ships in the data folder goes to the opener by its path; nothing outside it does.
    Files::remove(got);
    // The first answer was removed just before, so the wait below can only end on this page's
    // path.
    EXPECT_TRUE(Links::openShipped("privacy.html"));
    for (int i = 0; i < 2000 && !Files::exists(got); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Files::readText(got),
              (fs::absolute(Files::dataFolder()) / "privacy.html").lexically_normal().string());
    // Covers an empty name, paths that climb out of the folder at the start or half way, an
    // absolute path, a page that is not there and a line break.
    for (const char* bad : {"", "../links.json", "items/../../x", "/etc/passwd", "no such page.html", "a\nb"})
        EXPECT_FALSE(Links::openShipped(bad)) << bad;
    Links::setProgram(t.path / "no such opener");
    EXPECT_FALSE(Links::open("https://x.example"));
    // The program is shared by the whole process, so it is put back for the tests that follow.
    Links::setProgram("xdg-open");
}

TEST(PlatformGallery, PhotosAreSavedUnderPlainNamesAndNeverReplaced) {
    TempFolder t;
    const char* old = std::getenv("XDG_PICTURES_DIR");
    std::string saved = old ? old : "";
    setenv("XDG_PICTURES_DIR", t.path.c_str(), 1);
    // `savePng` looks at how the data starts and does not decode it: these few bytes pass without
    // being a picture, while the "GIF8" bytes below are refused.
    const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3};
    EXPECT_EQ(Gallery::folder(), t.path / "Fernwick Tavi");

    auto first = Gallery::savePng(png, "room");
    // The ending is dropped whatever its case, so this is "room" again; that name is taken and the
    // photo becomes `room-2.png`.
    auto second = Gallery::savePng(png, "room.PNG");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, t.path / "Fernwick Tavi" / "room.png");
    EXPECT_EQ(*second, t.path / "Fernwick Tavi" / "room-2.png");
    EXPECT_EQ(Files::readBytes(*first), png);
    // ".png" is refused like the empty name, as nothing is left once the ending is gone.
    for (const char* bad : {"../room", "/tmp/room", "a/b", "", ".png"})
        EXPECT_FALSE(Gallery::savePng(png, bad)) << bad;
    EXPECT_FALSE(Gallery::savePng(std::vector<std::uint8_t>{'G', 'I', 'F', '8'}, "notpng"));
    // Also shows that the refused calls left no file behind.
    EXPECT_EQ(Files::list(t.path / "Fernwick Tavi"), (std::vector<std::string>{"room-2.png", "room.png"}));
    old ? setenv("XDG_PICTURES_DIR", saved.c_str(), 1) : unsetenv("XDG_PICTURES_DIR");
}

TEST(PlatformDevice, ServicesWithoutADesktopStillAnswer) {
    // SDL's video is not running yet, so this text cannot have gone through the desktop; the
    // clipboard has to hold it by itself.
    Clipboard::setText("friend code 1234");
    EXPECT_EQ(Clipboard::text(), "friend code 1234");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    Clipboard::setText("through the desktop");
    EXPECT_EQ(Clipboard::text(), "through the desktop");
    SDL_Quit();

    Vibrator::clearRequests();
    Vibrator::vibrate(0.1f);
    Vibrator::vibrate();
    // A call without a length asks for 0.05.
    EXPECT_EQ(Vibrator::requests(), (std::vector<float>{0.1f, 0.05f}));

    TempFolder t;
    // The id is kept in this folder, so the test starts without one and leaves the real folder
    // alone.
    Files::setPersistentFolder(t.path);
    std::string id = Device::id();
    EXPECT_EQ(id.size(), 32u);
    // The second call must find the id made by the first, not make another.
    EXPECT_EQ(Device::id(), id);
    EXPECT_EQ(Files::readText(t.path / "device-id"), id + "\n");
    // Reset while `t` still exists, so that nothing goes on using a folder about to be removed.
    Files::setPersistentFolder({});

    EXPECT_EQ(Device::osName(), "Linux");
    EXPECT_FALSE(Device::osVersion().empty());
    Storage s = Device::storage();
    EXPECT_GT(s.totalBytes, 0u);
    EXPECT_LE(s.freeBytes, s.totalBytes);
    int before = Device::threadCount();
    EXPECT_GE(before, 1);
    // The new thread counts itself while this one waits in `join`, hence exactly one more than
    // before.
    std::thread extra([&] { EXPECT_EQ(Device::threadCount(), before + 1); });
    extra.join();
}

TEST(PlatformServiceAddress, OnlyWebAddressesAreUsedAndAnyOtherIsReportedOnceAndStaysOffline) {
    std::vector<std::string> lines;
    auto hook = onLogLine([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
    struct Case {
        const char* set;
        const char* base; // "" = offline
    };
    for (Case c :
         {Case{"http://127.0.0.1:8787/", "http://127.0.0.1:8787"},
          Case{"HTTPS://tavi.example", "HTTPS://tavi.example"}, Case{"", ""}, Case{"file:///etc/passwd", ""},
          Case{"127.0.0.1:8787", ""}, Case{"ftp://tavi.example", ""}, Case{"http://", ""}}) {
        lines.clear();
        setServiceBase(c.set);
        EXPECT_EQ(serviceBase(), c.base) << c.set;
        EXPECT_EQ(serviceUrl("/time").empty(), std::string_view(c.base).empty()) << c.set;
        serviceBase(); // asked again: no second line
        size_t expected = std::string_view(c.set).empty() || *c.base ? 0 : 1;
        EXPECT_EQ(lines.size(), expected) << c.set;
    }
    // The base is shared by the process; empty puts it offline again.
    setServiceBase("");
}
