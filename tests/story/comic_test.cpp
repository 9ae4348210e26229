// The comic book: which chapter a day opens, turning its pages to the close, the new game's reset
// while the first run lasts, the closed book under an open panel, and the picture sequence that stops
// at the end of its lists.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/input/touch.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit.h"
#include "engine/ui/image.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "scenes/comic_book.h"
#include "shell/convas_controller.h"
#include "shell/game_manager.h"
#include "shell/stat.h"
#include "story/animations_for_cinimatic.h"
#include "story/comic_manager.h"
#include "widgets/kit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Object;
using engine::Ref;
using shell::testing::ShellHost;

/// The home's book over a stand-in HUD, on 26 December 2026 at noon.
struct Book {
    // Declared ahead of `store`, which is bound from `game.host`: members are initialised in
    // declaration order, so swapping the two would read a host that does not exist yet.
    ShellHost game;
    platform::Store& store = game.host->store();
    Ref<Object> book, hud, afterComic;

    // The clock and "FirstIn" are set here, before a test calls `open()`, so the book meets them
    // when it is first shown. With `firstIn` at 2 the stored progress is kept; 0 and 1 make the
    // book start a new game over.
    explicit Book(std::int64_t firstIn = 2) {
        platform::clock().simulate(*platform::fromCivil(2026, 12, 26, 12, 0, 0));
        store.setInt("FirstIn", firstIn);
    }
    /// Builds the scene and shows the book, as the picker or the regular start-up does.
    void open() {
        // The HUD and the object for after the comic are reached through statics, so both are
        // assigned before the book is activated. `afterComic` starts hidden, which makes its later
        // activation visible to a test.
        game.show([this](engine::Scene& s) {
            hud = Ref<Object>(s.create("HUD"));
            Stat::panels = hud;
            afterComic = Ref<Object>(s.create("After the comic"));
            afterComic->setActive(false);
            ConvasController::_sceneObject2 = afterComic;
            book = Ref<Object>(scenes::buildComicBook(s));
        });
        book->setActive(true);
        game.frames();
    }
    // The book's tree is addressed by position: child 0 holds the chapters, whose children are
    // their pages, and child 1 holds the open button as its first child. Reordering the children
    // in the builder breaks these three accessors.
    Object& cover() const { return book->child(1).child(0); }
    Object& chapter(int c) const { return book->child(0).child(c); }
    Object& page(int c, int p) const { return chapter(c).child(p); }
    /// Taps the open button and waits for the book to open.
    void tapCover() {
        cover().get<engine::ui::Button>().click();
        game.frames(40);
    }
    void turn(int c, int p) {
        // The last page carries a "Close" control where the others carry "Next", so the page index
        // decides which child to look up.
        auto& control = page(c, p).child(p + 1 == scenes::comicPagesPerChapter ? "Close" : "Next");
        control.get<engine::ui::Button>().click();
        game.frames(2);
    }
    /// The page of chapter `c` shown, -1 for none.
    int shownPage(int c) const {
        // `activeSelf` tells an object's own flag and not its parents'. A page may still be
        // flagged active inside a hidden chapter, so the container and the chapter are checked
        // first.
        if (!book->child(0).activeSelf() || !chapter(c).activeSelf()) return -1;
        for (int p = 0; p < scenes::comicPagesPerChapter; ++p)
            if (page(c, p).activeSelf()) return p;
        return -1;
    }
    // Gives the first chapter with a page on show, or -1 when the book is closed.
    int openChapter() const {
        for (int c = 0; c < scenes::comicChapters; ++c)
            if (shownPage(c) >= 0) return c;
        return -1;
    }
};

