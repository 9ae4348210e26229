// The supporters' names and the pages offered by language: the list kept from the remote settings
// under the language's key, shown thirty at a time while it moves on to its end, the support card for
// an empty list, and which page buttons each language sees.
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "services/patreon_image2.h"
#include "services/patreon_scroll.h"
#include "services/social_media.h"
#include "services/vk_or_patron.h"
#include "shell/shell_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The text the label should show for names from to to, with a space after each name, the last one
// included.
std::string names(int from, int to) {
    std::string text;
    for (int k = from; k <= to; ++k) text += "Name" + std::to_string(k) + " ";
    return text;
}

// The form in which the list is stored: list(3) gives "Name1,Name2,Name3", with no comma at the
// end.
std::string list(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) text += (k > 1 ? "," : "") + ("Name" + std::to_string(k));
    return text;
}

// The three pointers lead into the scene made last, so a test calls show() before using them and
// again when the language changes.
class Supporters : public ::testing::Test {
protected:
    shell::testing::ShellHost game;
    PatreonScroll* scroll = nullptr;
    PatreonImage2* card = nullptr;
    ui::Label* text = nullptr;

    platform::Store& store() { return game.host->store(); }
    // The remote settings are global; the reset keeps an order still open from reaching the next
    // test.
    void TearDown() override { platform::remoteConfig().reset(); }

    void show(const std::string& language) {
        // Written before the scene is made, so its components find the language from their start.
        store().setString("Language", language);
        game.show([this](Scene& s) {
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            auto& cardObject = canvas.addChild("Card");
            card = &cardObject.add<PatreonImage2>();
            auto& panel = canvas.addChild("Names");
            text = &panel.addChild("Text").add<ui::Label>();
            scroll = &panel.add<PatreonScroll>();
            scroll->patreon = *card;
            // Starts hidden, so the list is first read when open() shows it and a test can fill
            // the store before.
            panel.setActive(false);
        });
    }
    void open() {
        // Switched off first because showing a panel that is already active would change nothing,
        // and the list would not start again.
        scroll->object().setActive(false);
        scroll->object().setActive(true);
    }
    bool stepping() const { return scroll->isInvoking(&PatreonScroll::Step); }
};

// Russian reads its own key, while the other two languages, Belarusian among them, share
// "Patrons". An order is good for one notice, and what arrives is stored under the player's key
// alone.
TEST_F(Supporters, AFetchKeepsTheListOfThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* key;
    } cases[] = {{"ru_RU", "vkPatrons"}, {"be_BY", "Patrons"}, {"en_US", "Patrons"}};
    for (const auto& c : cases) {
        show(c.language);
        // Both keys are emptied, so a list written under the wrong one shows up below.
        store().setString("Patrons", "");
        store().setString("vkPatrons", "");
        scroll->Order();
        platform::remoteConfig().complete({{"Patrons", "Ann,Bo"}, {"vkPatrons", "Аня,Боря"}});
        // The key is compared as a std::string, since two char pointers would compare addresses
        // and not text.
        EXPECT_EQ(store().getString(c.key), c.key == std::string("Patrons") ? "Ann,Bo" : "Аня,Боря")
            << c.language;
        EXPECT_EQ(store().getString(c.key == std::string("Patrons") ? "vkPatrons" : "Patrons"), "")
            << c.language;
        // Only the notice after an order is taken; a later one changes nothing until ordered again.
        platform::remoteConfig().complete({{"Patrons", "Cy"}, {"vkPatrons", "Цыпа"}});
        EXPECT_EQ(store().getString(c.key), c.key == std::string("Patrons") ? "Ann,Bo" : "Аня,Боря");
    }
    // A list the studio took away is stored empty.
    scroll->Order();
    // The language is still English from the last case, so the missing list is "Patrons".
    platform::remoteConfig().complete({{"other", "x"}});
    EXPECT_TRUE(store().has("Patrons"));
    // The default "null" tells a stored empty text from a key that is absent.
    EXPECT_EQ(store().getString("Patrons", "null"), "");
}

