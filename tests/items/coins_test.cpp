// Coins and owned items: a purchase and the order of its effects, a free grant and its toast, the
// owned list's append, and the coin label.
#include "../shell/shell_fixture.h"
#include "account/login_time_tracker.h"
#include "engine/ui/label.h"
#include "items/game.h"
#include "platform/log.h"
#include "platform/store.h"
#include "scenes/toast.h"
#include "seasons/last_season_table.h"
#include "shell/alert_tablo.h"
#include "shell/localization_manager.h"
#include "shell/pool_object.h"
#include "support/save_on_disk.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using shell::testing::ShellHost;
using testing_support::onDisk;

/// What the save holds at one moment of a purchase.
struct Moment {
    // The order of the fields matters, because `now` fills them by position. The disk values are
    // read from the saved files and may lag behind the live ones, which is what the purchase test
    // looks for.
    std::string what;
    bool owned = false, ownedOnDisk = false;
    std::int64_t money = 0, points = 0;
    std::string moneyOnDisk;
};

// Null means that nothing is recorded. While set, it points at a vector local to the test, so it
// has to be cleared before that vector goes out of scope.
std::vector<Moment>* moments = nullptr;

// Takes live values from the store and saved ones from its folder at the same instant. The search
// for "I101" is a plain substring match, enough for the short lists used here.
Moment now(const std::string& what) {
    auto& s = engine::host().store();
    auto folder = s.path().parent_path();
    return {what,
            s.getString("allIndexOfBuyedProduct").find("I101") != std::string::npos,
            onDisk(folder, "allIndexOfBuyedProduct").find("I101") != std::string::npos,
            s.getInt("Money"),
            s.getInt(LastSeasonTable::key("pointsSeasons")),
            onDisk(folder, "Money")};
}

/// On the flower book's badge: notes the moment it is shown.
class BadgeProbe : public engine::Component {
public:
    void onEnable() override {
        if (moments) moments->push_back(now("badge"));
    }
};

struct ItemsCoins : ::testing::Test {
    ShellHost game;
    engine::ui::Label* label = nullptr;
    engine::Object* badge = nullptr;
    std::vector<std::string> errors;
    // Declared after the error list and the game, so it is destroyed before them; its callback
    // uses both.
    platform::LogHook hook;

    void SetUp() override {
        game.linkData({"items"});
        // The language file is written by the test itself, and before the scene is built, since
        // `ChangeLanguage` runs during the build. It names items 181 and 5001 but not 182, which
        // the grant test depends on.
        game.writeData("Localization/en_US.json", R"({"items":[{"k":"NotEnoughMoney","v":"Not enough coins"},
            {"k":"AlertItemPanel","v":"New: "},{"k":"181","v":"Green rug"},{"k":"5001","v":"Kite"},
            {"k":"SceneConvas/CanvasHub/Canvas/JumpMenu/Home/Text","v":"Home"}]})");
        game.show([this](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            PoolObject::alertTabloStatic = scenes::buildToast(s);
            auto& coins = s.create("Coins");
            label = &coins.add<engine::ui::Label>();
            auto& g = coins.add<Game>();
            g.Ui = *label;
            badge = &s.create("Book badge");
            badge->add<BadgeProbe>();
            // Hidden at first, so that showing it later triggers the probe's `onEnable`. Nothing
            // is recorded during this set-up, as `moments` is still null.
            badge->setActive(false);
            PoolObject::BookFaviconStatic = *badge;
        });
        hook = platform::onLogLine([this](platform::LogLevel level, std::string_view line) {
            // Errors are collected in any test, whereas the purchase moments below are noted only
            // while a test has set `moments`.
            if (level == platform::LogLevel::error) errors.emplace_back(line);
            if (!moments) return;
            // The tracker's log lines serve as signals: the save is examined at the very moment
            // the line is written, in the middle of the purchase.
            if (line.find("[LoginTimeTracker] items 101") != std::string_view::npos)
                moments->push_back(now("items"));
            if (line.find("[LoginTimeTracker] money") != std::string_view::npos)
                moments->push_back(now("money"));
        });
    }
    void TearDown() override {
        moments = nullptr;
        // These statics refer to objects of this test's scene and would point at destroyed ones in
        // the next test.
        PoolObject::alertTabloStatic = nullptr;
        PoolObject::BookFaviconStatic = nullptr;
        Game::Uis = nullptr;
    }
    platform::Store& store() { return game.host->store(); }
    std::string toast() { return PoolObject::alertTabloStatic->GetCurentText(); }
};

