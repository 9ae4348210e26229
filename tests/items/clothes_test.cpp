// The clothes store and the wardrobe: buying an outfit, wearing it, fitting its picture, and the two
// panels as the real store scene builds them.
#include "../shell/shell_fixture.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/character_items.h"
#include "items/cothes_store_load.h"
#include "placement/active_mark.h"
#include "placement/add_play_buy.h"
#include "platform/store.h"
#include "scenes/scenes.h"
#include "scenes/store_scene.h"
#include "seasons/last_season_table.h"
#include "shell/game_manager.h"
#include "shell/localization_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/pool_object.h"
#include "shell/spin_load_animation.h"
#include "shell/switch_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

namespace ui = engine::ui;
using engine::Object;
using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

// An outfit id is the visitor's number times a hundred plus the number of the outfit, so 201 is
// outfit 1 of visitor 2. This comma-separated list holds plain hundreds, with no entry for 900,
// and the tests append further ids to it.
const std::string defaults = GameManager::DefaultClothes;

// There are two ways to get a card here. `open` loads the real store scene and `card` finds it
// there, while `bareCard` builds one alone for the tests that call `Reload` or `Set` directly.
class Clothes : public ::testing::Test {
protected:
    shell::testing::ShellHost game;

    void SetUp() override {
        game.linkData({"items", "art", "Items", "Localization", "FaviconParam"});
        scenes::registerAll(game.host->world());
        auto& s = store();
        s.setInt("check", 1);
        s.setInt("FirstIn", 2);
        s.setString("Language", "en_US");
        // Owned and worn outfits are two separate lists. They start out equal, so at first each
        // owned outfit also counts as worn; a purchase adds to the first list and wearing rewrites
        // the second.
        s.setString("ClothesBuyed", defaults);
        s.setString("ClothesBuyedInLocation", defaults);
        s.setString("indToAdder", GameManager::StarterItems);
        s.setString("allIndexOfBuyedProduct", GameManager::StarterItems);
        // These are statics and outlive a test, so a nudge or a scene name left by an earlier one
        // would show up in the next one's checks.
        AddPlayBuy::check = false;
        AddPlayBuy::id = -1;
        SwitchZone::nameScene.clear();
        // What the first scene keeps: the languages and the curtain that hides a move.
        game.show([](engine::Scene& scene) {
            auto& words = scene.create("LocalizationManager");
            words.tag = shell::LocalizationManager::Tag;
            words.add<shell::LocalizationManager>();
            auto& curtain = scene.create("Curtain");
            auto& cover = curtain.add<ui::Image>();
            auto& spin = curtain.add<SpinLoadAnimation>();
            // The spin animation needs the image it moves, and `PoolObject` needs the animation,
            // so both are wired by hand while the scene is built.
            spin._movebleObjectPanel = cover;
            PoolObject::spinLoadAnimation = spin;
        });
        // `open` replaces the current scene, so the languages and the curtain must be marked as
        // kept before the first load, or they would go with the scene that made them.
        auto& w = game.host->world();
        w.keep(*w.findWithTag(shell::LocalizationManager::Tag));
        w.keep(*w.find("Curtain"));
    }

    platform::Store& store() { return game.host->store(); }

    // All sixteen flags are cleared before the listed ones are set, so a call replaces the earlier
    // set instead of adding to it: `present({2})` leaves Ch2Enable at 1 and the other fifteen at
    // 0.
    void present(std::initializer_list<int> characters) {
        for (int n = 1; n <= 16; ++n) store().setInt("Ch" + std::to_string(n) + "Enable", 0);
        for (int n : characters) store().setInt("Ch" + std::to_string(n) + "Enable", 1);
    }

    /// The store scene on its clothes tab (5), or on the inventory (0) with the wardrobe's tab pressed.
    void open(int tab) {
        // The tab is passed through this static, so it has to be set before the scene loads.
        Loader::indexInventOrStore = tab;
        game.host->world().loadNow(scenes::storeScene);
        game.frames(2);
        if (tab == 0) {
            // The wardrobe is reached by pressing its tab as a player would, after the scene has
            // had its frames, and the press then gets two frames of its own.
            game.host->world().find("Wardrobe")->get<ui::Button>().click();
            game.frames(2);
        }
    }

