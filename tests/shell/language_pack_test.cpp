// Language packs from the remote settings: a pack is joined from its chunks, written to the
// persistent folder (read before the shipped file) and switched to; a broken one changes nothing
// and can be tried again; a newer pack shows the badge.
#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "shell/lang_button_controller.h"
#include "shell/load_localization.h"
#include "shell/localization_manager.h"
#include "shell/missing_text_key.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

using namespace engine;
using Result = shell::LoadLocalization::Result;

namespace {

// The tests play the remote service: offer publishes a version, a chunk count and the chunks, and
// LoadOrder then has to join, check and install them. Results are read from the pack file, the
// stored version and the manager's current language, which must change together or not at all. The
// stored version is compared with the offered one both to decide whether there is anything to load
// and to show the badge. The remote settings are shared by the whole process, so they are reset
// after each test.
const std::string goodPack = R"({"items":[{"k":"Hello","v":"Вітаю"}]})";

struct LanguagePack : ::testing::Test {
    shell::testing::ShellHost game;
    shell::LocalizationManager* translator = nullptr;
    shell::LoadLocalization* loader = nullptr;

    void SetUp() override {
        game.writeData("Localization/en_US.json",
                       R"({"items":[{"k":"Hello","v":"Hello"},{"k":"Bye","v":"Bye"}]})");
        game.writeData("Localization/be_BY.json", R"({"items":[{"k":"Hello","v":"shipped"}]})");
        // Set before the scene is shown, so the manager starts in English and a switch to be_BY
        // can be seen. The shipped be_BY file says "shipped", a text that would give it away if it
        // were read in place of the pack.
        game.host->store().setString("Language", "en_US");
        game.show([this](Scene& s) {
            auto& t = s.create("Translator");
            t.tag = shell::LocalizationManager::Tag;
            translator = &t.add<shell::LocalizationManager>();
            loader = &s.create("Loader").add<shell::LoadLocalization>();
        });
    }
    void TearDown() override { platform::remoteConfig().reset(); }

    /// The service offers `text` as `version` of be_BY, cut into chunks of seven characters.
    void offer(const std::string& text, int version) {
        // The value under be_BYBool is the version number, despite its name.
        nlohmann::json values{{"be_BYBool", version}, {"be_BYHaveLang", true}};
        int count = 0;
        // The cut counts bytes, not letters. goodPack has 42 bytes and makes six chunks, "be_BY 0"
        // to "be_BY 5"; the cut at byte 35 falls inside the two-byte "а". A single chunk may
        // therefore be invalid text, and only the joined whole can be parsed.
        for (std::size_t at = 0; at < text.size(); at += 7)
            values["be_BY " + std::to_string(count++)] = text.substr(at, 7);
        // This key has no space before "count", while the chunk keys have one before their number.
        // An empty text gives a count of 0.
        values["be_BYcount"] = count;
        platform::remoteConfig().complete(values);
    }
    std::optional<std::string> packFile() {
        return platform::Files::readText(*shell::LocalizationManager::PackFile("be_BY"));
    }
};

TEST_F(LanguagePack, InstallsJoinsSwitchesAndIsReadBeforeTheShippedFile) {
    offer(goodPack, 3);
    EXPECT_TRUE(shell::LangButtonController::badgeShows("be_BY", false));
    EXPECT_EQ(loader->LoadOrder("be_BY"), Result::Installed);
    EXPECT_EQ(packFile(), goodPack);
    // The version is stored with the install, and this is why the second LoadOrder below answers
    // Current.
    EXPECT_EQ(game.host->store().getInt("be_BYBool"), 3);
    EXPECT_EQ(translator->CurrentLanguage(), "be_BY");
    EXPECT_EQ(translator->GetLocalizedValue("Hello"), "Вітаю");
    // What the pack lacks comes from the shipped texts; what no file has is still missing.
    EXPECT_EQ(translator->GetLocalizedValue("Bye"), "Bye");
    EXPECT_THROW(translator->GetLocalizedValue("Nowhere"), shell::MissingTextKey);
    EXPECT_FALSE(shell::LangButtonController::badgeShows("be_BY", true)); // current: no badge
    EXPECT_EQ(loader->LoadOrder("be_BY"), Result::Current);

    // A newer version: the badge again, and the install replaces the file.
    offer(R"({"items":[{"k":"Hello","v":"Прывітанне"}]})", 4);
    EXPECT_TRUE(shell::LangButtonController::badgeShows("be_BY", false));
    EXPECT_EQ(loader->LoadOrder("be_BY"), Result::Installed);
    EXPECT_EQ(translator->GetLocalizedValue("Hello"), "Прывітанне");
}

TEST_F(LanguagePack, ABrokenPackChangesNothingAndCanBeRetried) {
    offer(goodPack, 1);
    // A good version 1 goes in first, so that there is a file, a version and a language choice
    // which a broken pack could spoil.
    ASSERT_EQ(loader->LoadOrder("be_BY"), Result::Installed);
    translator->SetCurrentLanguage("en_US");
    // The four breaks are no chunks at all, JSON cut off after 20 bytes, a list without items, and
    // an item without its text.
    for (const std::string& broken : {std::string(), goodPack.substr(0, 20), std::string(R"({"items":[]})"),
                                      std::string(R"({"items":[{"k":"Hello"}]})")}) {
        offer(broken, 2);
        EXPECT_EQ(loader->LoadOrder("be_BY"), Result::Broken) << broken;
        EXPECT_EQ(packFile(), goodPack);
        // The stored version must stay at 1. Had it become 2, the good pack offered below as
        // version 2 would count as current and never be installed.
        EXPECT_EQ(game.host->store().getInt("be_BYBool"), 1);
        EXPECT_EQ(translator->CurrentLanguage(), "en_US");
    }
    offer(goodPack, 2);
    EXPECT_EQ(loader->LoadOrder("be_BY"), Result::Installed);
}

TEST_F(LanguagePack, TheBadgeFollowsTheVersionsAndTheWarningExplainsAnOfflineBoard) {
    struct Case {
        // The field keep is the badge's state before the call. It decides only in the first two
        // rows, where nothing is installed or offered; in the others the badge shows exactly when
        // the offered version is higher, so 3 against 2 hides it.
        int installed, offered;
        bool keep, shows;
    } cases[] = {{0, 0, true, true},  {0, 0, false, false}, {0, 2, false, true},
                 {2, 2, true, false}, {2, 3, false, true},  {3, 2, true, false}};
    for (const auto& c : cases) {
        game.host->store().setInt("be_BYBool", c.installed);
        // The badge needs no chunks, only the version.
        platform::remoteConfig().complete({{"be_BYBool", c.offered}});
        EXPECT_EQ(shell::LangButtonController::badgeShows("be_BY", c.keep), c.shows)
            << c.installed << " " << c.offered;
    }
    EXPECT_EQ(shell::LangButtonController::offlineWarning("tr_TR"),
              "Bu özelliğin doğru çalışması için lütfen internet bağlantınızın olduğundan emin olun.");
    EXPECT_EQ(shell::LangButtonController::offlineWarning("de_DE"), "");
}

} // namespace
