// The rate button's thank-you gift: paid once however quickly the button is pressed again, never
// to a player who owns it, and the prompt closes either way; the prompts' buttons show by language.
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "platform/store.h"
#include "services/rewiew_button.h"
#include "shell/game_manager.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct RateGift : ::testing::Test {
    shell::testing::ShellHost game;
    Object* prompt = nullptr;
    Object* target = nullptr;
    RewiewButton* button = nullptr;

    platform::Store& store() { return game.host->store(); }

    void open(const std::string& owned) {
        store().setString("allIndexOfBuyedProduct", owned);
        store().setInt("Money", 500);
        game.show([this](Scene& s) {
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            target = &canvas.addChild("Counter coin");
            ui::Rect::of(*target).anchoredPosition = {-600, 400};
            prompt = &canvas.addChild("Rate prompt");
            auto& holder = prompt->addChild("Panel").addChild("Button (Legacy)");
            button = &holder.add<RewiewButton>();
            button->targetCoin = *target;
            for (int i = 0; i < 3; ++i) button->coins.emplace_back(canvas.addChild("Coin"));
        });
    }

    int giftsOwned() {
        auto parts = GameManager::split(store().getString("allIndexOfBuyedProduct"), 'I');
        return static_cast<int>(std::count(parts.begin(), parts.end(), "3860"));
    }
};

TEST_F(RateGift, QuickPressesPayOnceAndTheCoinsReachTheCounter) {
    open("I100I180");
    for (int press = 0; press < 4; ++press) {
        button->Rewiew();
        game.frames(6); // a tenth of a second between presses
    }
    EXPECT_TRUE(button->giftPending());
    game.frames(45); // 1.15 s after the first press
    EXPECT_FALSE(button->giftPending());
    EXPECT_EQ(store().getInt("Money"), 3500);
    EXPECT_EQ(giftsOwned(), 1);
    for (auto& coin : button->coins) EXPECT_FALSE(coin->activeSelf());
    EXPECT_FALSE(prompt->activeSelf());

    // Shown again: the gift is known, so a press only closes the prompt.
    prompt->setActive(true);
    button->Rewiew();
    game.frames(70);
    EXPECT_EQ(store().getInt("Money"), 3500);
    EXPECT_EQ(giftsOwned(), 1);
    EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(RateGift, AnEmptyListGetsTheGiftAndAnOwnerGetsNothing) {
    EXPECT_FALSE(RewiewButton::ownsGift(""));
    EXPECT_FALSE(RewiewButton::ownsGift("3860")); // no "I" before it: not an entry
    EXPECT_TRUE(RewiewButton::ownsGift("I100I3860"));
    open("I100I3860");
    button->Rewiew();
    game.frames(70);
    EXPECT_EQ(store().getInt("Money"), 500);
    EXPECT_EQ(giftsOwned(), 1);
    EXPECT_FALSE(prompt->activeSelf());
}

TEST(RateButtons, ShowByNameAndLanguage) {
    using S = RewiewButton::Show;
    struct Case {
        const char* name;
        const char* language;
        S shows;
    } cases[] = {
        {"YouTube", "de_DE", S::Yes}, {"Button (Legacy)", "ru_RU", S::Yes},
        {"vk", "be_BY", S::Yes},      {"vk", "ru_RU", S::Yes},
        {"vk", "de_DE", S::No},       {"Inst", "be_BY", S::No},
        {"Inst", "de_DE", S::Yes},    {"Quenby", "en_US", S::Unchanged},
    };
    for (const auto& c : cases) EXPECT_EQ(RewiewButton::showsFor(c.name, c.language), c.shows) << c.name;
}

} // namespace

TEST_F(RateGift, TheColourCycleHoldsEachOfItsSevenStepsAboutHalfASecond) {
    open("");
    auto& image = button->object().add<ui::Image>();
    image.color = {0, 0, 0, 0};
    button->StartColorAnimation();
    auto expectStep = [&](int step) {
        SCOPED_TRACE(step);
        const Color& want = RewiewButton::colorSteps[step];
        EXPECT_NEAR(image.color.r, want.r, 1e-3);
        EXPECT_NEAR(image.color.g, want.g, 1e-3);
        EXPECT_NEAR(image.color.b, want.b, 1e-3);
        EXPECT_NEAR(image.color.a, 1, 1e-3);
    };
    game.frames(29);
    expectStep(0);
    game.frames(30);
    expectStep(1);
    game.frames(30 * 6); // round the other five and back to the first
    expectStep(0);
    EXPECT_FALSE(button->RequestAppReview()); // only a phone opens the store that way
}
