// Text in every script the game ships, in the game's own fonts, and the layout rules around it.
#include "engine/text/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace engine;
using namespace engine::text;

namespace {

class EngineText : public testing::Test {
protected:
    static void SetUpTestSuite() { setFontFolder(FT_BUILD_DIR "/data/fonts"); }
};

} // namespace

TEST_F(EngineText, EveryScriptLaysOutWithTheGameFonts) {
    ASSERT_GT(fontFaceCount(), 10) << "the fonts are copied into the data folder at build time";
    struct Case {
        const char* script;
        const char* text;
    } cases[] = {
        {"Latin", "Tavi furnishes the cosy burrow, naïve café"},
        {"Cyrillic", "Лягушка Тави обставляет дом"},
        {"Chinese", "青蛙塔维布置家具"},
        {"Japanese", "カエルのタヴィが家具を置きます"},
        {"Korean", "개구리 타비가 가구를 놓아요"},
        {"Arabic", "الضفدع تافي يرتب الأثاث"},
        {"Thai", "กบทาวีจัดเฟอร์นิเจอร์"},
        {"Hindi", "मेंढक तवी फर्नीचर सजाता है"},
    };
    for (auto& c : cases) {
        auto block = layout(c.text, Style{}, 0, 1);
        EXPECT_EQ(block->unknownGlyphs, 0) << c.script;
        ASSERT_TRUE(block->texture) << c.script;
        EXPECT_EQ(block->lines, 1) << c.script;
        EXPECT_GT(block->size.x, 36) << c.script;
        // The style's size is the line height in the interface face; other faces may stand taller.
        EXPECT_GE(block->size.y, 35) << c.script;
        EXPECT_LE(block->size.y, 36 * 2.2) << c.script;
    }
}

TEST_F(EngineText, TheMarksOverCapitalsAreDrawnWhole) {
    // The interface face sets the marks of Ö, Å and Ё above its line: the picture must hold them.
    struct Case {
        const char* text;
        bool above;
    } cases[] = {
        {"Översatt av spelare", true}, {"ÅÄÖ", true}, {"Ёлка", true}, {"oversatt av spelare", false}};
    for (const auto& c : cases) {
        auto block = layout(c.text, Style{}, 0, 2);
        ASSERT_TRUE(block->texture) << c.text;
        EXPECT_EQ(block->overhang.w > 0, c.above) << c.text;
        EXPECT_EQ(static_cast<float>(block->texture->height),
                  std::round((block->size.y + block->overhang.y + block->overhang.w) * 2))
            << c.text;
        // The line box, by which labels are laid out, is the same with or without the marks.
        EXPECT_FLOAT_EQ(block->size.y, layout("oversatt", Style{}, 0, 2)->size.y) << c.text;
    }
}

TEST_F(EngineText, ArabicRunsRightToLeft) {
    const std::string arabic = "مرحبا بالعالم", latin = "hello world";
    auto rtl = layout(arabic, Style{}, 0, 1);
    EXPECT_TRUE(rtl->rightToLeft);
    EXPECT_FALSE(layout(latin, Style{}, 0, 1)->rightToLeft);
    // The caret before the first letter stands at the right end, and moves left as the text goes on.
    float start = caretPosition(arabic, Style{}, 0, 0).x;
    float end = caretPosition(arabic, Style{}, 0, static_cast<int>(arabic.size())).x;
    EXPECT_GT(start, end + 100);
    EXPECT_LT(caretPosition(latin, Style{}, 0, 0).x + 100, caretPosition(latin, Style{}, 0, 11).x);
}

TEST_F(EngineText, WrapsAtTheWidthAndTellsOfWordsTooLong) {
    Style style;
    const std::string words = "a little frog furnishes a little house by the pond";
    int lines = 0;
    Vec2 size = measure(words, style, 300, &lines);
    EXPECT_GT(lines, 1);
    EXPECT_LE(size.x, 300);
    auto block = layout(words, style, 300, 2);
    EXPECT_EQ(block->lines, lines);
    EXPECT_NEAR(block->size.x, size.x, 1);
    EXPECT_NEAR(block->size.y, size.y, 1);
    EXPECT_EQ(block->texture->width, std::lround(block->size.x * 2))
        << "the texture covers the block exactly";
    EXPECT_FALSE(block->overflowsWidth);
    EXPECT_TRUE(layout("Supercalifragilistic", style, 100, 1)->overflowsWidth);
    // A kept measure tells its lines too, and another width is measured anew.
    int again = 0, wide = 0;
    EXPECT_EQ(measure(words, style, 300, &again), size);
    EXPECT_EQ(again, lines);
    EXPECT_GT(measure(words, style, 2000, &wide).x, 300);
    EXPECT_EQ(wide, 1);

    style.wrap = false;
    EXPECT_EQ(layout(words, style, 300, 1)->lines, 1);
    style.wrap = true;
    style.lineSpacing = 2;
    EXPECT_GT(measure(words, style, 300).y, size.y * 1.5f);
}

TEST_F(EngineText, BestFitIsTheLargestWholeSizeThatFits) {
    const std::string words = "the pond is full of lily pads";
    const Vec2 box{400, 120};
    float best = bestFit(words, Style{}, box, 10, 100);
    auto fits = [&](float size) {
        Style s;
        s.size = size;
        Vec2 m = measure(words, s, box.x);
        return m.x <= box.x && m.y <= box.y;
    };
    EXPECT_GT(best, 10);
    EXPECT_LT(best, 100);
    EXPECT_TRUE(fits(best));
    EXPECT_FALSE(fits(best + 1));
    EXPECT_EQ(bestFit(words, Style{}, {5, 5}, 10, 100), 10) << "nothing fits: the smallest";
}

TEST_F(EngineText, LayoutsAreCachedByRequestAndIgnoreTheLocale) {
    clearLayoutCache();
    auto a = layout("Cosy 1,5 burrow", Style{}, 0, 1.5f);
    EXPECT_EQ(layout("Cosy 1,5 burrow", Style{}, 0, 1.5f), a);
    EXPECT_NE(layout("Cosy 1,5 burrow", Style{}, 0, 2), a);
    EXPECT_EQ(cachedLayoutCount(), 2);
    EXPECT_FALSE(layout("", Style{}, 0, 1)->texture);

    Vec2 before = measure("Größe 3.14 – ok", Style{}, 0);
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "C.UTF-8")) GTEST_SKIP();
    clearLayoutCache(); // measured again, not remembered
    EXPECT_EQ(measure("Größe 3.14 – ok", Style{}, 0), before);
    std::setlocale(LC_ALL, saved.c_str());
}