    /// The rows of the panel that is shown (those not going), by their filled cards.
    std::vector<std::vector<CharacterItems*>> rows() {
        std::vector<std::vector<CharacterItems*>> out;
        for (auto* loader : game.host->world().findAllOfType<CothesStoreLoad>())
            for (const auto& row : loader->Types->children()) {
                // A rebuilt panel may still hold its old rows as children until they are really
                // gone; counting them would mix old cards with new ones.
                if (row->destroying()) continue;
                // The row is added before its slots are looked at, so a row without a filled card
                // still yields an empty entry. That is why an empty store reads as one row of size
                // 0 and not as no rows.
                auto& filled = out.emplace_back();
                for (const auto& slot : row->children())
                    if (auto* mark = slot->find<ActiveMark>(); mark && mark->active)
                        filled.push_back(&slot->get<CharacterItems>());
            }
        return out;
    }
    std::vector<int> rowSizes() {
        std::vector<int> out;
        for (const auto& row : rows()) out.push_back(static_cast<int>(row.size()));
        return out;
    }
    std::vector<CharacterItems*> cards() {
        std::vector<CharacterItems*> out;
        for (const auto& row : rows()) out.insert(out.end(), row.begin(), row.end());
        return out;
    }

    // Looks through the filled cards of the rows that stay and throws when the id is not among
    // them, so callers get a reference they need not test for null.
    CharacterItems& card(int id) {
        for (auto* c : cards())
            if (c->Id == id) return *c;
        throw std::runtime_error("no card " + std::to_string(id));
    }

    // A set hides duplicates, so a card shown twice would not be noticed here; the tests compare
    // `rowSizes` as well to catch that.
    std::set<int> shownIds() {
        std::set<int> ids;
        for (auto* c : cards()) ids.insert(c->Id);
        return ids;
    }

    // The parts of a card are reached by position: child 0 is the background with the wear button,
    // child 1 the name and child 4 the price. Changing their order breaks these helpers and
    // `bareCard` together.
    static bool wearable(CharacterItems& c) { return c.object().child(0).get<ui::Button>().interactable; }
    static bool priced(CharacterItems& c) { return c.object().child(4).activeSelf(); }
    // Both signs are required: the background ignores touches and it has the marked colour. One
    // without the other does not count as marked.
    static bool marked(CharacterItems& c) {
        auto& background = c.object().child(0).get<ui::Image>();
        return !background.takesTouches && background.color == CothesStoreLoad::markedColor;
    }

    /// A bare card with the parts its operations touch, and the way out of the store that `Set` takes.
    CharacterItems& bareCard(int id) {
        auto& w = game.host->world();
        auto& way = w.create("Start Image Inventar");
        auto& zone = way.add<SwitchZone>();
        // The zone and `PoolObject` refer to the same object, and each new bare card replaces the
        // static one, so a loop over cases works with the latest.
        zone.StartInv = way;
        PoolObject::StartImageInventarStatic = way;
        Object* made = &w.spawn(nullptr, [](Object& o) {
            // The wear button starts switched off, so a test that finds it on knows that the
            // card's own code did it.
            o.addChild("Background").add<ui::Button>().interactable = false;
            // Added after the background, these become children 1 to 4, which puts the price at
            // the index that `priced` reads.
            for (const char* part : {"Name", "Well", "Picture", "Price"}) o.addChild(part);
            o.add<CharacterItems>();
        });
        auto& c = made->get<CharacterItems>();
        c.Id = id;
        c.Price = CothesStoreLoad::outfitPrice;
        return c;
    }
};

TEST_F(Clothes, BuyingWithExactlyTheBalancePaysOnceAndMakesTheCardWearable) {
    present({2});
    // The balance equals the price of 1000, the lowest amount that may still buy. A check for
    // strictly more would fail here.
    store().setInt("Money", 1000);
    const std::string points = LastSeasonTable::key("pointsSeasons");
    store().setInt(points, 7);
    open(5);
    auto& outfit = card(201);
    EXPECT_TRUE(priced(outfit));
    EXPECT_FALSE(wearable(outfit));

    auto& buy = outfit.object().child(4).get<ui::Button>();
    buy.click();
    EXPECT_EQ(store().getInt("Money"), 0);
    // The new id goes to the end of the list after a comma, and the purchase adds one season
    // point, 7 to 8.
    EXPECT_EQ(store().getString("ClothesBuyed"), defaults + ",201");
    EXPECT_EQ(store().getInt(points), 8);
    EXPECT_FALSE(priced(outfit));
    EXPECT_TRUE(wearable(outfit));

    // The balance is gone: a second press changes nothing.
    buy.click();
    EXPECT_EQ(store().getInt("Money"), 0);
    EXPECT_EQ(store().getString("ClothesBuyed"), defaults + ",201");
    EXPECT_EQ(store().getInt(points), 8);
}

