// The story's texts in every shipped language: each key a dialogue, remark, item talk, album card,
// comic page, tutorial panel or hint bubble reads is there, chapter and item-talk lines carry a valid
// speaker digit, every line fits its bubble, and no line is written twice. A missing chapter key would
// end that chapter early and use it up, so these checks stand in front of every talk.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Texts = std::map<std::string, std::string>;

constexpr std::size_t maxLine = 120;
constexpr int minLines = 6;
constexpr int maxLines = 8;

struct Talker {
    const char* name;
    int limit; // chapters 1 to limit - 1 are told
};

// The visitors who tell chapters, by the names their keys use.
const std::vector<Talker> talkers = {{"Karlo", 11}, {"Iggy", 8},    {"Pepi", 11},  {"Dodo", 11},
                                     {"Bart", 11},  {"Alfred", 11}, {"Sachi", 11}, {"Iogan", 11},
                                     {"Nora", 11},  {"Kris", 10}};

// Store cards whose talker is the heroine.
const std::vector<int> talkingItems = {1690, 3080, 2210, 4170, 1480, 400, 2341, 4161, 4130, 1212};

const std::vector<std::string> albumCards = {"Ch1",   "Ch2",    "Ch2_2", "Ch2_3", "Ch3",   "Ch4",   "Ch5",
                                             "Ch6",   "Ch7",    "Ch8",   "Ch14",  "Ch16",  "Ch1_2", "Ch6_2",
                                             "Ch8_2", "Ch14_2", "Store", "Chill", "Advent"};

const std::map<std::string, int> hintBubbles = {{"Garden", 3}, {"Cafe", 3}, {"Clothes", 2}, {"Album", 3}};
/// The slides of a first visit: the shop's and the tent's.
const std::vector<std::string> firstVisitKeys = {"FirstVisitStore0", "FirstVisitStore1", "FirstVisitTent0",
                                                 "FirstVisitTent1"};

const std::vector<std::string> tutorialKeys = {
    "Tutor0",     "Tutor1",     "Tutor2",    "Tutor9",          "Tutor10",           "Tutor11",
    "Tutor12",    "Tutor13",    "Tutor14",   "Tutor15",         "Tutor16",           "Tutor17",
    "Tutor18",    "TutorStart", "TutorNext", "TutorStore3",     "TutorStorePreview", "TutorStore6",
    "TutorPlace", "TutorLater", "TutorAge",  "TutorAgeConsent", "TutorAgeConfirm"};

const std::vector<std::string> otherNames = {"nameSpud", "nameOttie", "namePip", "nameLulu", "nameRollo"};

std::string chapterKey(const Talker& t, int chapter, int line) {
    return t.name + std::to_string(chapter) + std::to_string(line);
}

std::string itemKey(int item, int line) { return "Tavi" + std::to_string(item) + "-" + std::to_string(line); }

std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

std::map<std::string, Texts> languages() {
    std::map<std::string, Texts> out;
    for (auto& entry :
         std::filesystem::directory_iterator(std::string(FT_BUILD_DIR) + "/data/Localization")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        auto json = nlohmann::json::parse(in);
        Texts& texts = out[entry.path().stem().string()];
        for (auto& item : json.at("items"))
            texts[item.at("k").get<std::string>()] = item.at("v").get<std::string>();
    }
    return out;
}

// The lines a talk types, each with whether it begins with a speaker digit that is cut off.
struct Line {
    std::string key;
    bool spoken;
};

std::vector<Line> storyLines(const Texts& texts) {
    std::vector<Line> lines;
    for (auto& t : talkers) {
        for (int chapter = 1; chapter < t.limit; ++chapter)
            for (int line = 0; texts.count(chapterKey(t, chapter, line)); ++line)
                lines.push_back({chapterKey(t, chapter, line), true});
        for (int r = 1; r <= 9; ++r)
            lines.push_back({"Talk" + std::string(t.name) + std::to_string(r) + "0", false});
    }
    for (int item : talkingItems)
        for (int line = 0; texts.count(itemKey(item, line)); ++line)
            lines.push_back({itemKey(item, line), true});
    for (auto& card : albumCards) lines.push_back({card + "ComicPart", false});
    for (int chapter = 1; chapter <= 5; ++chapter)
        for (int page = 1; page <= 4; ++page)
            lines.push_back({"ComicPage" + std::to_string(chapter) + std::to_string(page), false});
    for (auto& key : tutorialKeys) lines.push_back({key, false});
    for (auto& key : firstVisitKeys) lines.push_back({key, false});
    for (auto& [name, count] : hintBubbles)
        for (int i = 0; i < count; ++i) lines.push_back({"Exclamation" + name + std::to_string(i), false});
    return lines;
}