// The window moves on by one name a step and is cut at the list's end. It stops at the first step
// that shows fewer than thirty: 31 names give 1 to 30, 2 to 31, then 3 to 31, while ten names stop
// at once.
TEST_F(Supporters, ThirtyNamesShowAtOnceAndMoveOnToTheListsEnd) {
    struct Case {
        int size;
        std::vector<std::pair<int, int>> steps; ///< the names each step shows, first and last
    } cases[] = {{31, {{1, 30}, {2, 31}, {3, 31}}}, {30, {{1, 30}, {2, 30}}}, {10, {{1, 10}}}};
    show("en_US");
    for (const auto& c : cases) {
        store().setString("Patrons", list(c.size));
        open();
        game.frames(2); // the first step comes at once
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            // Later steps are called by hand, so the test need not wait for the timer between
            // them.
            if (k > 0) scroll->Step();
            EXPECT_EQ(text->text, names(c.steps[k].first, c.steps[k].second)) << c.size << " step " << k;
            // The timer must still run after each step but the last.
            EXPECT_EQ(stepping(), k + 1 < c.steps.size()) << c.size << " step " << k;
        }
        EXPECT_FALSE(card->isOpen());
    }
    // Hidden, the list stops moving.
    store().setString("Patrons", list(40));
    open();
    EXPECT_TRUE(stepping());
    scroll->object().setActive(false);
    EXPECT_FALSE(stepping());
}

// A single name is treated like an empty list: the text is cleared, nothing moves and the card
// opens instead.
TEST_F(Supporters, AListOfOneOrNoNameOpensTheSupportCard) {
    for (const char* stored : {"", "Solo"}) {
        show("en_US");
        card->ClosePanel();
        // Left over on purpose, so the empty text below proves that it was cleared.
        text->text = "Names of another list";
        store().setString("Patrons", stored);
        open();
        game.frames(2);
        EXPECT_EQ(text->text, "") << stored;
        EXPECT_TRUE(card->isOpen()) << stored;
        EXPECT_FALSE(stepping());
        // Ninety frames are a second and a half, enough for the slide to end exactly at its place
        // and size.
        game.frames(90); // the card slides to the middle at its own size
        EXPECT_EQ(card->object().localPosition.y, 0);
        EXPECT_EQ(card->object().localScale.x, 1);
        // Closing takes effect at once: no frame runs before the checks.
        card->ClosePanel();
        EXPECT_EQ(card->object().localPosition.y, PatreonImage2::closedY);
        EXPECT_FLOAT_EQ(card->object().localScale.x, PatreonImage2::closedScale);
    }
}

// The rules are not one and the same: for be_BY, VkOrPatron names boosty, yet
// SubscriptionRegionLogic shows the patreon button, and ua_UA sees none of the pages but still
// gets patreon as its support page.
TEST(ServicesSocialMedia, EachLanguageSeesItsPages) {
    struct Case {
        const char* language;
        bool instagram, twitter, patreon, vk;
        const char* supportPage; ///< VkOrPatron's setting
        bool donationButton;     ///< SubscriptionRegionLogic shows the donation page's button
    } cases[] = {
        {"en_US", true, true, true, false, "patreon", false},
        {"de_DE", true, true, true, false, "patreon", false},
        {"ru_RU", false, false, true, true, "boosty", true},
        {"be_BY", true, true, true, false, "boosty", false},
        {"ua_UA", false, false, false, false, "patreon", false},
    };
    shell::testing::ShellHost game;
    for (const auto& c : cases) {
        EXPECT_EQ(SocialMediaController::showsFor("instagram", c.language), c.instagram) << c.language;
        EXPECT_EQ(SocialMediaController::showsFor("twitter", c.language), c.twitter) << c.language;
        EXPECT_EQ(SocialMediaController::showsFor("Patreon", c.language), c.patreon) << c.language;
        EXPECT_EQ(SocialMediaController::showsFor("vk", c.language), c.vk) << c.language;
        EXPECT_FALSE(SocialMediaController::showsFor("youtube", c.language));
        EXPECT_EQ(std::string(VkOrPatron::pageFor(c.language)), c.supportPage) << c.language;

        // Stored before the scene, since the components choose by it when they start.
        game.host->store().setString("Language", c.language);
        Object *patreon = nullptr, *boosty = nullptr, *vk = nullptr;
        game.show([&](Scene& s) {
            auto& holder = s.create("Support");
            patreon = &holder.addChild("patreon");
            boosty = &holder.addChild("boosty");
            auto& region = holder.add<SubscriptionRegionLogic>();
            region.patreon = *patreon;
            region.boosty = *boosty;
            vk = &s.create("vk");
            // Nothing but its object's name, "vk", tells the controller which page it stands for.
            vk->add<SocialMediaController>();
        });
        // One of the two buttons must show and the other be hidden, so both are checked against
        // the same value.
        EXPECT_EQ(boosty->activeSelf(), c.donationButton) << c.language;
        EXPECT_EQ(patreon->activeSelf(), !c.donationButton) << c.language;
        EXPECT_EQ(vk->activeSelf(), c.vk) << c.language;
    }
}

} // namespace
