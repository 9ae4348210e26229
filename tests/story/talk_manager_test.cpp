// The visitors' talks through the real talk panel: every chapter of every talker, in every shipped
// language and at the narrowest and widest screen, types out each of its lines whole and in its
// bubble, ends with its award given once, and moves the story on; the day's draw; a remark that
// gives way to a talk; a second talk that opens with the last speaker of the first; the day away.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/item_list.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "scenes/hints.h"
#include "scenes/talk_panel.h"
#include "shell/localization_manager.h"
#include "shell/stat.h"
#include "story/speech_character.h"
#include "story/talk_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;
using engine::Object;

/// A scene with the talk panel and the talkers standing side by side, in `language`.
struct Talks {
    shell::testing::ShellHost game;
    platform::Store& store = game.host->store();
    // Owned by the scene, like the other object pointers here, and valid only while that scene's
    // objects live.
    TalkManager* manager = nullptr;
    Object* dialogue = nullptr;
    // Keyed by object name. `operator[]` adds a null pointer for an unknown name, and the tests
    // dereference the result at once, so use only names the constructor creates.
    std::map<std::string, Object*> visitors;
    Object* hints = nullptr;
    Object* hud = nullptr; ///< stands where the location HUD would

    // Builds the scene in a fixed order: data, window size and stored values come first, because
    // the panel reads them as it starts. `before` is the place for values that must be there by
    // then, such as the day counters of the draw.
    explicit Talks(const std::string& language = "en_US", std::pair<int, int> window = {1440, 1080},
                   const std::function<void(platform::Store&)>& before = {}) {
        game.linkData({"items", "art", "Items", "Localization"});
        game.host->resize(window.first, window.second);
        store.setString("Language", language);
        if (before) before(store);
        // This static outlives a scene, so it is set here to keep an absence found by an earlier
        // test from reaching this one.
        CharacterApsent::checkapsent[0] = true;
        game.show([this, language](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage(language);
            auto& view = s.create("View");
            for (const char* id : {"Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", "Ch8", "Ch14", "Ch16"})
                visitors[id] = &view.addChild(id);
            hints = &scenes::hintCanvas(s);
            hud = &s.create("HUD");
            // The returned reference may be empty at this point. In that case the manager is
            // looked up by its tag after the first frames.
            manager = scenes::buildTalkPanel(s).tryGet();
        });
        game.frames(2);
        if (!manager) manager = engine::world().findWithTag(TalkManager::Tag)->find<TalkManager>();
        dialogue = &manager->object();
    }

    // The panel's parts go by child index: 0 the visitor's bubble, 1 the heroine's, 2 the control
    // for the next line, 3 the one that hurries typing, 4 the remark, 5 the award. Reordering the
    // panel's children breaks the accessors below.
    Object& part(int i) const { return dialogue->child(i); }
    ui::Label& visitorLine() const { return part(0).child(0).child(1).get<ui::Label>(); }
    ui::Label& heroineLine() const { return part(1).child(0).child(1).get<ui::Label>(); }
    ui::Label& remarkText() const { return part(4).child(1).child(0).get<ui::Label>(); }
    bool nextShown() const { return part(2).activeSelf(); }
    bool awardShown() const { return part(5).activeSelf(); }

    /// Hurries the line being typed along and runs frames until it is whole, at most `seconds`.
    void typeOut(float seconds = 12) {
        // The typing is hurried only while its control is on. The loop then stops at the first of
        // four events: line whole, award shown, talk closed or time used up. Running out of time
        // raises no failure here, so callers check the result themselves. The default 12 seconds
        // make about 120 frames.
        if (part(3).activeSelf()) manager->MoreSpeed();
        for (float t = 0; t < seconds && !nextShown() && !awardShown() && manager->open(); t += 0.1f)
            game.frames(1, 0.1f);
    }
};

