// The settings' links panel: a page or support button shows only while it has an address (the
// build's, or one the remote settings bring) and its language may see it; a remote address that is
// not a web or mail link counts as none.
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "scenes/links_panel.h"
#include "shell/localization_manager.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

namespace {

class LinksPanel : public ::testing::Test {
protected:
    shell::testing::ShellHost game;
    scenes::LinksPanel panel;

    void SetUp() override {
        game.linkData({"art", "Localization"});
        game.writeData("links.json", R"({"instagram": "https://pictures.example/tavi", "twitter": "",
            "vk": "https://vk.example/tavi", "patreon": "", "boosty": "https://boosty.example/tavi",
            "mail": "tavi@fernwick.example"})");
    }
    void TearDown() override { platform::remoteConfig().reset(); }

    void open(const std::string& language) {
        game.host->store().setString("Language", language);
        game.show([this](engine::Scene& s) {
            auto& canvas = s.create("Canvas");
            canvas.add<engine::ui::Canvas>();
            panel = scenes::buildLinksPanel(canvas, {});
        });
        panel.root->setActive(true);
        game.frames(1);
    }
    /// The shown buttons among the pages, the support page and the mail.
    std::string shown() {
        std::string out;
        for (const char* path : {"Pages/instagram", "Pages/twitter", "Pages/vk", "Pages/Patreon",
                                 "Pages/Patreon/patreon", "Pages/Patreon/boosty", "Pages/Quenby", "Mail"}) {
            auto* o = panel.root->findPath(std::string("Sheet/Content/") + path);
            if (o && o->activeInHierarchy()) out += std::string(out.empty() ? "" : " ") + path;
        }
        return out;
    }
};

TEST_F(LinksPanel, AButtonShowsOnlyWithAnAddressItsLanguageMaySee) {
    struct Case {
        const char* language;
        const char* shown;
    } cases[] = {
        {"en_US", "Pages/instagram Mail"},
        {"ru_RU", "Pages/vk Pages/Patreon Pages/Patreon/boosty Mail"},
        {"ua_UA", "Mail"},
    };
    for (const auto& c : cases) {
        open(c.language);
        EXPECT_EQ(shown(), c.shown) << c.language;
    }
}

TEST_F(LinksPanel, RemoteAddressesReplaceTheBuildsOnlyWhenTheyAreWebOrMailLinks) {
    open("en_US");
    platform::remoteConfig().complete({{"instagram", "file:///etc/passwd"},
                                       {"twitter", "https://birds.example/tavi"},
                                       {"patreon", "mailto:patrons@fernwick.example"}});
    game.frames(2);
    EXPECT_EQ(shown(), "Pages/twitter Pages/Patreon Pages/Patreon/patreon Mail");
    // Opened again later, the panel keeps the fetched addresses.
    panel.root->setActive(false);
    panel.root->setActive(true);
    EXPECT_EQ(shown(), "Pages/twitter Pages/Patreon Pages/Patreon/patreon Mail");
}

} // namespace
