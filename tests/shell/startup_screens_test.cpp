// The first run's small parts (the age slider, the consent, the world lock), quitting by the back key,
// the remote settings' copy and the analytics gate.
#include "account/analytics_helper.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scrollbar.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "services/remote_config_manager.h"
#include "shell/close_game_button.h"
#include "shell/politic_confedantional.h"
#include "shell/slider_age.h"
#include "shell_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Collects the log lines written while the test runs, since quitting and the analytics gate are
// checked through the log. Members are destroyed in reverse order, so the hook goes before the
// list it appends to.
struct ShellStartupScreens : ::testing::Test {
    shell::testing::ShellHost game;
    std::vector<std::string> lines;
    platform::LogHook hook =
        platform::onLogLine([this](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });

    // The remote settings are shared by the whole process, so they are cleared on both sides of a
    // test. The manager's static instance is cleared as well, or the next test would start with
    // one from a game that is gone.
    void SetUp() override { platform::remoteConfig().reset(); }
    void TearDown() override {
        platform::remoteConfig().reset();
        RemoteConfigManager::Instance = nullptr;
    }
    // Looks for the part in any line so far. The list is not emptied within a test, so a check
    // that something was not logged must come before the action that logs it.
    bool logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ShellStartupScreens, TheAgeSliderShowsAndKeepsTheAgeRoundedToTheEvenHundredth) {
    SliderAge* age = nullptr;
    ui::Scrollbar* bar = nullptr;
    ui::Label* label = nullptr;
    game.show([&](Scene& s) {
        auto& o = s.create("Age");
        bar = &o.add<ui::Scrollbar>();
        label = &o.addChild("Label").add<ui::Label>();
        age = &o.add<SliderAge>();
        age->text = *label;
    });
    struct Case {
        float value;
        const char* shown;
        std::int64_t kept;
    };
    // 0.125 and 0.375 are exact in binary and give 12.5 and 37.5, true halves: they go to the even
    // neighbour, 12 and 38. Always rounding up would give 13.
    for (const auto& c : {Case{0.574f, "57+", 57}, Case{1, "100+", 100}, Case{0.125f, "12+", 12},
                          Case{0.375f, "38+", 38}, Case{0, "0+", 0}}) {
        // No notification goes out, so the age has to read the bar in its own frames.
        bar->setValueWithoutNotify(c.value);
        game.frames(2);
        EXPECT_EQ(label->text, c.shown) << c.value;
        EXPECT_EQ(game.host->store().getInt("PlayerAge"), c.kept) << c.value;
    }
}

TEST_F(ShellStartupScreens, TheConsentTogglesTheTickAndTheWayOn) {
    PoliticConfedantional* consent = nullptr;
    game.show([&](Scene& s) {
        auto& o = s.create("Consent");
        consent = &o.add<PoliticConfedantional>();
        consent->click = o.addChild("Tick");
        auto& next = o.addChild("Next");
        next.add<ui::Image>();
        consent->next = next.add<ui::Button>();
    });
    auto& image = consent->next->get<ui::Image>();
    // The consent starts out given, so the first call takes it back: the tick disappears, and the
    // button is locked and faded to 0.3.
    consent->Check();
    EXPECT_FALSE(consent->check);
    EXPECT_FALSE(consent->click->activeSelf());
    EXPECT_FALSE(consent->next->interactable);
    EXPECT_FLOAT_EQ(image.color.a, 0.3f);
    consent->Check();
    EXPECT_TRUE(consent->check);
    EXPECT_TRUE(consent->click->activeSelf());
    EXPECT_TRUE(consent->next->interactable);
    EXPECT_FLOAT_EQ(image.color.a, 1);
}

TEST_F(ShellStartupScreens, TheBackKeyQuitsWhereTheScreenCarriesIt) {
    game.show([](Scene& s) { s.create("Back key").add<CloseGameButton>(); });
    // Another key comes first, to show that it is not just any key that quits.
    game.host->input().key("Return", true);
    game.frames(1);
    EXPECT_FALSE(logged("the player quits"));
    game.host->input().key("Escape", true);
    game.frames(1);
    EXPECT_TRUE(logged("the player quits"));
}

TEST_F(ShellStartupScreens, TheRemoteCopyTakesATenthOfTheKeysAFrameAndOneManagerLives) {
    RemoteConfigManager* manager = nullptr;
    game.show([&](Scene& s) { manager = &s.create("Remote").add<RemoteConfigManager>(); });
    // A key that has not arrived yields an empty value of the type asked for: an empty text here,
    // 0 for a number below.
    EXPECT_EQ(manager->GetConfigValue<std::string>("k0"), "");

    struct Case {
        int keys;
        int frames; ///< frames after the completion until every key is in
    };
    // A chunk is a tenth of the keys, rounded down but at least one. 9 keys go one at a time in 9
    // chunks; 25 go two at a time in 13, the last holding a single key.
    for (const auto& c : {Case{9, 9}, Case{25, 13}}) {
        nlohmann::json values = nlohmann::json::object();
        // Keys are copied in sorted order. The two digits keep k02 before k10, so the highest
        // number really is the last to arrive.
        auto name = [](int i) { return fmt::format("k{:02}", i); }; // in the service's order
        for (int i = 0; i < c.keys; ++i) values[name(i)] = std::to_string(i);
        platform::remoteConfig().complete(values);
        const std::string last = name(c.keys - 1);
        int frames = 0;
        // The limit ends the loop if the key never arrives. The last key of the second case is not
        // in the first, so an older copy cannot end it early.
        while (manager->GetConfigValue<std::string>(last).empty() && frames < 100) {
            game.frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames - 1) << c.keys; // the first chunk is copied at once
        // The service delivers text, and "7" is converted when a number is asked for.
        EXPECT_EQ(manager->GetConfigValue<int>("k07"), 7);
        EXPECT_EQ(manager->GetConfigValue<int>("none"), 0);
    }

    // The manager outlives the load; a second one removes itself.
    game.show([](Scene& s) { s.create("Remote again").add<RemoteConfigManager>(); });
    EXPECT_EQ(game.host->world().findAllOfType<RemoteConfigManager>().size(), 1u);
    EXPECT_EQ(RemoteConfigManager::Instance.get(), manager);
}

TEST_F(ShellStartupScreens, AnalyticsStartsOnlyBehindItsGateAndReportsNothingOffline) {
    AnalyticsHelper::Init();
    // With the gate unset, Init returns without a word in the log.
    EXPECT_FALSE(logged("analytics"));
    game.host->store().setInt(AnalyticsHelper::gateKey, 1);
    AnalyticsHelper::Init();
    EXPECT_TRUE(logged("analytics service not usable"));
    // The failed attempt leaves neither flag set, so analytics counts neither as running nor as
    // still starting.
    EXPECT_FALSE(AnalyticsHelper::isAnalyticsInitialized);
    EXPECT_FALSE(AnalyticsHelper::isInitializing);
}

} // namespace