struct Talker {
    const char* visitor;
    const char* name;
    // One past the last chapter: with 8, chapters 1 to 7 are told, and the stored counter stands
    // at 8 when the story is over.
    int limit;
};
const std::vector<Talker> talkers = {{"Ch1", "Karlo", 11}, {"Ch2", "Iggy", 8},   {"Ch3", "Pepi", 11},
                                     {"Ch4", "Dodo", 11},  {"Ch5", "Bart", 11},  {"Ch6", "Alfred", 11},
                                     {"Ch7", "Sachi", 11}, {"Ch8", "Iogan", 11}, {"Ch14", "Nora", 11},
                                     {"Ch16", "Kris", 10}};

/// The award each chapter end shows, −1 for none, and the item it gives, 0 for none.
struct Award {
    int picture = -1;
    int item = 0;
};
// Works out what the end of a chapter must show. The manager's own item table is asked first and
// wins; then come the two pictures Ch2 gives midway, then the picture for a visitor's last
// chapter.
Award awardOf(const Talker& t, int chapter) {
    const std::string v = t.visitor;
    for (const auto& row : TalkManager::itemAwards())
        if (v == row.visitor && chapter == row.chapter) return {row.award, row.item};
    // Only the picture is given, so `item` keeps its 0 and the inventory is expected to stay as it
    // was.
    if (v == "Ch2" && chapter == 2) return {10};
    if (v == "Ch2" && chapter == 3) return {11};
    if (chapter == t.limit - 1) {
        // The position in this list decides the picture: Ch2 at index 0 gives 12, Ch14 at index 7
        // gives 19, Ch1 at index 9 gives 21. Changing the order changes the expected awards.
        const std::vector<std::string> pages{"Ch2", "Ch3", "Ch4",  "Ch5",  "Ch6",
                                             "Ch7", "Ch8", "Ch14", "Ch16", "Ch1"};
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (v == pages[i]) return {12 + static_cast<int>(i)};
    }
    return {};
}

// Reads the language file directly, without the localization manager, so the expected words do not
// come from the code being tested. A missing or broken file throws out of the parser.
std::map<std::string, std::string> texts(const std::string& language) {
    std::ifstream in(fs::path(FT_BUILD_DIR) / "data" / "Localization" / (language + ".json"));
    auto json = nlohmann::json::parse(in);
    std::map<std::string, std::string> out;
    for (auto& item : json.at("items"))
        out[item.at("k").get<std::string>()] = item.at("v").get<std::string>();
    return out;
}

bool fits(ui::Label& label) {
    auto box = ui::Rect::of(label.object()).size();
    // Asks how much room the text needs when wrapped to the box's width, so an overlong line shows
    // up as too much height. Half a unit is allowed for rounding.
    auto need = label.preferredSize(box.x);
    return need.x <= box.x + 0.5f && need.y <= box.y + 0.5f;
}