// Being wearable takes two things at once: the exact id in the owned list and the visitor's flag.
// Owning 202 does not help 201, and an owned outfit of an absent visitor still shows its price.
TEST_F(Clothes, ReloadOffersToWearOnlyAnOwnedOutfitOfAPresentVisitor) {
    struct Case {
        const char* owned;
        bool present;
        bool wearable;
    } cases[] = {{"100,201", true, true}, {"100,201", false, false}, {"100,202", true, false}};
    for (const auto& c : cases) {
        store().setString("ClothesBuyed", c.owned);
        present(c.present ? std::initializer_list<int>{2} : std::initializer_list<int>{});
        auto& outfit = bareCard(201);
        outfit.Reload();
        EXPECT_EQ(wearable(outfit), c.wearable) << c.owned << " " << c.present;
        EXPECT_EQ(priced(outfit), !c.wearable) << c.owned << " " << c.present;
    }
}

// The entry of the same visitor is replaced in place: 1405 belongs to 14, so 1400 becomes 1405
// while 100 and 1500 keep their positions. Outfit 950 changes the list as well, but asks for no
// nudge and no scene.
TEST_F(Clothes, WearingRecordsTheOutfitNudgesTheViewAndGoesToTheVisitor) {
    struct Case {
        const char* worn;
        int outfit;
        const char* wornAfter;
        int nudge; ///< -1: none asked for
        const char* scene;
    } cases[] = {
        {"100,1400,1500", 1405, "100,1405,1500", 4999, "SceneTent"},
        {"300,400", 301, "301,400", 1999, "SceneCafe"},
        {"100,900", 950, "100,950", -1, ""},
        {"100,1600", 1702, "100,1600", -1, ""}, // no visitor of that number: no entry, no move
        {"100,1405", 1405, "100,1405", -1, ""}, // worn already: nothing at all
    };
    for (const auto& c : cases) {
        store().setString("ClothesBuyedInLocation", c.worn);
        // Reset on each pass, since the cases that expect no nudge would otherwise see the one
        // from the case before.
        AddPlayBuy::check = false;
        AddPlayBuy::id = -1;
        SwitchZone::nameScene.clear();
        bareCard(c.outfit).Set();
        EXPECT_EQ(store().getString("ClothesBuyedInLocation"), c.wornAfter) << c.outfit;
        EXPECT_EQ(AddPlayBuy::check, c.nudge >= 0) << c.outfit;
        EXPECT_EQ(AddPlayBuy::id, c.nudge) << c.outfit;
        // The position is not reset between cases, so it says something only where a nudge was
        // asked for.
        if (c.nudge >= 0) {
            EXPECT_FLOAT_EQ(AddPlayBuy::ScenePosition.y, -9.99f);
        }
        EXPECT_EQ(SwitchZone::nameScene, c.scene) << c.outfit;
    }
}

// One factor scales both sides. For 560x220 in a 280x220 box the width decides, 280/560 = 0.5,
// giving 280x110; for 200x265 the height decides, 220/265, giving about 166.04x220.
TEST_F(Clothes, APictureIsFittedIntoItsBoxByItsSpritesProportions) {
    struct Case {
        engine::Vec2 sprite, box, size;
    } cases[] = {
        {{560, 220}, {280, 220}, {280, 110}},
        {{200, 265}, {280, 220}, {166.0377f, 220}},
        {{100, 50}, {280, 220}, {100, 50}}, // smaller than the box: as it is
    };
    for (const auto& c : cases) {
        Object* holder = &game.host->world().create("Picture");
        auto& image = holder->add<ui::Image>();
        auto sprite = std::make_shared<engine::render::Sprite>();
        sprite->width = c.sprite.x;
        sprite->height = c.sprite.y;
        image.setSprite(sprite);
        image.setNativeSize();
        // The holder is scaled by two, yet the expected sizes are those of the plain box.
        holder->localScale = {2, 2, 1};
        CothesStoreLoad::ResizeImageToFit(&image, c.box.x, c.box.y);
        auto size = ui::Rect::of(*holder).size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3) << c.sprite.x << "x" << c.sprite.y;
        EXPECT_NEAR(size.y, c.size.y, 1e-3) << c.sprite.x << "x" << c.sprite.y;
    }
    // A missing image or parent is accepted quietly, unlike the null list in `Remove`, which
    // throws.
    EXPECT_NO_THROW(CothesStoreLoad::ResizeImageToFit(nullptr, 280, 220));
    EXPECT_NO_THROW(CothesStoreLoad::DeleteAllChildren(nullptr));
}

