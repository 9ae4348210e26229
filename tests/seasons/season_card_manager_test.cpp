// A season card's talk control opens the item's large card in place of a talk; it swells in over the
// dimmed backdrop and the backdrop's tap takes it away again.
#include "../shell/shell_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "items/universal_product.h"
#include "seasons/season_card_manager.h"
#include "shell/localization_manager.h"
#include "story/speech_character.h"
#include "story/talk_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Object;
using shell::testing::ShellHost;

// Wires a season card by hand, opens it through a talker's LetsSpeech, then closes it with Close,
// checking the state right after each call and again once the animation has run. The product
// supplies the picture, the translation file the name and description, and the season card manager
// puts them on the large card. The scene's objects are reached later through raw pointers, which
// hold only while the host keeps that scene.
TEST(SeasonCard, ACardsTalkControlOpensTheItemsCardAndTheBackdropClosesIt) {
    ShellHost game;
    game.writeData("Localization/en_US.json", R"({"items":[{"k":"4170","v":"Lantern"},
        {"k":"4170Description","v":"It glows all night."}]})");
    SeasonCardManager* season = nullptr;
    SpeechCharacter* talker = nullptr;
    engine::ui::Label *name = nullptr, *desc = nullptr;
    engine::ui::Image *picture = nullptr, *backdrop = nullptr;
    Object *panel = nullptr, *card = nullptr;
    // Shared, so that the test can later check that the large picture holds this very sprite and
    // not a lookalike.
    auto sprite = std::make_shared<engine::render::Sprite>();
    sprite->width = 120;
    sprite->height = 90;
    game.show([&](engine::Scene& s) {
        auto& translator = s.create("Translator");
        translator.tag = shell::LocalizationManager::Tag;
        translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
        panel = &s.create("Backdrop");
        backdrop = &panel->add<engine::ui::Image>();
        // Three different channels, so a fade that touched more than the alpha would show; red is
        // checked again after opening.
        backdrop->color = {0.1f, 0.2f, 0.3f, 1};
        panel->add<engine::ui::Button>();
        // Backdrop and card both start hidden, so finding them active later proves that the call
        // showed them.
        panel->setActive(false);
        card = &s.create("Card");
        picture = &card->addChild("Picture").add<engine::ui::Image>();
        name = &card->addChild("Name").add<engine::ui::Label>();
        desc = &card->addChild("Description").add<engine::ui::Label>();
        card->setActive(false);
        season = &s.create("Season card").add<SeasonCardManager>();
        season->image = *picture;
        season->nameObj = *name;
        season->desc = *desc;
        season->_panel = *panel;
        season->_panelImaje = *backdrop;
        season->_image = *card;
        // The object's name and its Id both carry 4170, the number that the two translation keys
        // begin with.
        auto& product = s.create("4170");
        auto& face = product.addChild("Face").add<engine::ui::Image>();
        face.setSprite(sprite);
        auto& universal = product.add<UniversalProduct>();
        universal.Id = 4170;
        universal.faviImagel = face.object();
        talker = &product.add<SpeechCharacter>();
        talker->IsItem = true;
        talker->SeasonCardManager = *season;
        s.create("Talks").add<TalkManager>();
    });
    // No frame runs between this call and the check for scale 0, so visibility, picture and texts
    // must be set by the call itself and only the swelling is left to later frames.
    talker->LetsSpeech("Card");
    EXPECT_FALSE(TalkManager::talkManager->open()) << "no talk starts";
    EXPECT_TRUE(panel->activeSelf() && card->activeSelf());
    EXPECT_EQ(picture->sprite(), sprite);
    EXPECT_EQ(name->text, "Lantern");
    EXPECT_EQ(desc->text, "It glows all night.");
    EXPECT_FLOAT_EQ(card->localScale.x, 0);
    float largest = 0;
    // 30 steps of 0.05 make 1.5 seconds. The peak is gone by the end, so the largest scale is
    // gathered on the way.
    for (int i = 0; i < 30; ++i) {
        game.frames(1, 0.05f);
        largest = std::max(largest, card->localScale.x);
    }
    // Exact up to float rounding: one of the steps has to land on the peak itself, so a change to
    // the curve or its timing can fail here even if it looks the same.
    EXPECT_FLOAT_EQ(largest, SeasonCardManager::overshoot);
    EXPECT_FLOAT_EQ(card->localScale.x, 1);
    EXPECT_FLOAT_EQ(backdrop->color.a, SeasonCardManager::backdropAlpha);
    EXPECT_FLOAT_EQ(backdrop->color.r, 0.1f) << "the backdrop keeps its colour";

    season->Close();
    // The button goes dead at once, while the card is still shrinking, and is live again when the
    // closing has finished, ready for the next opening.
    EXPECT_FALSE(panel->get<engine::ui::Button>().enabled()) << "a second tap does nothing";
    game.frames(30, 0.05f);
    EXPECT_FALSE(panel->activeSelf() || card->activeSelf());
    // Scale and alpha end at 0, the state from which the next opening grows.
    EXPECT_FLOAT_EQ(card->localScale.x, 0);
    EXPECT_FLOAT_EQ(backdrop->color.a, 0);
    EXPECT_TRUE(panel->get<engine::ui::Button>().enabled());
}

} // namespace