/// Whether the line's box reaches under the round mark of the control `control`.
bool underTheMark(ui::Label& label, engine::Object& control) {
    // A control without this child counts as having no mark, and the answer is false.
    auto* mark = control.findPath("Stage/Mark");
    if (!mark) return false;
    // The two boxes have different parents, so they are compared in world coordinates. The
    // comparisons are strict: a box ending at 100 does not overlap one that begins at 100.
    auto a = ui::Rect::of(label.object()).worldRect(), b = ui::Rect::of(*mark).worldRect();
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

struct Screen {
    const char* name;
    std::pair<int, int> size;
};

TEST(StoryTalks, EveryChapterReadsToItsEndInItsBubblesAndGivesItsAwardOnce) {
    for (const char* language : {"en_US", "ru_RU"})
        for (Screen screen : {Screen{"4:3", {1440, 1080}}, Screen{"21:9", {2520, 1080}}}) {
            // One panel and one store serve all chapters of a language and screen, so items gained
            // earlier stay in the inventory while later chapters run.
            Talks talks(language, screen.size);
            auto words = texts(language);
            ui::layoutCanvases();
            for (const auto& t : talkers)
                for (int chapter = 1; chapter < t.limit; ++chapter) {
                    const std::string where = std::string(language) + " " + screen.name + " " + t.name +
                                              " chapter " + std::to_string(chapter);
                    // The counter is set by hand, so a chapter starts at the right place even if
                    // the one before it failed.
                    talks.store.setInt(std::string(t.visitor) + "HowMatchDone", chapter);
                    // Taken before the talk because the list has grown with earlier awards; the
                    // test compares what this chapter adds.
                    const std::string owned = talks.store.getString("allIndexOfBuyedProduct");
                    SpeechCharacter::CharacterTalkActive = *talks.visitors[t.visitor];
                    talks.manager->StartTalk(*talks.visitors[t.visitor], true);
                    // Declared outside the loop because its final value, the index of the first
                    // line not shown, is needed afterwards. The limit of 12 stops a talk that
                    // never ends.
                    int line = 0;
                    for (; line < 12 && !talks.awardShown() && talks.manager->open(); ++line) {
                        const std::string key = t.name + std::to_string(chapter) + std::to_string(line);
                        ASSERT_TRUE(words.count(key)) << where << " shows a line it lacks: " << key;
                        talks.typeOut();
                        // The layout is brought up to date after typing, since the checks below
                        // measure the boxes.
                        ui::layoutCanvases();
                        const std::string& said = words.at(key);
                        // The first character of a stored line names the speaker, 0 for the
                        // heroine, and is cut off before the line is shown. It picks both the
                        // label to read and the bubble that must be open.
                        auto& shown = said[0] == '0' ? talks.heroineLine() : talks.visitorLine();
                        EXPECT_EQ(shown.text, said.substr(1)) << where << " line " << line;
                        EXPECT_TRUE(fits(shown)) << where << " line " << line << " is clipped";
                        EXPECT_FALSE(underTheMark(shown, *talks.manager->nextButton))
                            << where << " line " << line << " runs under the next line's mark";
                        EXPECT_TRUE(talks.part(said[0] == '0' ? 1 : 0).activeSelf())
                            << where << " line " << line;
                        // Moves on to the next line, or after the last one to the award or the end
                        // of the talk.
                        talks.manager->step();
                    }
                    // After seven lines, 0 to 6, `line` is 7 and no such key may exist. If the
                    // talk stopped sooner, the key is found and the check fails.
                    EXPECT_FALSE(words.count(t.name + std::to_string(chapter) + std::to_string(line)))
                        << where << " ended early";
                    const Award expected = awardOf(t, chapter);
                    EXPECT_EQ(talks.awardShown(), expected.picture >= 0) << where;
                    if (talks.awardShown()) {
                        EXPECT_EQ(talks.manager->id, expected.picture) << where;
                        EXPECT_TRUE(talks.manager->itemAword->sprite()) << where << " shows no picture";
                        // The award is taken through its real button, which must also close the
                        // talk.
                        talks.part(5).findPath("Card/Content/Take")->get<ui::Button>().click();
                    }
                    EXPECT_FALSE(talks.manager->open()) << where;
                    EXPECT_EQ(talks.store.getInt(std::string(t.visitor) + "HowMatchDone"), chapter + 1)
                        << where;
                    const std::string gained = expected.item ? "I" + std::to_string(expected.item) : "";
                    EXPECT_EQ(talks.store.getString("allIndexOfBuyedProduct"), owned + gained) << where;

                    if (!expected.item) continue;
                    // The same chapter told again (its counter put back) gives nothing more.
                    talks.store.setInt(std::string(t.visitor) + "HowMatchDone", chapter);
                    // The chapter counter has been put back, so it cannot be what withholds the
                    // award this time; the item must be refused although the chapter is told in
                    // full.
                    talks.manager->StartTalk(*talks.visitors[t.visitor], true);
                    for (int n = 0; n < 12 && talks.manager->open() && !talks.awardShown(); ++n) {
                        talks.typeOut();
                        talks.manager->step();
                    }
                    EXPECT_FALSE(talks.awardShown()) << where << " gives its item twice";
                    EXPECT_EQ(talks.store.getString("allIndexOfBuyedProduct"), owned + gained) << where;
                }
        }
}

TEST(StoryTalks, TheLastChapterSendsTheLeaversAwayForADay) {
    Talks talks;
    const auto now = platform::clock().nowLocal();
    for (const auto& t : talkers) {
        // The last chapter is one below the limit: 10 for a limit of 11, 7 for Ch2.
        talks.store.setInt(std::string(t.visitor) + "HowMatchDone", t.limit - 1);
        talks.manager->StartTalk(*talks.visitors[t.visitor], true);
        for (int n = 0; n < 12 && talks.manager->open() && !talks.awardShown(); ++n) {
            talks.typeOut();
            talks.manager->step();
        }
        ASSERT_TRUE(talks.awardShown()) << t.name;
        talks.manager->Close();
        const std::string away = talks.store.getString(std::string(t.visitor) + "TimeForApsent");
        const std::string v = t.visitor;
        // These four are given a time of return. For the others the key must be absent or empty.
        bool leaves = v == "Ch1" || v == "Ch6" || v == "Ch8" || v == "Ch14";
        EXPECT_EQ(!away.empty(), leaves) << t.name;
        // `now` was read before the first talk, so the tolerance, counted in ticks, covers the
        // time the loop has taken and the rounding of a large tick count to a double.
        if (leaves)
            EXPECT_NEAR(std::stod(away), static_cast<double>(now + platform::ticks::perDay), 1e9) << t.name;
        // Ch2 has several album pages, and its last chapter opens the third, so its key differs
        // from the plain visitor name.
        EXPECT_EQ(talks.store.getInt(v == "Ch2" ? "Ch2_3ComicPart" : v + "ComicPart"), 1) << t.name;
    }
}

struct DrawCase {
    const char* what;
    std::map<std::string, int> stored;
    // The test does not fix who is drawn: a flagged visitor must be in this list, and the number
    // flagged must equal `drawn`.
    std::vector<int> mayTalk; ///< who may be drawn
    int drawn;                ///< how many have a chapter due afterwards
};

TEST(StoryTalks, TheDaysDrawPicksTwoWhoHaveChaptersLeft) {
    const std::vector<DrawCase> cases = {
        {"a new day, nothing bought", {{"CountDay", 4}, {"TalksDay", 3}}, {1, 2, 3, 4, 5, 6}, 2},
        {"the store and the tent bought",
         {{"CountDay", 4}, {"StoreBuyLocation", 1}, {"ChillBuyLocation", 1}},
         {1, 2, 3, 4, 5, 6, 7, 8, 14, 16},
         2},
        {"one left with a story",
         {{"CountDay", 2},
          {"Ch1HowMatchDone", 11},
          {"Ch2HowMatchDone", 8},
          {"Ch3HowMatchDone", 11},
          {"Ch4HowMatchDone", 11},
          {"Ch5HowMatchDone", 11}},
         {6},
         1},
        {"the day already drawn", {{"CountDay", 4}, {"TalksDay", 4}}, {}, 0},
        {"no play day counted yet", {}, {}, 0},
    };
    for (const auto& c : cases) {
        // The values go in before the scene is shown, because the draw has already happened when
        // the constructor returns.
        Talks talks("en_US", {1440, 1080}, [&](platform::Store& s) {
            for (const auto& [key, value] : c.stored) s.setInt(key, value);
        });
        int due = 0;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 14, 16}) {
            bool flagged = talks.store.getInt("Ch" + std::to_string(n), 0) == 1;
            due += flagged;
            if (flagged)
                EXPECT_NE(std::find(c.mayTalk.begin(), c.mayTalk.end(), n), c.mayTalk.end())
                    << c.what << ": Ch" << n;
        }
        EXPECT_EQ(due, c.drawn) << c.what;
        // Storing the play day marks its draw as done. The case with both values at 4 shows the
        // effect: nobody new is flagged.
        if (c.drawn) EXPECT_EQ(talks.store.getInt("TalksDay"), talks.store.getInt("CountDay")) << c.what;
    }
}

