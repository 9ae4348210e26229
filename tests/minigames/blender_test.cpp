// The blender game's rules: the base each drink needs, what a poured liquid makes of the blender, the
// match of a blend, the draw of the next drink away from the last four, the balance zones and stars;
// and the words on steering, which hang under the bar at any window shape.
#include "../shell/shell_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "minigames/blender/blender_rules.h"
#include "scenes/blender_game.h"
#include "shell/localization_manager.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using blender::Base;

TEST(BlenderRules, EveryDrinkCanBeMadeFromAnEmptyBlender) {
    // Pour the drink's liquids in card order, then its berries: the blend the blender reports must
    // match, and the berries must light exactly on the base the card asks for.
    for (int index = 0; index < blender::recipeCount; ++index) {
        // Each drink starts again from Empty, so a card that works only on top of an earlier
        // drink's base is caught.
        Base base = Base::Empty;
        std::vector<int> berries;
        for (int n : blender::recipe(index)) {
            // Ingredient numbers up to berryCount are berries and are set aside; higher numbers
            // are liquids and go through pour at once, each onto the base the previous one left.
            if (n <= blender::berryCount) {
                berries.push_back(n);
                continue;
            }
            // pour gives no value when the base refuses the liquid. The ASSERT has to come before
            // the dereference, and it ends the whole test rather than this drink alone.
            auto next = blender::pour(base, blender::nameOf(n));
            ASSERT_TRUE(next) << "drink " << index << " refuses " << blender::nameOf(n);
            base = *next;
        }
        // A drink without berries skips this check, as the base matters here only for where its
        // berries light.
        if (!berries.empty()) {
            EXPECT_EQ(blender::keyOf(base), blender::neededBase(index)) << "drink " << index;
        }
        // The blend is read back from the final base, not from the card, so a pour that led to the
        // wrong base fails the match even though each step was accepted.
        auto blend = blender::liquidsOf(base);
        blend.insert(blend.end(), berries.begin(), berries.end());
        EXPECT_TRUE(blender::blendMatches(blend, index)) << "drink " << index;
        EXPECT_EQ(blender::takesBerries(index), !berries.empty());
    }
}

