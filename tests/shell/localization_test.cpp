// Localization: strict lookups, loads that fail without harm, the fonts and metrics by script, and
// the shipped languages.
#include "engine/render/text_mesh.h"
#include "engine/scene/world.h"
#include "engine/text/text.h"
#include "engine/ui/label.h"
#include "platform/store.h"
#include "shell/change_languege.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"
#include "shell/missing_text_key.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <set>
#include <vector>

using namespace shell;

namespace {

// The fixture writes small language files, good and faulty, and open shows a scene with the
// manager, a UI label and a world text that both use the key "Day". Tests choose a language
// through the manager or through the store, then check that texts, fonts, stored choice and change
// count agree. The store outlives a scene, so a second open acts as the next scene and must
// restore the choice from it. The last two tests need no scene for their work and check the
// shipped files themselves.
struct ShellLocalization : ::testing::Test {
    shell::testing::ShellHost game;
    // Taken from game, so it has to stay declared below it.
    platform::Store& store = game.host->store();
    LocalizationManager* manager = nullptr;
    engine::ui::Label* label = nullptr;
    engine::render::TextMesh* mesh = nullptr;
    int changes = 0;

    void SetUp() override {
        game.writeData("Localization/en_US.json",
                       R"({"items":[{"k":"Day","v":"Day"},{"k":"Hi","v":"Hello"}]})");
        game.writeData("Localization/Ja_JP.json", R"({"items":[{"k":"Day","v":"日"}]})");
        // This file breaks off in the middle of an item and cannot be parsed. The next one is
        // valid JSON but gives "Day" twice, which must be refused as well.
        game.writeData("Localization/bad_JSON.json", R"({"items":[{"k":"Day")");
        game.writeData("Localization/twice_KEY.json",
                       R"({"items":[{"k":"Day","v":"a"},{"k":"Day","v":"b"}]})");
        game.writeData("Localization/empty_EMP.json", R"({"items":[]})");
    }

    // Kept apart from SetUp so that a test can fill the store before the manager reads it.
    void open() {
        game.show([this](engine::Scene& s) {
            auto& m = s.create("Translator");
            m.tag = LocalizationManager::Tag;
            manager = &m.add<LocalizationManager>();
            auto& t = s.create("Title");
            label = &t.add<engine::ui::Label>();
            label->maxSize = 66;
            // A text that no language file contains, so the tests can tell whether the label was
            // really rewritten, even to an empty string.
            label->text = "built";
            t.add<LocalizedText>("Day");
            auto& w = s.create("Sign");
            mesh = &w.add<engine::render::TextMesh>();
            w.add<LocalizedText>("Day");
        });
        // The listener joins after the scene has started, so a language loaded during the start is
        // not counted.
        manager->OnLanguageChanged.add([this] { ++changes; });
    }
};

TEST_F(ShellLocalization, WithoutALanguageEveryLookupIsEmpty) {
    open();
    // With no language loaded a lookup gives an empty text. The error for a missing key comes only
    // once there is a table to search.
    EXPECT_EQ(manager->GetLocalizedValue("Day"), "");
    EXPECT_EQ(LocalizedText().Text("anything"), "");
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(manager->localizedText.has_value());
}

TEST_F(ShellLocalization, AChosenLanguageShowsEverywhereAndAMissingKeyNamesItself) {
    open();
    manager->ChangeLanguage("en_US");
    EXPECT_EQ(store.getString("Language"), "en_US");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(label->text, "Day");
    EXPECT_EQ(label->style.family, "Comfortaa");
    EXPECT_FLOAT_EQ(label->style.lineSpacing, 0.7f * Font::Roman().lineHeight);
    EXPECT_EQ(label->maxSize, 66);
    EXPECT_EQ(mesh->text, "Day");
    // The world text gets its size and scale as a pair: 220 × 0.015 = 3.3 here, against 90 × 0.03
    // = 2.7 for Japanese. Changing one without the other alters the height seen in the scene.
    EXPECT_FLOAT_EQ(mesh->style.size, 220);
    EXPECT_FLOAT_EQ(mesh->object().localScale.x, 0.015f);
    try {
        // This LocalizedText sits on no object, so it must find the manager by itself.
        LocalizedText().Text("Night");
        FAIL() << "a missing key must throw";
    } catch (const MissingTextKey& e) {
        EXPECT_STREQ(e.what(), "Localized text with key \"Night\" not found");
    }
    // The next scene's manager reads the stored choice again.
    open();
    EXPECT_EQ(manager->CurrentLanguage(), "en_US");
    EXPECT_EQ(label->text, "Day");
}

TEST_F(ShellLocalization, AStoredLanguageThatCannotBeUsedGivesEnglishOncePastThePicker) {
    struct Case {
        std::string language; ///< "#" + digits: stored as a number
        std::int64_t firstIn;
        std::string shown, storedAfter;
    };
    // With FirstIn 0 the texts stay empty and the store is left alone. With 2, a number, a blank
    // or a malformed code is replaced by en_US in the store too. vi_VN is well formed and merely
    // has no file, so English is shown but the choice is kept.
    const Case cases[] = {
        {"", 0, "", ""},    // the picker asks
        {"#7", 0, "", "#"}, // likewise, the number left as it was
        {"Ja_JP", 2, "日", "Ja_JP"},
        {"", 2, "Day", "en_US"}, // blank texts past the picker would be no game
        {"#7", 2, "Day", "en_US"},
        {"}{ [", 2, "Day", "en_US"},
        {"../Localization/en_US", 2, "Day", "en_US"},
        {"vi_VN", 2, "Day", "vi_VN"}, // a pack missing now is looked for again next time
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + " " + std::to_string(c.firstIn));
        // Asks whether the string starts with "#", as rfind from position 0 can match nowhere
        // else. "#7" is then stored as the number 7.
        if (c.language.rfind('#', 0) == 0)
            store.setInt("Language", std::stoll(c.language.substr(1)));
        else
            store.setString("Language", c.language);
        // Both values must be in the store before open, because the manager reads them while the
        // scene starts.
        store.setInt("FirstIn", c.firstIn);
        open();
        EXPECT_EQ(label->text, c.shown);
        // A "#" here means that the store still holds a number, which must not be read as text.
        EXPECT_EQ(store.holdsText("Language") ? store.getString("Language") : "#", c.storedAfter);
        EXPECT_TRUE(game.host->world().errors().entries.empty());
    }
}