TEST(StoryTalks, ARemarkGivesWayToATalkWithoutBlankingIt) {
    Talks talks;
    talks.store.setInt("Ch2HowMatchDone", 1);
    talks.manager->StartTalk(*talks.visitors["Ch3"], false);
    talks.game.frames(20, 0.05f);
    EXPECT_TRUE(talks.part(4).activeSelf());
    EXPECT_FALSE(talks.remarkText().text.empty()) << "the remark is typed";
    // Starts a chapter while the remark is only a second old, so the remark's own closing falls
    // due during the talk.
    talks.manager->StartTalk(*talks.visitors["Ch2"], true);
    // Past the remark's ten seconds, with the first line long done.
    talks.game.frames(240, 0.05f);
    EXPECT_FALSE(talks.part(4).activeSelf()) << "the remark slid away";
    EXPECT_FALSE(talks.visitorLine().text.empty()) << "the talk's line is still there";
    EXPECT_TRUE(talks.nextShown());
    // Nobody has stepped on, so the talk must still be at its first line, index 0, after twelve
    // more seconds.
    EXPECT_EQ(talks.manager->countStrng, 0);
}

TEST(StoryTalks, TheHintsStepAsideWhileATalkIsOpenAndNotForARemark) {
    Talks talks;
    talks.manager->StartTalk(*talks.visitors["Ch3"], false);
    talks.game.frames(4, 0.05f);
    EXPECT_TRUE(talks.hints->activeSelf()) << "a remark leaves them be";
    talks.store.setInt("Ch2HowMatchDone", 1);
    talks.manager->StartTalk(*talks.visitors["Ch2"], true);
    // Checked with no frame in between: the hints must be gone as soon as `StartTalk` returns.
    EXPECT_FALSE(talks.hints->activeSelf());
    for (int n = 0; n < 12 && talks.manager->open(); ++n) {
        talks.typeOut();
        talks.manager->step();
    }
    ASSERT_FALSE(talks.manager->open());
    EXPECT_TRUE(talks.hints->activeSelf()) << "back once the chapter is over";

    talks.manager->itemTalks = true;
    // The text names the speaker's object and the item, parted by a comma. `itemTalks` is set
    // before the call.
    talks.manager->StartTalk("Ch10,1690");
    EXPECT_FALSE(talks.hints->activeSelf());
    talks.manager->CC();
    EXPECT_TRUE(talks.hints->activeSelf());
}