// A tap is made just where the button is shown, then the chapter found open is compared with the
// one expected, -1 standing for none.
TEST(StoryComic, EachDayOpensTheChapterDueAndNoOther) {
    struct Case {
        const char* what;
        std::int64_t count;
        std::string date;
        bool lockedAtStart, buttonShown;
        int opens;
    };
    // The stored count is also the index of the next chapter: with 2 read, chapter 2 opens. The
    // date blocks a second chapter on the same day by matching the text "2026-12-26"; "26.12.2026"
    // names that day too, yet does not match, so the book opens. A count equal to `comicChapters`
    // leaves no index to open.
    const Case cases[] = {
        {"a new book", 0, "", true, true, 0},
        {"yesterday's chapter read", 2, "2026-12-25", true, true, 2},
        {"today's chapter read", 2, "2026-12-26", false, false, -1},
        {"a date stored in another format", 2, "26.12.2026", true, true, 2},
        {"the book finished", scenes::comicChapters, "2026-12-20", false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new book for each row, so no count, date or open page carries over from the row
        // before.
        Book b;
        b.store.setInt("ComicCount", c.count);
        b.store.setString("Date", c.date);
        b.open();
        EXPECT_EQ(!b.hud->activeSelf(), c.lockedAtStart);
        EXPECT_EQ(b.cover().activeSelf(), c.buttonShown);
        if (c.buttonShown) b.tapCover();
        EXPECT_FALSE(b.cover().activeSelf()) << "a tap hides the button, whether or not it opens";
        EXPECT_EQ(b.openChapter(), c.opens);
        if (c.opens >= 0) EXPECT_EQ(b.shownPage(c.opens), 0) << "a chapter opens on its first page";
    }
}

TEST(StoryComic, EveryPageOfAChapterTurnsInOrderAndTheLastClosesTheBook) {
    for (int chapter : {0, 3}) {
        SCOPED_TRACE(chapter);
        // Chapter 0 goes with "FirstIn" 0, a new player's first run, and chapter 3 with 2, a
        // regular day. The two runs therefore also cover both outcomes for `afterComic` below.
        Book b(chapter == 0 ? 0 : 2);
        b.store.setInt("ComicCount", chapter);
        b.store.setString("Date", chapter == 0 ? "" : "2026-12-25");
        b.open();
        if (chapter == 0) EXPECT_EQ(b.store.getInt("ComicCount"), 0) << "the reset of a new game";
        b.tapCover();
        // The page is checked before it is turned, so the last round presses "Close" and the
        // checks after the loop see a closed book.
        for (int p = 0; p < scenes::comicPagesPerChapter; ++p) {
            EXPECT_EQ(b.shownPage(chapter), p);
            EXPECT_FALSE(b.hud->activeSelf());
            b.turn(chapter, p);
        }
        EXPECT_EQ(b.openChapter(), -1);
        EXPECT_FALSE(b.book->child(0).activeSelf());
        EXPECT_TRUE(b.hud->activeSelf());
        // Closing moves the count on by one, 3 becoming 4 for example, and stamps today's date.
        // That pair is what keeps the next chapter shut until another day.
        EXPECT_EQ(b.store.getInt("ComicCount"), chapter + 1);
        EXPECT_EQ(b.store.getString("Date"), "2026-12-26");
        // Only a new player's first close hands over to the tutorial's objects.
        EXPECT_EQ(b.afterComic->activeSelf(), chapter == 0);
    }
}

TEST(StoryComic, TheBookStartsANewGameOverUntilTheTutorialIsThrough) {
    for (std::int64_t firstIn : {0, 1, 2}) {
        SCOPED_TRACE(firstIn);
        Book b(firstIn);
        // The seeded progress differs from the new game's values in each of the five keys, so a
        // reset that misses one of them shows up as a mismatch.
        b.store.setInt("ComicCount", 1);
        b.store.setString("Date", "2026-12-25");
        b.store.setInt("Money", 120);
        b.store.setString("allIndexOfBuyedProduct", "I561");
        b.store.setString("indToAdder", "I561");
        b.open();
        // Just the value 2 keeps the progress: 0 and 1 both go back to count 0, an empty date,
        // 3200 in money and the starter items in both lists.
        const bool reset = firstIn != 2;
        EXPECT_EQ(b.store.getInt("ComicCount"), reset ? 0 : 1);
        EXPECT_EQ(b.store.getString("Date"), reset ? "" : "2026-12-25");
        EXPECT_EQ(b.store.getInt("Money"), reset ? 3200 : 120);
        EXPECT_EQ(b.store.getString("allIndexOfBuyedProduct"), reset ? GameManager::StarterItems : "I561");
        EXPECT_EQ(b.store.getString("indToAdder"), reset ? GameManager::StarterItems : "I561");
    }
}

TEST(StoryComic, AnOpenPanelCoversTheClosedBook) {
    Book b;
    Ref<Object> panel;
    // The scene is put together here and not by `open()`, because the veil has to stand in the
    // same scene as the book.
    b.game.show([&](engine::Scene& s) {
        b.hud = Ref<Object>(s.create("HUD"));
        Stat::panels = b.hud;
        b.book = Ref<Object>(scenes::buildComicBook(s));
        // A day's prompt or a menu: a veil over the whole screen on the panels' canvas.
        auto& canvas = s.create("Prompts");
        canvas.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder;
        panel = Ref<Object>(canvas.addChild("Veil"));
        // Zero offsets on the four sides make the veil fill its canvas, so no part of the cover is
        // left uncovered.
        widgets::stretch(*panel, 0, 0, 0, 0);
        panel->add<engine::ui::Image>();
    });
    b.book->setActive(true);
    // Frames run before the targets are read, so a change of the panel's state has taken effect. A
    // hit on a child of the cover counts as reaching the cover.
    auto coverReached = [&] {
        b.game.frames();
        for (auto& r : engine::ui::reachableTargets())
            if (r.target == &b.cover() || r.target->isChildOf(b.cover())) return true;
        return false;
    };
    EXPECT_FALSE(coverReached());
    panel->setActive(false);
    EXPECT_TRUE(coverReached()) << "with the panel closed, the book opens from the lawn";
}

TEST(StoryComic, ThePictureSequenceStopsAtTheEndOfItsLists) {
    ShellHost game;
    AnimationsForCinimatic* sequence = nullptr;
    std::vector<Ref<Object>> after, before;
    game.show([&](engine::Scene& s) {
        sequence = &s.create("Sequence").add<AnimationsForCinimatic>();
        // The lists differ in length on purpose of the check: three objects to show against two to
        // hide, so the third step finds nothing left to hide.
        for (int i = 0; i < 3; ++i) after.emplace_back(s.create("After " + std::to_string(i)));
        for (int i = 0; i < 2; ++i) before.emplace_back(s.create("Before " + std::to_string(i)));
        sequence->objects = after;
        sequence->objectsForDisable = before;
    });
    // The press alone sets the starting picture, with no frame run: the objects to show are hidden
    // and those to hide stay visible.
    sequence->onPress({});
    for (auto& o : after) EXPECT_FALSE(o->activeSelf());
    for (auto& o : before) EXPECT_TRUE(o->activeSelf());
    game.frames(63); // a second and a step
    EXPECT_TRUE(after[0]->activeSelf());
    EXPECT_FALSE(before[0]->activeSelf());
    EXPECT_FALSE(after[2]->activeSelf());
    // Together with the 63 frames above this makes 183, enough for the remaining two steps at one
    // a second.
    game.frames(120);
    for (auto& o : after) EXPECT_TRUE(o->activeSelf());
    for (auto& o : before) EXPECT_FALSE(o->activeSelf());
    // The count ends at the length of the longer list, 3, and not at that of the shorter one, 2.
    EXPECT_EQ(sequence->count, 3);
    EXPECT_FALSE(sequence->isInvoking(&AnimationsForCinimatic::Play)) << "no step past the lists";
    // A second press plays it again from the start.
    sequence->onPress({});
    EXPECT_FALSE(after[0]->activeSelf());
    // More frames than the 183 of the first run, so a replay that did not go back to the start of
    // the lists, or did not step again, would fail here.
    game.frames(240);
    EXPECT_TRUE(after[2]->activeSelf());
}

} // namespace