TEST_F(ShellLocalization, AFailedLoadLeavesTheLanguageAsItWas) {
    open();
    manager->ChangeLanguage("en_US");
    // These are four ways to fail: no such file, JSON that cannot be parsed, a repeated key, and a
    // code that is really a path.
    for (const char* code : {"vi_VN", "bad_JSON", "twice_KEY", "../Localization/en_US"}) {
        SCOPED_TRACE(code);
        // The new table has to be read completely before anything is replaced. Otherwise the old
        // texts, the stored code or the change count, still 1 from English, would show a half-made
        // switch.
        EXPECT_ANY_THROW(manager->ChangeLanguage(code));
        EXPECT_EQ(store.getString("Language"), "en_US");
        EXPECT_EQ(manager->CurrentLanguage(), "en_US");
        EXPECT_EQ(manager->GetLocalizedValue("Hi"), "Hello");
        EXPECT_EQ(changes, 1);
    }
    // A file with no texts is a language all the same: every lookup then fails.
    manager->ChangeLanguage("empty_EMP");
    EXPECT_THROW(manager->GetLocalizedValue("Hi"), MissingTextKey);
    EXPECT_EQ(label->text, "Day"); // the label keeps what it showed
}

TEST_F(ShellLocalization, EastAsianTextsUseTheFallbackFontAtFullSpacingAndShrinkOnce) {
    open();
    manager->ChangeLanguage("Ja_JP");
    EXPECT_EQ(label->style.family, Font::Arial().family);
    // The full line height is used here, where the Roman font gets 0.7 of it.
    EXPECT_FLOAT_EQ(label->style.lineSpacing, 1.0f * Font::Arial().lineHeight);
    EXPECT_EQ(label->maxSize, 47); // 66 × 0.727272, cut
    EXPECT_FLOAT_EQ(mesh->style.size, 90);
    EXPECT_FLOAT_EQ(mesh->object().localScale.y, 0.03f);

    engine::ui::Label prepared;
    prepared.maxSize = 100;
    LocalizedText translator;
    EXPECT_EQ(translator.Text("Day", prepared), "日");
    // The same label is translated again on purpose. The first call makes 100 × 0.727272 = 72.7,
    // cut to 72; shrinking again would give 52.
    translator.Text("Day", prepared);
    EXPECT_EQ(prepared.maxSize, 72);
}

TEST_F(ShellLocalization, TheCarouselStopsAtBothEnds) {
    open();
    auto& carousel = game.host->world().create("Carousel").add<ChangeLanguege>();
    auto& back = game.host->world().create("Back").add<engine::ui::Label>();
    auto& next = game.host->world().create("Next").add<engine::ui::Label>();
    carousel.back = &back;
    carousel.next = &next;
    carousel.langueages = {"en_US", "Ja_JP"};
    carousel.Change(-1);
    // The position counts from 1. Stepping back from the first language changes nothing, and no
    // choice is written to the store.
    EXPECT_EQ(carousel.numberRaw, 1);
    EXPECT_EQ(store.getString("Language"), "");
    carousel.Change(1);
    // The call before went from 1 to 2 and stored Ja_JP; this one is past the end and must stay at
    // 2.
    carousel.Change(1);
    game.frames();
    EXPECT_EQ(carousel.numberRaw, 2);
    EXPECT_EQ(store.getString("Language"), "Ja_JP");
    EXPECT_EQ(back.text, "en_US");
    // The labels name the neighbours of the current language, so at the last one there is nothing
    // to name on this side.
    EXPECT_EQ(next.text, "");
}