TEST(StoryTalks, ATappedVisitorWithARemarkOpenSaysSomethingNew) {
    Talks talks;
    talks.manager->StartTalk(*talks.visitors["Ch3"], false);
    talks.game.frames(60, 0.05f);
    talks.manager->StartTalk(*talks.visitors["Ch3"], false);
    talks.game.frames(4, 0.05f);
    // Two tenths of a second in, the label must be empty. Only this gap shows that the text found
    // later was typed anew and is not the old remark left standing.
    EXPECT_TRUE(talks.remarkText().text.empty()) << "the old remark is gone while the bubble slides out";
    talks.game.frames(60, 0.05f);
    EXPECT_TRUE(talks.part(4).activeSelf());
    EXPECT_FALSE(talks.remarkText().text.empty());
    talks.game.frames(240, 0.05f);
    EXPECT_FALSE(talks.part(4).activeSelf()) << "closed by itself";
}

TEST(StoryTalks, ASecondItemTalkShowsItsSpeakerThoughTheFirstEndedWithHer) {
    Talks talks;
    for (int round = 0; round < 2; ++round) {
        // Set again in each round, so the second does not depend on how the first left it.
        talks.manager->itemTalks = true;
        talks.manager->StartTalk("Ch10,1690");
        talks.game.frames(12, 0.05f);
        EXPECT_TRUE(talks.part(1).activeSelf()) << "round " << round;
        for (int n = 0; n < 8 && talks.manager->open(); ++n) {
            talks.typeOut();
            EXPECT_TRUE(talks.part(1).activeSelf()) << "round " << round;
            talks.manager->step();
        }
        EXPECT_FALSE(talks.manager->open());
        // The bubble has to be off between rounds, so the second talk must switch it on itself
        // although the speaker is the same as before.
        EXPECT_FALSE(talks.part(1).activeSelf());
    }
}