TEST(ClothesLists, RemoveTakesTheFirstEqualElementAndShuffleKeepsEveryElement) {
    const std::vector<int> list{1, 2, 3, 2};
    // The source is const and the result is a new vector: the 2 at index 1 goes and the last one
    // stays. A value that is not in the list gives back an equal copy.
    EXPECT_EQ(CothesStoreLoad::Remove(&list, 2), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(CothesStoreLoad::Remove(&list, 9), list);
    try {
        CothesStoreLoad::Remove<int>(nullptr, 2);
        ADD_FAILURE() << "no error for a missing array";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "array");
    }
    std::vector<int> many(40);
    for (int i = 0; i < 40; ++i) many[static_cast<std::size_t>(i)] = i;
    auto shuffled = many;
    CothesStoreLoad::Shuffle(shuffled);
    // The original is ascending, so sorting the shuffled copy must restore it exactly. This proves
    // that nothing was lost or doubled and says nothing about how well the order was mixed.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
}

TEST_F(Clothes, TheStoreSellsEveryOutfitOfThePresentVisitorsInRowsOfFive) {
    present({});
    open(5);
    EXPECT_EQ(rowSizes(), (std::vector<int>{0}));
    EXPECT_TRUE(game.host->world().findAllOfType<CharacterItems>().empty()) << "no card is shown";

    present({1, 2});
    open(5);
    EXPECT_EQ(shownIds(), (std::set<int>{100, 101, 102, 200, 201, 202}));
    // Two visitors with three outfits each make six cards, so the second row holds just one.
    EXPECT_EQ(rowSizes(), (std::vector<int>{5, 1}));
    for (auto* c : cards()) {
        EXPECT_EQ(c->Price, 1000);
        EXPECT_TRUE(marked(*c)) << c->Id;
        EXPECT_EQ(c->object().findPath("Price/Amount")->get<ui::Label>().text, "1 000");
        EXPECT_FALSE(c->object().child(1).get<ui::Label>().text.empty()) << c->Id;
        // The defaults are owned: no price, and the wear button is on (the store's cards take no taps).
        EXPECT_EQ(priced(*c), c->Id % 100 != 0) << c->Id;
    }
    EXPECT_EQ(card(101).object().child(1).get<ui::Label>().text, "Karlo's sailor top");
}

TEST_F(Clothes, TheWardrobeListsTheOwnedOutfitsButTavisFirstAndMarksTheWornOnes) {
    present({1, 10});
    // As a new game's updates leave it: three outfits listed twice.
    store().setString("ClothesBuyed", defaults + ",1400,1500,1600,1001,101");
    open(0);
    // Sixteen ids are expected, which matches rows of 5, 5, 5 and 1. The default 1000 is owned but
    // left out, while 1001 of the same visitor is listed.
    std::set<int> expected{100,  200,  300,  400,  500,  600,  700,  800,
                           1100, 1200, 1300, 1400, 1500, 1600, 1001, 101};
    EXPECT_EQ(shownIds(), expected);
    EXPECT_EQ(rowSizes(), (std::vector<int>{5, 5, 5, 1}));
    for (auto* c : cards()) {
        // The worn list is still the untouched defaults, so the worn cards are those whose id is a
        // whole hundred.
        bool worn = c->Id % 100 == 0;
        EXPECT_EQ(marked(*c), worn) << c->Id;
        EXPECT_FALSE(priced(*c)) << c->Id;
        // Visitors 1 and 10 are the present ones, so their outfits alone can be put on, though all
        // the cards here are owned.
        EXPECT_EQ(wearable(*c), c->Id / 100 == 1 || c->Id / 100 == 10) << c->Id;
    }

    // Shown again, the wardrobe is rebuilt, not added to.
    game.host->world().find("Home")->get<ui::Button>().click();
    game.frames(1);
    game.host->world().find("Wardrobe")->get<ui::Button>().click();
    game.frames(2);
    EXPECT_EQ(rowSizes(), (std::vector<int>{5, 5, 5, 1}));

    // Wearing 101 swaps Karlo's entry and goes to the café.
    card(101).object().child(0).get<ui::Button>().click();
    EXPECT_EQ(store().getString("ClothesBuyedInLocation"),
              "101,200,300,400,500,600,700,800,1000,1100,1200,1300,1400,1500,1600");
    EXPECT_EQ(SwitchZone::nameScene, "SceneCafe");
}

} // namespace