struct StoryTexts : ::testing::Test {
    std::map<std::string, Texts> all = languages();

    void SetUp() override {
        ASSERT_TRUE(all.count("en_US"));
        ASSERT_TRUE(all.count("ru_RU"));
    }
};

TEST_F(StoryTexts, EveryChapterHasSixToEightLinesAndNoneBeyondItsVisitorsLast) {
    for (auto& [code, texts] : all)
        for (auto& t : talkers) {
            for (int chapter = 1; chapter < t.limit; ++chapter) {
                int lines = 0;
                while (texts.count(chapterKey(t, chapter, lines))) ++lines;
                EXPECT_GE(lines, minLines) << code << " " << t.name << " chapter " << chapter;
                EXPECT_LE(lines, maxLines) << code << " " << t.name << " chapter " << chapter;
            }
            EXPECT_FALSE(texts.count(chapterKey(t, t.limit, 0)))
                << code << " " << t.name << " tells too much";
        }
}

TEST_F(StoryTexts, EveryNameRemarkItemTalkCardPageAndPanelIsThere) {
    const Texts& english = all.at("en_US");
    for (auto& [code, texts] : all) {
        EXPECT_TRUE(texts.count("nameTavi")) << code;
        for (auto& t : talkers)
            EXPECT_TRUE(texts.count("name" + std::string(t.name))) << code << " " << t.name;
        for (auto& name : otherNames) EXPECT_TRUE(texts.count(name)) << code << " " << name;
        for (int item : talkingItems) EXPECT_TRUE(texts.count(itemKey(item, 0))) << code << " " << item;
        for (auto& line : storyLines(english))
            EXPECT_TRUE(texts.count(line.key)) << code << " lacks " << line.key;
    }
}

// The tour's store step sends the player to the roofs' tab by the name it wears on the screen.
TEST_F(StoryTexts, TheTourNamesTheStoreTabItPointsAt) {
    for (auto& [code, texts] : all) {
        ASSERT_TRUE(texts.count("CategoryRoofs")) << code;
        EXPECT_NE(texts.at("TutorStore3").find(texts.at("CategoryRoofs")), std::string::npos) << code;
    }
}

TEST_F(StoryTexts, SpeakerDigitsBelongToTheSpeakersWhoCanTalkThere) {
    for (auto& [code, texts] : all) {
        for (auto& t : talkers)
            for (int chapter = 1; chapter < t.limit; ++chapter) {
                std::set<char> speakers;
                for (int line = 0; texts.count(chapterKey(t, chapter, line)); ++line) {
                    const std::string& text = texts.at(chapterKey(t, chapter, line));
                    ASSERT_GE(text.size(), 2u) << code << " " << chapterKey(t, chapter, line);
                    EXPECT_TRUE(text[0] == '0' || text[0] == '1')
                        << code << " " << chapterKey(t, chapter, line);
                    speakers.insert(text[0]);
                }
                EXPECT_EQ(speakers.size(), 2u)
                    << code << " " << t.name << " chapter " << chapter << " is a monologue";
            }
        // Item talks have no visitor label, so only the heroine speaks in them.
        for (int item : talkingItems)
            for (int line = 0; texts.count(itemKey(item, line)); ++line)
                EXPECT_EQ(texts.at(itemKey(item, line))[0], '0') << code << " " << itemKey(item, line);
        // A remark is typed whole: a leading digit would show.
        for (auto& t : talkers)
            for (int r = 1; r <= 9; ++r) {
                auto key = "Talk" + std::string(t.name) + std::to_string(r) + "0";
                if (texts.count(key)) {
                    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(texts.at(key)[0]))) << key;
                }
            }
    }
}

TEST_F(StoryTexts, EveryLineFitsItsBubbleAndNoneIsWrittenTwice) {
    for (auto& [code, texts] : all) {
        std::map<std::string, std::string> seen;
        for (auto& line : storyLines(texts)) {
            if (!texts.count(line.key)) continue;
            std::string shown = line.spoken ? texts.at(line.key).substr(1) : texts.at(line.key);
            EXPECT_FALSE(shown.empty()) << code << " " << line.key;
            EXPECT_LE(characters(shown), maxLine) << code << " " << line.key << ": " << shown;
            auto [at, fresh] = seen.emplace(shown, line.key);
            EXPECT_TRUE(fresh) << code << " " << line.key << " repeats " << at->second << ": " << shown;
        }
    }
}

} // namespace
