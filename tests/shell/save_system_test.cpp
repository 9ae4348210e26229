// The typed save store: what it writes into the key-value store, and how it survives bad texts there.
#include "shell/save_system.h"

#include "platform/store.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

using shell::SaveSystem;

namespace {

// Saves values of four types and compares the exact JSON text that arrives in the key-value store,
// with one entry for each type. SaveSystem works through static functions, so SetUp() calls Load()
// to replace whatever an earlier test left in memory with the content of this test's store. Tests
// that write the store directly have to call Load() again before reading.
struct ShellSaveSystem : ::testing::Test {
    shell::testing::ShellHost game;
    // Refers into game, which therefore has to be declared first.
    platform::Store& store = game.host->store();
    void SetUp() override { SaveSystem::Load(); }
};

TEST_F(ShellSaveSystem, FreshInstallReadsEmptyAndTheFirstTextSaveKeepsTheEmptyEntry) {
    EXPECT_EQ(SaveSystem::GetString("news"), "");
    EXPECT_EQ(SaveSystem::GetInt("news"), 0);
    EXPECT_EQ(SaveSystem::GetFloat("news"), 0.0f);
    EXPECT_FALSE(SaveSystem::GetBool("news"));
    EXPECT_EQ(SaveSystem::GetInt("news", 7), 7);

    SaveSystem::Save("news", std::string("seen \"today\""));
    SaveSystem::Save("count", 5);
    SaveSystem::Save("speed", 0.1f);
    SaveSystem::Save("open", true);
    EXPECT_EQ(store.getString("SavedString"),
              R"({"items":[{"key":"","value":""},{"key":"news","value":"seen \"today\""}]})");
    EXPECT_EQ(store.getString("SavedInt"), R"({"items":[{"key":"count","value":5}]})");
    // The float is written in its short form, 0.1, and not as the longer decimal that 0.1f has
    // when widened to double.
    EXPECT_EQ(store.getString("SavedFloat"), R"({"items":[{"key":"speed","value":0.1}]})");
    EXPECT_EQ(store.getString("SavedBool"), R"({"items":[{"key":"open","value":true}]})");
}

TEST_F(ShellSaveSystem, ASecondSaveChangesTheValueWhereItStandsAndReloads) {
    SaveSystem::Save("a", 1);
    SaveSystem::Save("b", 2);
    SaveSystem::Save("a", -3);
    EXPECT_EQ(store.getString("SavedInt"), R"({"items":[{"key":"a","value":-3},{"key":"b","value":2}]})");
    SaveSystem::Save("x", 2.5f);
    // Reads everything back from the stored text, so the values below prove the whole round trip.
    SaveSystem::Load();
    EXPECT_EQ(SaveSystem::GetInt("a"), -3);
    EXPECT_EQ(SaveSystem::GetFloat("x"), 2.5f);
    // The stores are apart: a key of the integer store is not a text.
    EXPECT_EQ(SaveSystem::GetString("a", "none"), "none");
}

TEST_F(ShellSaveSystem, AnUnreadableStoreLoadsEmptyAndIsReplacedByTheNextSave) {
    for (const char* stored : {R"({"items":[{"key":"f","value":true},{"key":"f","value":false}]})",
                               R"({"items":[{"value":true}]})", R"({"items":[{"key":"f","value":"yes"}]})",
                               R"({"items":{}})", "not json", ""}) {
        SCOPED_TRACE(stored);
        store.setString("SavedBool", stored);
        SaveSystem::Load();
        EXPECT_FALSE(SaveSystem::GetBool("f"));
        SaveSystem::Save("g", true);
        // Only g may be left. This check matters for the doubled key, where reading false alone
        // would also fit a loader that kept the last entry.
        EXPECT_EQ(store.getString("SavedBool"), R"({"items":[{"key":"g","value":true}]})");
    }
    // A number where the text belongs, and an integer out of range, read as nothing too.
    store.setInt("SavedString", 12);
    // 4294967296 is 2 to the power 32. Cut to 32 bits it would read as 0, so getting the default
    // -1 shows that it was rejected.
    store.setString("SavedInt", R"({"items":[{"key":"n","value":4294967296}]})");
    SaveSystem::Load();
    EXPECT_EQ(SaveSystem::GetString(""), "");
    EXPECT_EQ(SaveSystem::GetInt("n", -1), -1);
}

TEST_F(ShellSaveSystem, ANonFiniteDecimalIsRefused) {
    SaveSystem::Save("t", 1.5f);
    // JSON has no way to write infinity. The save is dropped before it touches the stored text, so
    // 1.5 survives the reload.
    SaveSystem::Save("t", std::numeric_limits<float>::infinity());
    SaveSystem::Load();
    EXPECT_EQ(SaveSystem::GetFloat("t"), 1.5f);
}

} // namespace
