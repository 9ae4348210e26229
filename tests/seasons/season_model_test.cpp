// The running season: its constants, its points, and what a season table does at its start.
#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/store.h"
#include "seasons/last_season_table.h"
#include "seasons/load_seasons_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh home and data folder, a season file and a headless host with a fixed
// clock. LastSeasonTable answers through static functions, so its settings are loaded again after
// the file is written and once more at teardown. Tests then add points, move the clock or start a
// table, and read the outcome from the store, whose keys end in the season's version.
struct SeasonModel : ::testing::Test {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the path, which is why SetUp empties it first.
    fs::path folder = fs::temp_directory_path() / ("ft-season-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Host> host;

    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before the settings are loaded.
        std::ofstream(folder / "data/season.json") << R"({"version": 22, "end": "2027-09-01T00:00:00"})";
        engine::HostOptions o;
        o.home = folder / "home";
        o.data = folder / "data";
        o.headless = true;
        // Noon on 26 December 2026 lies before the file's end, 1 September 2027, so the season is
        // running unless a test moves the clock.
        o.clock = *platform::fromCivil(2026, 12, 26, 12);
        host = std::make_unique<engine::Host>(o);
        LastSeasonTable::reloadSettings();
    }
    void TearDown() override {
        // The host goes first, while its folders still exist. Data folder and clock are shared by
        // the whole process and would otherwise leak into the next test.
        host.reset();
        platform::Files::setDataFolder({});
        platform::clock().useSystemTime();
        LastSeasonTable::reloadSettings();
        fs::remove_all(folder);
    }
    platform::Store& store() { return host->store(); }

    /// A season table object as a scene would hold it, started once.
    engine::Object& startTable() {
        // Each call adds another table with its own Table and Banner, so a second call stands for
        // a later visit with the same store.
        auto& o = host->world().create("Season table");
        auto& table = o.add<LastSeasonTable>();
        table.Table = host->world().create("Table");
        auto& banner = host->world().create("Banner");
        banner.setActive(false);
        table.Baner = banner;
        // The table does its starting work within this one frame; before it, the objects are as
        // they were created.
        host->frame(1.0f / 60);
        return o;
    }
};

TEST_F(SeasonModel, TheShippedSettingsNameTheRunningSeasonAndTheCodeKeepsItsOwn) {
    EXPECT_EQ(LastSeasonTable::version(), 22);
    EXPECT_EQ(LastSeasonTable::timeLimet(), *platform::fromCivil(2027, 9, 1));
    EXPECT_TRUE(LastSeasonTable::running());

    // Opening the file again empties it, so only the broken text is left.
    std::ofstream(folder / "data/season.json") << "{ not json";
    LastSeasonTable::reloadSettings();
    EXPECT_EQ(LastSeasonTable::version(), 22);
    // Version 22 is expected before and after, so it is the end date, going from 2027 to 2025,
    // that shows the file's values are gone.
    EXPECT_EQ(LastSeasonTable::timeLimet(), *platform::fromCivil(2025, 9, 1))
        << "a damaged file keeps the default";
}

TEST_F(SeasonModel, PointsAddUpUnderTheSeasonsKey) {
    LoadSeasonsScene::AddPoint(1);
    EXPECT_EQ(store().getInt("pointsSeasons22"), 1);
    LoadSeasonsScene::AddPoint(3);
    EXPECT_EQ(store().getInt("pointsSeasons22"), 4);
}

TEST_F(SeasonModel, TheBannerShowsOnceASeasonAfterTheTutorial) {
    store().setInt("FirstIn", 1);
    auto& early = startTable();
    // startTable did create a Banner, switched off, so an empty find stands for "not shown".
    EXPECT_FALSE(host->world().find("Banner")) << "no banner before the tutorial ends";
    EXPECT_TRUE(early.get<LastSeasonTable>().Table->activeSelf()) << "the table keeps its scene state";

    store().setInt("FirstIn", 2);
    auto& first = startTable();
    EXPECT_TRUE(first.get<LastSeasonTable>().Baner->activeSelf());
    EXPECT_FALSE(first.get<LastSeasonTable>().Table->activeSelf());
    EXPECT_EQ(store().getInt("BanerSeeson22"), 1);
    // The first start left BanerSeeson22 at 1, so this table's own banner stays hidden although
    // the season still runs.
    auto& second = startTable();
    EXPECT_FALSE(second.get<LastSeasonTable>().Baner->activeSelf());
}

TEST_F(SeasonModel, FromTheEndOnEveryStartClearsThePoints) {
    store().setInt("FirstIn", 2);
    // The end itself is already outside the season: running() needs a time before it.
    platform::clock().simulate(*platform::fromCivil(2027, 9, 1)); // exactly the end: ended
    EXPECT_FALSE(LastSeasonTable::running());
    // Points are put in first, so that the 0 after the start is a clearing and not just an absent
    // key.
    LoadSeasonsScene::AddPoint(5);
    auto& table = startTable();
    EXPECT_EQ(store().getInt("pointsSeasons22"), 0);
    EXPECT_TRUE(table.get<LastSeasonTable>().Table->activeSelf());
    EXPECT_FALSE(table.get<LastSeasonTable>().Baner->activeSelf());
    LoadSeasonsScene::AddPoint(1); // a purchase after the end still counts, until the next start
    EXPECT_EQ(store().getInt("pointsSeasons22"), 1);
    startTable();
    EXPECT_EQ(store().getInt("pointsSeasons22"), 0);
}

} // namespace