// A nullopt in the last column means the pour is refused. A pour may also replace what was there:
// ice onto MilkIce leaves Ice, and yogurt onto MilkIce leaves Yogurt.
TEST(BlenderRules, Pours) {
    struct Case {
        Base from;
        const char* piece;
        std::optional<Base> to;
    };
    const Case cases[] = {
        {Base::Empty, "matcha", std::nullopt},     {Base::Milk, "milk", std::nullopt},
        {Base::Milk, "ice", Base::MilkIce},        {Base::MilkIce, "ice", Base::Ice},
        {Base::MilkIce, "yogurt", Base::Yogurt},   {Base::MilkIce, "matcha", Base::MilkMatchaIce},
        {Base::MilkYogurt, "ice", std::nullopt},   {Base::MilkMatcha, "milk", std::nullopt},
        {Base::YogurtIce, "yogurt", std::nullopt}, {Base::Ice, "yogurt", Base::YogurtIce},
        {Base::Empty, "honey", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(blender::pour(c.from, c.piece), c.to) << c.piece;
}

TEST(BlenderRules, BlendMatchesEachIngredientAsOftenAsListed) {
    EXPECT_TRUE(blender::blendMatches({7, 9, 10}, 0));
    EXPECT_FALSE(blender::blendMatches({9, 9, 8}, 2)); // milk twice
    // Milk alone must fail too: a blend that holds just a part of the drink is no match.
    EXPECT_FALSE(blender::blendMatches({9}, 2));
    EXPECT_EQ(blender::neededBase(12), "milk");
    EXPECT_EQ(blender::neededBase(7), "milkice");
}

TEST(BlenderRules, DrawKeepsAwayFromTheLastFour) {
    // The fixed seed makes the draws the same on each run.
    engine::Random random(7);
    // A new game: the history reads 0, 0, 0, 0.
    std::set<int> first;
    // Two hundred draws make it practically certain that each allowed drink turns up, so comparing
    // whole sets shows both that nothing barred was drawn and that nothing allowed was left out.
    for (int k = 0; k < 200; ++k) first.insert(blender::drawRecipe({0, 1, 2, 3, 4}, {0, 0, 0, 0}, random));
    EXPECT_EQ(first, (std::set<int>{1, 2, 3, 4}));
    std::set<int> next;
    // Of the pool 0 to 5 the history bars 5, 1, 2 and 3, which leaves 0 and 4.
    for (int k = 0; k < 200; ++k) next.insert(blender::drawRecipe({0, 1, 2, 3, 4, 5}, {5, 1, 2, 3}, random));
    EXPECT_EQ(next, (std::set<int>{0, 4}));
    // Fewer than five different drinks: the history cannot be kept away from, and the draw ends.
    EXPECT_EQ(blender::drawRecipe({1, 1}, {1, 0, 0, 1}, random), 1);
    EXPECT_EQ(blender::unlockedFrom(""), (std::vector<int>{0, 1, 2, 3, 4}));
    // Entries that are not numbers, like x, and the out-of-range 99 are dropped. The space before
    // 14 does no harm, and the repeated 3 is kept, in the stored order.
    EXPECT_EQ(blender::unlockedFrom("3,x, 14,99,3"), (std::vector<int>{3, 14, 3}));
}

TEST(BlenderRules, BalanceZonesAndStars) {
    blender::BalanceBar bar;
    struct Case {
        float x;
        std::optional<int> rating;
    };
    // The ratings fall with the distance from -3: 0.39 away still gives 5, 0.45 gives 4, 1.6 gives
    // 3, 2.5 gives 2 and 4.5 gives 1. At -7.6 there is no rating at all, which is not the same as
    // a low one.
    for (auto c :
         {Case{-3, 5}, {-3.39f, 5}, {-2.55f, 4}, {-4.6f, 3}, {-0.5f, 2}, {1.5f, 1}, {-7.6f, std::nullopt}})
        EXPECT_EQ(bar.rating(c.x), c.rating) << c.x;
    struct Stars {
        float sum;
        int stars;
    };
    // Measured in units of the second argument, 50, the sums are 5, 3.5, 1, 2 and 2.98. One unit
    // already earns two stars, and 149 still earns the same three as 100.
    for (auto c : {Stars{250, 5}, {175, 4}, {50, 2}, {100, 3}, {149, 3}})
        EXPECT_EQ(blender::starsOf(c.sum, 50), c.stars) << c.sum;
    EXPECT_EQ(blender::coinsOf(5), 20);
    engine::Random random(3);
    // Far from the middle the drift is an exact value whatever the generator gives, and it points
    // back: to the right from -7.5, to the left from 1.2. At -3 its direction is open and just its
    // size is bounded.
    EXPECT_FLOAT_EQ(blender::driftStart(-7.5f, random), 0.275f);
    EXPECT_FLOAT_EQ(blender::driftStart(1.2f, random), -0.275f);
    EXPECT_LE(std::fabs(blender::driftStart(-3, random)), 0.075f);
}

TEST(BlenderView, TheWordsOnSteeringHangUnderTheBarWholeAtAnyWindowShape) {
    shell::testing::ShellHost game;
    game.linkData({"art", "Localization", "sound"});
    auto& screen = engine::screen();
    // screen is a reference to the engine's shared screen, so the sizes set in the loop would
    // reach later tests; this copy puts the old ones back at the end.
    const auto saved = screen;
    for (auto [w, h] : {std::pair{1200, 900}, {1600, 800}, {2100, 900}}) {
        screen.width = w;
        screen.height = h;
        game.show([](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("ru_RU");
            auto& camera = s.create("Camera");
            camera.localPosition = {0, -100, -10};
            camera.add<engine::render::Camera>().halfHeight = 5;
            scenes::buildBlenderGame(s);
        });
        auto* steer = game.host->world().find("Blender Canvas")->findChild("Steer");
        ASSERT_NE(steer, nullptr);
        // Switched on by hand, so the check does not depend on when the game itself shows the
        // words.
        steer->setActive(true);
        game.frames(2);
        auto words = engine::ui::Rect::of(*steer).worldRect();
        auto& bar = *game.host->world().find("Blender Game")->findChild("Balance");
        auto* camera = engine::render::Camera::main();
        // Canvas units per unit of the bar's own space: the camera sees 2 * 5 = 10 world units
        // from top to bottom, so one of them is a tenth of canvasHeight, times the bar's scale.
        float unit = engine::Screen::canvasHeight / (2 * camera->halfHeight) * bar.lossyScale().y;
        // The bar lives in the world and the words on the canvas, so its centre is taken through
        // the window into canvas coordinates before the two are compared.
        engine::Vec2 centre = screen.windowToCanvas(camera->worldToWindow(bar.position()));
        EXPECT_LT(words.max().y, centre.y - 0.42f * unit) << w << "x" << h;
        EXPECT_GE(words.min.x, 0) << w << "x" << h;
        EXPECT_LE(words.max().x, screen.canvasWidth()) << w << "x" << h;
    }
    screen = saved;
}

} // namespace
