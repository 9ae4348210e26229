// The item tables under data/items: every item of a location stands in one of its groups, has a picture,
// a name in each shipped language and one way of being had, and the rules of the catalogue hold.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const char* const locations[] = {"home", "cafe", "garden", "store", "tent"};
const char* const languages[] = {"en_US", "ru_RU"};

std::optional<json> table(const std::string& location) {
    std::ifstream in(fs::path(FT_SOURCE_DIR) / "data/items" / (location + ".json"));
    if (!in) return std::nullopt;
    return json::parse(in);
}

/// "S", "C:table", "A:home-decor/3", "T12", "D1", "V:Ch4/4", "P3", "gift", "tutorial", "later".
bool knownSource(const std::string& s) {
    static const std::regex form(
        R"(S|C:[a-z-]+|A:[a-zé-]+/[1-5]|T[0-9]+|D[1-7]|V:Ch[0-9]+/[0-9]+|P[0-9]+|gift|tutorial|later)");
    return std::regex_match(s, form);
}

bool forbiddenNumber(int id) {
    return id < 20 || (id >= 1940 && id <= 1949) || (id >= 2870 && id <= 2879) ||
           (id >= 3960 && id <= 3999) || id == 150 || id == 350 || id == 750;
}

TEST(DataItems, EveryItemHasAGroupAPictureNamesAndOneSource) {
    int tables = 0;
    for (const char* location : locations) {
        auto t = table(location);
        if (!t) continue;
        ++tables;
        SCOPED_TRACE(location);
        std::vector<std::pair<int, int>> groups;
        for (auto& g : (*t)["groups"]) groups.emplace_back(g["first"].get<int>(), g["last"].get<int>());
        std::set<int> ids;
        std::map<std::string, std::set<std::string>> names;
        for (auto& item : (*t)["items"]) {
            int id = item["id"].get<int>();
            SCOPED_TRACE(id);
            EXPECT_TRUE(ids.insert(id).second) << "listed twice";
            EXPECT_FALSE(forbiddenNumber(id));
            int inGroups = 0;
            for (auto& [first, last] : groups) inGroups += id >= first && id <= last;
            EXPECT_EQ(inGroups, 1) << "an item stands in exactly one group";

            std::string source = item.value("source", "");
            EXPECT_TRUE(knownSource(source)) << source;
            // Sold: every item of a task category, and the roofs the tutorial has the player buy.
            bool sold = source.rfind("C:", 0) == 0 || source == "tutorial";
            EXPECT_EQ(sold, item.contains("price")) << "sold items, and only they, have a price";
            if (sold) {
                int price = item["price"].get<int>();
                EXPECT_GE(price, 100);
                EXPECT_LE(price, 1000);
            }

            std::vector<std::string> pictures;
            if (item.contains("parts")) {
                for (auto& p : item["parts"]) pictures.push_back(p["picture"].get<std::string>());
            } else {
                pictures.push_back(item.value("picture", ""));
            }
            for (auto& p : pictures)
                EXPECT_TRUE(fs::exists(fs::path(FT_SOURCE_DIR) / "art" / (p + ".svg"))) << "no picture " << p;

            for (const char* lang : languages) {
                std::string name = item["name"].value(lang, "");
                EXPECT_FALSE(name.empty()) << lang;
                EXPECT_EQ(name.find_first_of("0123456789"), std::string::npos)
                    << "a name, not a number: " << name;
                EXPECT_TRUE(names[lang].insert(name).second) << "two items called " << name;
            }
        }
    }
    EXPECT_GT(tables, 0);
}

} // namespace
