// Links out of the game: a link text opens its link once per click however often it was shown, in
// language mode it is the mail link for some languages, and a remotely replaced link opens only web
// and mail addresses.
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "services/link_on_text.h"
#include "services/open_url.h"
#include "services/url_manager.h"
#include "shell/localization_manager.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sys/stat.h>
#include <thread>

using namespace engine;

namespace {

/// An opener that appends every link it is given to a file.
struct RecordingOpener {
    // The script plays the part of the system's opener; the log gets one line for each link and
    // does not exist before the first.
    std::filesystem::path script, log;
    explicit RecordingOpener(const std::filesystem::path& folder)
        : script(folder / "opener"), log(folder / "opened") {
        // The link is an argument to '%s' and not the format itself, so a percent sign in it is
        // written as it is. ">>" appends, so processes running side by side do not overwrite each
        // other's lines.
        platform::Files::writeAtomic(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() + "'\n");
        // Must come before any link is opened: the file is started as a program and needs its
        // execute bit.
        chmod(script.c_str(), 0755);
        platform::Links::setProgram(script.string());
    }
    // The program is a setting shared by the whole process, so the usual one is put back for later
    // tests.
    ~RecordingOpener() { platform::Links::setProgram("xdg-open"); }
    /// The links opened, sorted: read once `expected` of them have arrived (or ten seconds have
    /// passed), then again a moment later, so that one too many shows as well. Each link is opened by
    /// a process of its own, so they may arrive in any order.
    std::vector<std::string> opened(std::size_t expected) {
        auto read = [&] {
            std::vector<std::string> lines;
            auto text = platform::Files::readText(log).value_or("");
            // Takes finished lines alone; text without its newline yet is left for the next read.
            // A log that does not exist reads as empty and gives no lines.
            for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
                lines.push_back(text.substr(at, end - at));
            return lines;
        };
        // With expected at 0 the loop ends at once, and the pause below is the whole wait.
        for (int i = 0; i < 10000 && read().size() < expected; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        auto lines = read();
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

TEST(ServicesLinks, ALinkTextOpensOncePerClickAfterManyShowings) {
    shell::testing::ShellHost game;
    RecordingOpener opener(game.root);
    Object* holder = nullptr;
    game.show([&](Scene& s) {
        auto& canvas = s.create("Canvas");
        canvas.add<ui::Canvas>();
        holder = &canvas.addChild("Link");
        holder->add<ui::Label>();
        holder->addChild("Underline").add<ui::Label>();
        holder->add<ui::Button>();
        auto& link = holder->add<LinkOnText>();
        link.keyAndroid = "OurPage";
        link.linkAndroid = "https://fernwick.example/page";
    });
    // If each showing added one more click handler, five rounds would make a single click open the
    // page several times.
    for (int i = 0; i < 5; ++i) {
        holder->setActive(false);
        holder->setActive(true);
    }
    holder->get<ui::Button>().click();
    EXPECT_EQ(opener.opened(1), std::vector<std::string>{"https://fernwick.example/page"});
}

// Runs the same scene in three languages. The click is expected to open the mail address from
// links.json or nothing at all.
TEST(ServicesLinks, InLanguageModeATextIsTheMailLinkForEnglishAndChinesePlayersOnly) {
    shell::testing::ShellHost game;
    game.writeData("links.json", R"({"mail": "tavi@fernwick.example"})");
    std::vector<std::string> opened;
    // A function in place of a program: links arrive in the vector during the click, with no
    // process to wait for.
    platform::Links::setOpener([&](const std::string& link) {
        opened.push_back(link);
        return true;
    });
    // "ZH_CN" is in capitals while the others have a small language part, so the comparison must
    // not depend on case.
    for (auto [language, opens] : {std::pair{"en_US", true}, {"ZH_CN", true}, {"de_DE", false}}) {
        SCOPED_TRACE(language);
        game.host->store().setString("Language", language);
        Object* holder = nullptr;
        game.show([&](Scene& s) {
            holder = &s.create("Canvas").addChild("Mail");
            holder->add<ui::Label>().text = "left from before";
            holder->add<ui::Button>();
            holder->add<LinkOnText>().itsLeng = true;
        });
        // The old text has to go in each language, including the one where the link does nothing.
        EXPECT_EQ(holder->get<ui::Label>().text, "");
        // Emptied right before the click, so links from the case before do not count.
        opened.clear();
        holder->get<ui::Button>().click();
        EXPECT_EQ(opened, opens ? std::vector<std::string>{"mailto:tavi@fernwick.example"}
                                : std::vector<std::string>{});
    }
    // The opener refers to the local vector, so it must be taken out before the vector goes.
    platform::Links::setOpener({});
}

TEST(ServicesLinks, AButtonOpensWebAndMailLinksAndASocialPageNotForUkrainianPlayers) {
    shell::testing::ShellHost game;
    RecordingOpener opener(game.root);
    // The language matters for social pages alone: with "ua_UA" the mail link opens and the social
    // page does not, while the same kind of page opens with "ru_RU". A file address and an empty
    // one open nothing.
    struct Case {
        const char* url;
        bool social;
        const char* language;
        bool opens;
    } cases[] = {{"https://fernwick.example/a", false, "en_US", true},
                 {"mailto:tavi@fernwick.example", false, "ua_UA", true},
                 {"https://fernwick.example/b", true, "ua_UA", false},
                 {"https://fernwick.example/c", true, "ru_RU", true},
                 {"file:///etc/passwd", false, "en_US", false},
                 {"", false, "en_US", false}};
    // The log is read once, after all the clicks. Three links are expected, and a refused one that
    // was opened after all would be a fourth line and fail the comparison.
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        game.host->store().setString("Language", c.language);
        OpenURL* button = nullptr;
        game.show([&](Scene& s) {
            auto& o = s.create("Page");
            o.add<ui::Button>();
            button = &o.add<OpenURL>();
            button->url = c.url;
            button->social = c.social;
        });
        button->get<ui::Button>().click();
        if (c.opens) expected.push_back(c.url);
    }
    // Sorted like the result of opened(), since the processes finish in no fixed order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(opener.opened(expected.size()), expected);
}

TEST(ServicesLinks, ARemoteLinkOpensOnlyAsAWebOrMailLink) {
    shell::testing::ShellHost game;
    // An empty opens means that the fetched link is refused.
    struct Case {
        const char* fetched;
        const char* opens;
    } cases[] = {{"https://fernwick.example/v", "https://fernwick.example/v"},
                 {"mailto:tavi@fernwick.example", "mailto:tavi@fernwick.example"},
                 {"file:///etc/passwd", ""},
                 {"javascript:alert(1)", ""},
                 {"", ""}};
    int n = 0;
    for (const auto& c : cases) {
        URLManager* manager = nullptr;
        game.show([&](Scene& s) {
            // A new object for each case, from youtube0 to youtube4, so an address settled in one
            // case is not carried into the next.
            auto& o = s.create("youtube" + std::to_string(n++));
            manager = &o.add<URLManager>();
            manager->defoltURL = "https://fernwick.example/default";
        });
        EXPECT_EQ(manager->address(), "https://fernwick.example/default"); // nothing fetched yet
        platform::remoteConfig().complete({{manager->nameRequest, c.fetched}});
        // A refused value leaves the address empty and does not bring back the default: after
        // "javascript:alert(1)" there is nothing to open. The same holds for an empty value.
        EXPECT_EQ(manager->address(), c.opens) << c.fetched;
        // Later fetches do not change it.
        platform::remoteConfig().complete({{manager->nameRequest, "https://fernwick.example/later"}});
        // The later link is a proper web address, so it is turned down for coming second and not
        // for its form.
        EXPECT_EQ(manager->address(), c.opens) << c.fetched;
    }
    // The remote configuration is shared by the process; without the reset its fetched values
    // would reach later tests.
    platform::remoteConfig().reset();
}

} // namespace