TEST(ShellTexts, TheShippedLanguagesHaveTheSameKeysAndTheRomanFontKeepsLinesApart) {
    // A set leaves the order of the items out of the comparison. A file without "items", or an
    // item without "k", throws here and fails the test.
    auto keys = [](const std::string& code) {
        std::ifstream in(std::string(FT_BUILD_DIR) + "/data/Localization/" + code + ".json");
        std::set<std::string> out;
        auto json = nlohmann::json::parse(in);
        for (auto& item : json.at("items")) out.insert(item.at("k").get<std::string>());
        return out;
    };
    auto english = keys("en_US");
    // Makes sure that real keys were read, as two empty sets would also be equal.
    EXPECT_TRUE(english.count("NotEnoughMoney"));
    // Equality works both ways: it catches a key missing from the Russian file and one that only
    // the Russian file has.
    EXPECT_EQ(keys("ru_RU"), english);

    // Two lines at the tight spacing stand at least a line's height apart.
    engine::text::setFontFolder(std::string(FT_BUILD_DIR) + "/data/fonts");
    engine::text::Style style;
    style.family = Font::Roman().family;
    style.size = 40;
    // The sample has a letter with dots on top and letters that reach below the line, so lines set
    // too tightly would collide here first.
    float one = engine::text::measure("Ёжик gy", style, 0).y;
    style.lineSpacing = 0.7f * Font::Roman().lineHeight;
    float two = engine::text::measure("Ёжик gy\nЁжик gy", style, 0).y;
    // The 1 allows for rounding: if one line measures 50, two must measure at least 99.
    EXPECT_GE(two, 2 * one - 1);
}

TEST(ShellTexts, TheRussianGuideSpeaksToThePlayerAsAFriend) {
    // The tour, the hints, the album's notes, the tasks and the prompts say "ты"; only the visitors
    // may choose "вы" for each other or for Tavi.
    std::ifstream in(std::string(FT_BUILD_DIR) + "/data/Localization/ru_RU.json");
    auto json = nlohmann::json::parse(in);
    const std::vector<std::string> guides{"Tutor",  "Exclamation", "FirstVisit", "Prompt",
                                          "Update", "TaskGoal",    "Inventar",   "Blender",
                                          "Coffee", "Lake",        "Pots"};
    // Words are compared exactly, so the capital forms used at the start of a sentence need
    // entries of their own.
    const std::set<std::string> formal{"вы",     "Вы",    "вас",   "Вас",   "вам",  "Вам",
                                       "ваш",    "Ваш",   "ваша",  "ваше",  "ваши", "вашу",
                                       "вашего", "вашей", "вашим", "вашем", "ваших"};
    // Endings of commands in the plural, such as "посмотрите". The check goes by spelling alone,
    // so a guide word of any kind with such an ending is reported.
    const std::vector<std::string> pluralEndings{"ите", "йте", "ьте"};
    auto endsWith = [](const std::string& word, const std::string& end) {
        // The length is tested first because the subtraction is unsigned: for a word shorter than
        // the ending it would wrap to a huge position, and compare would throw.
        return word.size() >= end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
    };
    int read = 0;
    for (auto& item : json.at("items")) {
        auto key = item.at("k").get<std::string>();
        bool guide = key.ends_with("ComicPart");
        for (auto& prefix : guides) guide = guide || key.starts_with(prefix);
        if (!guide) continue;
        ++read;
        std::string word;
        // A word is judged when the first character after it arrives. The added space makes sure
        // that the last word of a text is judged too.
        for (char c : item.at("v").get<std::string>() + " ") {
            // Cyrillic letters are two bytes in UTF-8, both 0x80 or higher, so this keeps them
            // whole without decoding. The cast matters because isalpha is undefined for negative
            // char values.
            if (static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c))) {
                word += c;
                continue;
            }
            bool plural = false;
            for (auto& end : pluralEndings) plural = plural || endsWith(word, end);
            // Two separators in a row give an empty word, which is in no list and too short for
            // any ending, so it passes.
            EXPECT_FALSE(formal.count(word) || plural) << key << ": " << word;
            word.clear();
        }
    }
    // Counts texts, not words. If the keys were renamed and the prefixes matched nothing, the loop
    // would find no fault, and this check would fail instead.
    EXPECT_GT(read, 100);
}

} // namespace