TEST(StoryTalks, AVisitorAwayIsHiddenUntilItsDayIsOverAndThenAnswersAgain) {
    struct Case {
        const char* what;
        platform::Ticks from; ///< the absence ends this long from now
        bool shown;
        bool page;
    };
    for (Case c : {Case{"away for another hour", platform::ticks::perHour, false, false},
                   Case{"back an hour ago", -platform::ticks::perHour, true, true}}) {
        shell::testing::ShellHost game;
        auto& store = game.host->store();
        store.setString("Ch1TimeForApsent", std::to_string(platform::clock().nowLocal() + c.from));
        // Starting from false makes the second case meaningful: the true it expects can only have
        // been set by the component once the absence had ended.
        CharacterApsent::checkapsent[0] = false; // found away earlier in this run
        engine::render::SpriteRenderer* sprite = nullptr;
        game.show([&](engine::Scene& s) {
            auto& karlo = s.create("Ch1");
            sprite = &karlo.addChild("0").add<engine::render::SpriteRenderer>();
            auto& away = karlo.add<CharacterApsent>();
            // The index into `checkapsent` that this visitor uses, the same entry the test sets
            // and reads.
            away.id = 0;
            away.sprites.emplace_back(*sprite);
        });
        EXPECT_EQ(sprite->enabled(), c.shown) << c.what;
        EXPECT_EQ(CharacterApsent::checkapsent[0], c.shown) << c.what;
        // The page belongs to the return: it is stored when the day is over and not while the
        // visitor is still away.
        EXPECT_EQ(store.getInt("Ch1_2ComicPart", 0) == 1, c.page) << c.what;
    }
    // Put back because the static outlives this scene and later tests.
    CharacterApsent::checkapsent[0] = true;
}

TEST(StoryTalks, TheTypewriterCountsCharactersNotBytes) {
    // Six Cyrillic letters of two bytes each and one mark make 13 bytes but 7 characters. Cutting
    // after two bytes would leave one letter, where two are wanted, and a count beyond the end
    // returns the whole text.
    EXPECT_EQ(TalkManager::characterCount("Привет!"), 7);
    EXPECT_EQ(TalkManager::firstCharacters("Привет!", 2), "Пр");
    EXPECT_EQ(TalkManager::firstCharacters("Привет!", 9), "Привет!");
    Talks talks("ru_RU");
    // `printText` is called directly, without `StartTalk`, so the test sets the talking state
    // itself.
    talks.manager->talk = true;
    auto& label = talks.heroineLine();
    talks.manager->printText(label, "Ой, ёж!");
    std::vector<std::string> states;
    for (int n = 0; n < 100 && !talks.nextShown(); ++n) {
        // Frames are kept short so that no two letters appear in the same one; a longer frame
        // could skip a state and lower the count. Unchanged frames are not recorded, which leaves
        // the empty text and seven growing ones.
        talks.game.frames(1, 0.01f);
        if (states.empty() || states.back() != label.text) states.push_back(label.text);
    }
    EXPECT_EQ(states.size(), 8u) << "empty, then each of the seven letters";
    EXPECT_EQ(states.back(), "Ой, ёж!");
}

} // namespace

TEST(StoryTalks, ATalkCutShortWithItsSceneGivesTheHudBack) {
    Talks talks;
    // The talk hides whatever this static points to, so it is aimed at the fixture's HUD and
    // cleared at the end, before that object goes with its scene.
    Stat::panels = *talks.hud;
    talks.manager->itemTalks = true;
    talks.manager->StartTalk("Ch10,1690");
    talks.game.frames(12, 0.05f);
    ASSERT_TRUE(talks.manager->open());
    EXPECT_FALSE(talks.hud->activeSelf());
    // A purchase leaves the store while Tavi speaks: the store's panel goes with its scene.
    talks.dialogue->destroy();
    // Gives the destruction a frame to take effect. From here on `talks.manager` and
    // `talks.dialogue` must not be used, since their objects are gone.
    talks.game.frames(1);
    EXPECT_TRUE(talks.hud->activeSelf());
    Stat::panels = {};
}