// The price is 250, so 249 and 250 sit on both sides of the limit. Buying an owned item again
// still costs 250 and earns a point, 1000 to 750, but the list keeps a single I181.
TEST_F(ItemsCoins, APurchasePaysOnceWhenTheBalanceCoversThePrice) {
    struct Case {
        const char* name;
        std::int64_t money;
        const char* owned;
        int price;
        std::int64_t moneyAfter;
        const char* ownedAfter;
        int pointsAfter;
        const char* toastAfter;
    };
    const Case cases[] = {
        {"too few coins", 249, "I100", 250, 249, "I100", 0, "Not enough coins"},
        {"exactly enough", 250, "I100", 250, 0, "I100I181", 1, ""},
        {"owned already: paid again, listed once", 1000, "I100I181", 250, 750, "I100I181", 1, ""},
        {"a list that was never saved", 300, nullptr, 250, 50, "I181", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the store also resets the season points and drops the language, which is why
        // the language is written again at once.
        store().removeAll();
        store().setString("Language", "en_US");
        store().setInt("Money", c.money);
        if (c.owned) store().setString("allIndexOfBuyedProduct", c.owned);
        // Empties the toast, so that a blank text afterwards means that the purchase showed none.
        PoolObject::alertTabloStatic->Dis();
        // The expected result is derived from the balance: `TryBuy` must return true exactly when
        // coins were taken.
        EXPECT_EQ(Game::TryBuy(181, c.price), c.moneyAfter != c.money);
        EXPECT_EQ(store().getInt("Money"), c.moneyAfter);
        EXPECT_EQ(store().getString("allIndexOfBuyedProduct"), c.ownedAfter);
        EXPECT_EQ(store().getInt(LastSeasonTable::key("pointsSeasons")), c.pointsAfter);
        EXPECT_EQ(toast(), c.toastAfter);
        EXPECT_EQ(label->text, std::to_string(c.moneyAfter)) << "the plain balance at once";
        game.frames(1, 0.02f);
        EXPECT_EQ(label->text, Game::moneyText(c.moneyAfter)) << "grouped at the next physics step";
    }
}

TEST_F(ItemsCoins, APurchaseChecksTheBookThenSavesTheItemToDiskThenPaysThenRecords) {
    store().setInt("Money", 1000);
    store().setString("allIndexOfBuyedProduct", "I100");
    // Puts the starting values on disk, so that a later "1000" read there is known to be the
    // balance from before the purchase.
    store().flush();
    std::vector<Moment> seen;
    moments = &seen;
    Game::Buy(101, 300); // a flower with a page in the book
    moments = nullptr;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].what, "badge");
    // The book is checked while the item is still missing from the list; adding the item first
    // would change what that check sees.
    EXPECT_FALSE(seen[0].owned);
    EXPECT_EQ(seen[0].money, 1000);
    EXPECT_EQ(seen[0].points, 0);
    EXPECT_EQ(seen[1].what, "items");
    EXPECT_TRUE(seen[1].ownedOnDisk) << "the owned list reaches the disk before the frame ends";
    // Memory already says 700 while the file still says 1000, so the save came between adding the
    // item and paying. If the game stopped there, the player would have the item and the coins.
    EXPECT_EQ(seen[1].moneyOnDisk, "1000") << "the coins are taken after the save";
    EXPECT_EQ(seen[1].money, 700);
    EXPECT_EQ(seen[1].points, 1);
    EXPECT_EQ(seen[2].what, "money");

    seen.clear();
    badge->setActive(false);
    moments = &seen;
    // Item 181 runs through the same purchase, but the badge hidden just before must stay hidden.
    Game::Buy(181, 300); // no page in the book
    moments = nullptr;
    EXPECT_FALSE(badge->activeSelf());
}

// A grant takes no coins and gives no points. The toast is the prefix, the item's name and a
// quoted place on a second line; with no name for 182 there is one logged error and no toast, yet
// the item is in the list.
TEST_F(ItemsCoins, AGrantAddsTheItemEvenWhenItsToastCannotBeWritten) {
    struct Case {
        int id;
        const char* toastAfter; ///< empty: no toast
        bool logged;
    };
    const Case cases[] = {
        {181, "New: Green rug\n\"Home\"", false},
        {5001, "New: Kite\n\"\"", false},
        {182, "", true}, // the language has no name for it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        store().setString("allIndexOfBuyedProduct", "I100");
        store().setInt("Money", 10);
        PoolObject::alertTabloStatic->Dis();
        errors.clear();
        Game::Get(c.id);
        EXPECT_EQ(store().getString("allIndexOfBuyedProduct"), "I100I" + std::to_string(c.id));
        EXPECT_EQ(store().getInt("Money"), 10);
        EXPECT_EQ(store().getInt(LastSeasonTable::key("pointsSeasons")), 0);
        EXPECT_EQ(toast(), c.toastAfter);
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u);
    }
}

TEST_F(ItemsCoins, AnAppendSkipsListedNumbersAndSavesOnlyWhatItWrites) {
    // The list holds an entry that is not a number and a negative one, so the append has to read
    // past "x" and still recognise 5 and -3.
    store().setString("allIndexOfBuyedProduct", "IxI5I-3");
    store().flush();
    // Leaves one unrelated change pending. If `AddId` saved on a listed number, the store would no
    // longer count as unsaved.
    store().setInt("Other", 1);
    Game::AddId(5);
    Game::AddId(-3);
    EXPECT_TRUE(store().unsaved()) << "a listed number is neither written nor saved";
    EXPECT_EQ(store().getString("allIndexOfBuyedProduct"), "IxI5I-3");
    // 50 begins with the digits of 5 but is a different number, so it must be appended. This write
    // saves the store, which also ends the pending state from "Other".
    Game::AddId(50);
    EXPECT_EQ(store().getString("allIndexOfBuyedProduct"), "IxI5I-3I50");
    EXPECT_FALSE(store().unsaved());
    EXPECT_EQ(onDisk(store().path().parent_path(), "allIndexOfBuyedProduct"), "IxI5I-3I50");
}

// Groups are counted from the right, so 12345678 becomes "12 345 678". A negative balance stays
// ungrouped, and 3200000000 does not fit in 32 bits, so the balance has to remain 64-bit all the
// way to the label.
TEST_F(ItemsCoins, TheLabelGroupsDigitsByThree) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1500, "-1500"},
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {99999, "99 999"},
        {100000, "100 000"},
        {1000000, "1 000 000"},
        {1234567, "1 234 567"},
        {12345678, "12 345 678"},
        {3200000000, "3 200 000 000"},
    };
    for (auto [balance, text] : cases) {
        store().setInt("Money", balance);
        game.frames(1, 0.02f);
        EXPECT_EQ(label->text, text) << balance;
    }
}

} // namespace
