// The item tables under data/items: every item of a location stands in one of its groups, has a picture,
// a map object, a name in each shipped language and one way of being had, and the rules of the
// catalogue hold.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/render/sprite_renderer.h"
#include "items/item_table.h"
#include "placement/map_picture.h"
#include "placement/sprite_list.h"
#include "scenes/location.h"
#include "scenes/store_panel.h"
#include "widgets/theme.h"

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

/// A headless game whose data folder holds the built item tables and art.
struct LocationGame : shell::testing::ShellHost {
    LocationGame() { linkData({"items", "art"}); }
    /// The map table of `location`'s scene, loaded as the game loads it.
    const placement::SpriteList::Table& load(int location) {
        show([location](engine::Scene& s) { scenes::buildLocation(s, location); });
        auto lists = host->world().findAllOfType<placement::SpriteList>();
        if (lists.size() != 1) throw std::runtime_error("a location has one sprite list");
        return lists.front()->SpritesAll;
    }
};

/// The pictures an item's map object draws, by the path of the child that draws each.
std::map<std::string, std::string> picturesOf(const engine::Object& o) {
    std::map<std::string, std::string> out;
    auto walk = [&](auto& self, const engine::Object& at, const std::string& path) -> void {
        if (auto* p = at.find<placement::MapPicture>()) out[path] = p->picture;
        for (int k = 0; k < at.childCount(); ++k)
            self(self, at.child(k), path.empty() ? at.child(k).name : path + "/" + at.child(k).name);
    };
    walk(walk, o, "");
    return out;
}

TEST(DataItems, EveryNameFitsItsStoreCardLegibly) {
    // A card shrinks a long name until it fits; below the smallest text size it stops being readable.
    const auto box = scenes::storeCardNameBox();
    auto style = scenes::storeCardNameStyle();
    style.size = widgets::theme().minTextSize;
    for (const char* location : locations) {
        auto t = table(location);
        if (!t) continue;
        for (auto& item : (*t)["items"])
            for (const char* language : languages) {
                std::string name = item["name"].value(language, "");
                style.language = std::string(language).substr(0, 2);
                auto size = engine::text::measure(name, style, box.x);
                EXPECT_LE(size.y, box.y) << item["id"] << " " << language << ": " << name;
                EXPECT_LE(size.x, box.x) << item["id"] << " " << language << ": " << name;
            }
    }
}

TEST(DataItems, EveryItemHasAHiddenMapObjectThatDrawsItsPictures) {
    LocationGame game;
    for (int location = 0; location < items::locationCount; ++location) {
        SCOPED_TRACE(location);
        auto table = items::LocationTable::read(location);
        const auto& map = game.load(location);
        for (const auto& item : table.items) {
            SCOPED_TRACE(item.id);
            ASSERT_LE(static_cast<std::size_t>(item.id), map.size());
            const auto& ref = map[static_cast<std::size_t>(item.id - 1)];
            ASSERT_TRUE(ref);
            engine::Object& o = *ref;
            EXPECT_EQ(o.name, std::to_string(item.id));
            EXPECT_EQ(o.parent()->name, item.flower ? "Flower " + std::to_string(item.id) : "View");
            if (item.flower) {
                EXPECT_EQ(o.parent()->parent()->name, "View");
            }
            EXPECT_TRUE(o.find<engine::render::SpriteRenderer>() == nullptr) << "pictures sit on children";

            auto pictures = picturesOf(o);
            if (item.id >= 560 && item.id <= 579) {
                std::set<std::string> at;
                for (auto& [path, picture] : pictures) at.insert(path);
                EXPECT_EQ(at, (std::set<std::string>{"0/0", "1/0", "1/1", "2/0"}));
            } else {
                for (auto& [path, picture] : pictures)
                    EXPECT_EQ(path.find('/'), std::string::npos) << "on a direct child: " << path;
            }
            EXPECT_EQ(pictures.size(), std::max<std::size_t>(item.parts.size(), 1));
            for (auto& [path, picture] : pictures)
                EXPECT_TRUE(engine::render::assets().exists(picture)) << picture;

            // The sprite list shows a new game's starters, and only them.
            EXPECT_EQ(o.activeSelf(), item.starter);
        }
        // Shown, each draws its own picture.
        for (const auto& item : table.items) map[static_cast<std::size_t>(item.id - 1)]->setActive(true);
        game.frames();
        for (const auto& item : table.items)
            for (auto* sprite : map[static_cast<std::size_t>(item.id - 1)]
                                    ->findAllInChildren<engine::render::SpriteRenderer>())
                EXPECT_TRUE(sprite->sprite() && sprite->sprite()->width > 4) << item.id;
    }
    EXPECT_TRUE(game.host->world().errors().entries.empty());
}

// The decoration counter of a location counts its placed items, at most one to a group; so the fifth
// tier is in reach when that many groups have a member that a player starts with or can buy.
TEST(DataItems, EachLocationsFifthDecorationTierCanBeReachedWithStartersAndSoldItems) {
    const int fifthTier[items::locationCount] = {23, 28, 45, 40, 35};
    for (int location = 0; location < items::locationCount; ++location) {
        SCOPED_TRACE(location);
        auto table = items::LocationTable::read(fs::path(FT_SOURCE_DIR) / "data/items" /
                                                    (std::string(items::locationName(location)) + ".json"),
                                                location);
        int reachable = 0;
        for (const auto& g : table.groups) {
            bool had = false;
            for (const auto& item : table.items)
                had = had || (g.contains(item.id) && (item.starter || item.sold()));
            reachable += had;
        }
        EXPECT_GE(reachable, fifthTier[location]);
    }
}

// The catalogue the store reads is the tables' prices, and nothing else: a reward on sale would be a
// reward for nothing.
TEST(DataItems, TheBuiltCatalogueSellsExactlyTheItemsWithAPrice) {
    std::ifstream in(fs::path(FT_BUILD_DIR) / "data/Items/Products.json");
    ASSERT_TRUE(in);
    std::map<int, int> catalogue;
    json file = json::parse(in);
    for (auto& p : file.at("products")) {
        int key = p.at("key").get<int>();
        EXPECT_TRUE(catalogue.emplace(key, p.at("value").at(0).get<int>()).second) << key << " twice";
    }
    std::map<int, int> priced;
    for (int location = 0; location < items::locationCount; ++location) {
        auto table = items::LocationTable::read(fs::path(FT_SOURCE_DIR) / "data/items" /
                                                    (std::string(items::locationName(location)) + ".json"),
                                                location);
        for (const auto& item : table.items) {
            if (item.price) priced[item.id] = *item.price;
            bool reward = item.source.find_first_of("ATDVP") == 0 || item.id == 3860;
            if (reward) {
                EXPECT_FALSE(item.sold()) << item.id;
            }
        }
    }
    EXPECT_EQ(catalogue, priced);
}

} // namespace
