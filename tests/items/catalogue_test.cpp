// The item catalogue: prices by ItemNumber, the 9999 fill of unlisted decorations, and a damaged or
// unreadable file, which never holds up the scene that reads it.
#include "../shell/shell_fixture.h"
#include "items/all_items.h"
#include "items/item_tables.h"
#include "items/seter_product_from_json.h"
#include "platform/log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

namespace {

using shell::testing::ShellHost;

// Collects the error lines logged while a test runs. `errors` is declared before `hook`, whose
// callback writes into it, so the list is built first and destroyed last.
struct ItemsCatalogue : ::testing::Test {
    ShellHost game;
    std::vector<std::string> errors;
    platform::LogHook hook = platform::onLogLine([this](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::error) errors.emplace_back(line);
    });
    std::filesystem::path file() const { return game.data / "Items" / "Products.json"; }
};

TEST_F(ItemsCatalogue, PricesComeFromTheFileAndUnlistedDecorationsCost9999) {
    game.writeData("Items/Products.json", R"({"products":[{"key":1180,"value":[400]},
        {"key":100,"value":[250,7,9]},{"key":6010,"value":[30]},{"key":7,"value":[]}]})");
    AllItems::load();
    // An entry with an empty list of prices, like key 7, is not reported as damage.
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(AllItems::priceOf(100), 250) << "the first of several numbers";
    EXPECT_EQ(AllItems::priceOf(1180), 400);
    EXPECT_EQ(AllItems::priceOf(6010), 30);
    EXPECT_EQ(AllItems::priceOf(0), 9999);
    EXPECT_EQ(AllItems::priceOf(4999), 9999);
    EXPECT_FALSE(SeterProductFromJSON::HasValueForKey(5000))
        << "beyond the decorations only what the file lists";
    EXPECT_FALSE(SeterProductFromJSON::HasValueForKey(6000));
    EXPECT_FALSE(SeterProductFromJSON::HasValueForKey(7)) << "listed with no price";
    // Keys 0 to 4999 plus 6010. Key 7 counts among the first 5000 with its empty list, which the
    // fill does not replace with 9999.
    EXPECT_EQ(AllItems::items.size(), 5001u);
}

TEST_F(ItemsCatalogue, TheShippedCataloguePricesEverySoldItemOfTheTables) {
    game.linkData({"items", "Items"});
    // Loads through the component in a scene, not by calling `load` as the other tests do.
    game.show([](engine::Scene& s) { s.create("Catalogue").add<AllItems>(); });
    EXPECT_TRUE(errors.empty());
    int sold = 0;
    for (const auto& table : items::ItemTables::shared().locations)
        for (const auto& item : table.items) {
            if (!item.price) continue;
            ++sold;
            EXPECT_EQ(AllItems::priceOf(item.id), *item.price) << item.id;
        }
    // Guards the loop above, which would pass without comparing anything if the tables were empty
    // or carried no prices.
    EXPECT_GT(sold, 100);
}

TEST_F(ItemsCatalogue, AFailedReadLeavesOnlyTheFillAndSaysSo) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        std::size_t errors;
        std::set<int> priced; ///< entries that stand besides the fill
    };
    auto write = [this](const std::string& text) { game.writeData("Items/Products.json", text); };
    const Case cases[] = {
        {"missing", [] {}, 1, {}},
        {"not JSON", [&] { write("{\"products\": [ {\"key\": 1"); }, 1, {}},
        {"no list", [&] { write(R"({"items":[{"key":100,"value":[5]}]})"); }, 1, {}},
        {"a folder", [this] { std::filesystem::create_directories(file()); }, 1, {}},
        {"a pipe, which would never end",
         [this] {
             // Opening a pipe for reading normally waits for a writer, and none comes here, so a
             // loader that simply opened it would hang the test. A failed ASSERT leaves only this
             // lambda.
             std::filesystem::create_directories(file().parent_path());
             ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
         },
         1,
         {}},
        {"larger than any catalogue", [&] { write(std::string(AllItems::maxBytes + 1, ' ')); }, 1, {}},
        {"damaged entries, each by itself",
         [&] {
             // The four errors are the key that is text, the entry without a key, the price that
             // is text, and the second 6001. The entries around them, 6001 and 6003, still load.
             write(R"({"products":[{"key":6001,"value":[5]},{"key":"x","value":[1]},{"value":[2]},
                 {"key":6002,"value":"9"},{"key":6001,"value":[8]},{"key":6003,"value":[3]}]})");
         },
         4,
         {6001, 6003}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(game.data / "Items");
        c.damage();
        // A leftover entry from an earlier load: if `load` kept it after a failure, 6050 would
        // turn up among the priced keys. Clearing `errors` next makes the count that of this load
        // alone.
        AllItems::items = {{6050, {1}}};
        errors.clear();
        AllItems::load();
        ASSERT_EQ(errors.size(), c.errors);
        EXPECT_NE(errors.back().find("Products.json"), std::string::npos) << errors.back();
        std::set<int> priced;
        // A key counts as priced when its value differs from the fill's single 9999, so a case
        // must not list that price itself.
        for (const auto& [key, value] : AllItems::items)
            if (value != std::vector<int>{9999}) priced.insert(key);
        EXPECT_EQ(priced, c.priced) << "the previous catalogue is gone, and only the fill is left";
        EXPECT_EQ(AllItems::items.size(), 5000 + c.priced.size());
    }
    // Reads what the last case left behind, so the damaged entries have to stay at the end of the
    // table.
    EXPECT_EQ(AllItems::priceOf(6001), 5) << "a number listed twice keeps its first price";
}

} // namespace
