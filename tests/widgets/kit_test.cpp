// How the kit's parts behave under a finger: presses that squash and sound, switches, tabs, cards that
// show their state by a mark, counters that grow from their anchored edge, and the way out of a panel.

#include "kit_fixture.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "widgets/kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace widgets;
using widgets::testing::KitHost;
namespace ui = engine::ui;

namespace {

// Gives the middle of the object's rectangle as a window position. `worldRect` is in canvas units
// while the input functions take window points, so the conversion must come before every press or
// tap.
engine::Vec2 windowPointOf(const engine::Object& o) {
    return engine::screen().canvasToWindow(o.get<ui::Rect>().worldRect().center());
}

// Sends the tap to a point in the window, not to the object itself, so the press has to find its
// own way through whatever is stacked there. Two frames run before returning, so callers can check
// the outcome straight away.
void tapOn(KitHost& kit, const engine::Object& o) {
    kit.host->input().tap(windowPointOf(o));
    kit.frames(2);
}

} // namespace

// The negative cases pin down that the minus sign is not counted as a digit: -100000 gives "-100
// 000", with no space after the sign. The smallest 64-bit value is there because its magnitude,
// 9223372036854775808, does not fit in the same type, so plain negation would overflow.
TEST(WidgetsCoins, GroupsDigitsByThreeWithASpace) {
    struct Case {
        std::int64_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1 000"},
                 {3200, "3 200"},
                 {1234567, "1 234 567"},
                 {-45, "-45"},
                 {-100000, "-100 000"},
                 {std::numeric_limits<std::int64_t>::min(), "-9 223 372 036 854 775 808"}};
    for (auto c : cases) EXPECT_EQ(groupDigits(c.value), c.text) << c.value;
}

// Anchored by its top left corner, the counter may only grow to the right. Going from one digit to
// ten must leave the left edge within half a unit and add more than 100 units of width.
TEST(WidgetsCoins, CounterGrowsAwayFromItsAnchoredEdge) {
    KitHost kit;
    CoinCounter counter;
    kit.show([&](engine::Object& canvas) {
        counter = coinCounter(canvas, 5);
        place(*counter.root, {0, 1}, {40, -40}, counter.rect->sizeDelta);
    });
    // Measured before the amount changes, as a copy, so the later layout cannot alter it.
    ui::Box before = counter.rect->worldRect();
    setCoins(counter, 1234567890);
    kit.frames();
    ui::Box after = counter.rect->worldRect();
    EXPECT_NEAR(after.min.x, before.min.x, 0.5f);
    EXPECT_GT(after.size.x, before.size.x + 100);
    EXPECT_EQ(counter.amount->text, "1 234 567 890");
}

// Follows one press through its two halves. While the finger is down the button is squashed and
// the sound plays, but nothing is clicked; the click, the full scale and the silence are checked
// only after the release.
TEST(WidgetsPress, ButtonSquashesAtOnceSoundsAndClicksOnRelease) {
    KitHost kit;
    PillButton pill;
    int clicks = 0;
    kit.show([&](engine::Object& canvas) {
        pill = pillButton(canvas, {.text = "Buy", .onClick = [&] { ++clicks; }});
    });
    auto& input = kit.host->input();
    input.pressAt(windowPointOf(*pill.root));
    kit.frames(1);
    EXPECT_LT(pill.root->localScale.x, 0.95f) << "a press answers within its frame";
    // The sound is looked up on the canvas, not on the button. Both pointers are asserted, not
    // merely expected, because the lines below dereference them.
    auto* sound = kit.canvas->find<PressSound>();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->sound(), nullptr) << "the tap sound is in the game's data";
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_LT(sound->sound()->length(), 0.3) << "the tap is short";
    EXPECT_EQ(clicks, 0);

    input.release();
    // Thirty frames leave time for the scale to settle at 1 and for the sound to run out; with
    // fewer, either check could fail on a button that works.
    kit.frames(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(pill.root->localScale.x, 1);
    EXPECT_FALSE(sound->isPlaying());
}

// The row starts off, and each of three spots flips it: the label's parent, the label and the
// switch. The first two taps report true then false, and the third leaves it on.
TEST(WidgetsToggle, TapAnywhereOnTheRowFlipsItAndChangesItsMark) {
    KitHost kit;
    ToggleParts row;
    std::vector<bool> told;
    kit.show([&](engine::Object& canvas) {
        row = toggle(canvas, {.text = "Sounds", .onChanged = [&](bool on) { told.push_back(on); }});
    });
    EXPECT_EQ(row.switchImage->sprite()->name, "ui/switch_off");
    tapOn(kit, *row.label->object().parent()); // the middle of the row, past the switch
    tapOn(kit, row.label->object());
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    tapOn(kit, row.switchImage->object());
    EXPECT_TRUE(row.toggle->isOn());
    EXPECT_EQ(row.switchImage->sprite()->name, "ui/switch_on");
}

// No starting tab is given, so the first one is selected. After one tap the list holds just 2,
// which also shows that the initial selection is not reported as a choice.
TEST(WidgetsTabs, TheSelectedTabStandsTallerAndReportsTheChoice) {
    KitHost kit;
    TabBarParts tabs;
    std::vector<int> told;
    kit.show([&](engine::Object& canvas) {
        tabs = tabBar(canvas,
                      {.tabs = {"Home", "Café", "Garden"}, .onSelected = [&](int i) { told.push_back(i); }});
    });
    // Reads the rectangle anew at each call, so the heights compared below are those after the
    // tap.
    auto height = [&](int i) { return tabs.bar->tabs[static_cast<std::size_t>(i)].rect->worldRect().size.y; };
    EXPECT_EQ(tabs.bar->selected(), 0);
    tapOn(kit, *tabs.bar->tabs[2].root);
    EXPECT_EQ(tabs.bar->selected(), 2);
    EXPECT_EQ(told, std::vector<int>{2});
    EXPECT_GT(height(2), height(0));
    EXPECT_GT(height(2), height(1));
    // Every tab, selected or not, stands on the same line.
    EXPECT_NEAR(tabs.bar->tabs[0].rect->worldRect().min.y, tabs.bar->tabs[2].rect->worldRect().min.y, 0.5f);
}

// Walks one card through the three states and expects exactly one mark visible in each. No frame
// runs between the change and the checks, so `setCardState` has to switch the marks at once.
TEST(WidgetsCard, EachStateShowsItsOwnMark) {
    KitHost kit;
    Card c;
    kit.show([&](engine::Object& canvas) {
        c = card(canvas, {.name = "Acorn lamp", .picture = "items/acorn_lamp"});
    });
    struct Case {
        CardState state;
        bool price, check, lock;
    } cases[] = {{CardState::ForSale, true, false, false},
                 {CardState::Owned, false, true, false},
                 {CardState::Locked, false, false, true}};
    for (auto k : cases) {
        setCardState(c, k.state, 1500);
        EXPECT_EQ(c.priceTag->activeInHierarchy(), k.price) << static_cast<int>(k.state);
        EXPECT_EQ(c.check->object().activeInHierarchy(), k.check) << static_cast<int>(k.state);
        EXPECT_EQ(c.lockTag->activeInHierarchy(), k.lock) << static_cast<int>(k.state);
    }
    // The loop ends on Locked, so the price tag is hidden here, yet its label must still hold the
    // grouped price.
    EXPECT_EQ(c.price->text, "1 500");
}

// Both ends of the range are tried along with a middle value, since that is where a fill could
// stick out of the track or come apart from the knob. The fill must start at the track's left edge
// each time.
TEST(WidgetsSlider, FillEndsUnderTheKnobsMiddle) {
    KitHost kit;
    SliderParts s;
    kit.show([&](engine::Object& canvas) { s = slider(canvas, {.value = 0, .width = 400}); });
    for (float v : {0.0f, 0.3f, 1.0f}) {
        s.slider->setValue(v);
        kit.frames();
        float knob = s.knob->rect().worldRect().center().x;
        ui::Box fill = s.fill->rect().worldRect(), track = s.track->rect().worldRect();
        EXPECT_NEAR(fill.max().x, knob, 0.5f) << v;
        EXPECT_NEAR(fill.min.x, track.min.x, 0.5f) << v;
        EXPECT_LE(fill.max().x, track.max().x + 0.5f) << v;
    }
}

// Without `onClose` the button hides the panel; with it the callback runs once and the panel stays
// visible, so hiding becomes the caller's job. The panels are anchored to opposite edges to keep
// their close buttons apart.
TEST(WidgetsPanel, CloseButtonHidesThePanelUnlessTheCallerTakesOver) {
    KitHost kit;
    Panel plain, handled;
    int closed = 0;
    kit.show([&](engine::Object& canvas) {
        plain = panel(canvas, {.title = "Settings"});
        place(*plain.root, {0, 0.5f}, {40, 0}, {800, 600});
        handled = panel(canvas, {.title = "Album", .onClose = [&] { ++closed; }});
        place(*handled.root, {1, 0.5f}, {-40, 0}, {800, 600});
    });
    tapOn(kit, plain.close->object());
    tapOn(kit, handled.close->object());
    EXPECT_FALSE(plain.root->activeInHierarchy());
    EXPECT_TRUE(handled.root->activeInHierarchy());
    EXPECT_EQ(closed, 1);
}

// Each way out gets a fresh host and window, as the first one leaves its window hidden. A tap on
// the sheet comes first and must neither hide the window nor count as closing it.
TEST(WidgetsModal, BackdropAndCloseButtonShutTheWindowOnceButTheSheetKeepsIt) {
    struct Case {
        const char* way;
        bool viaBackdrop;
    } cases[] = {{"backdrop", true}, {"close button", false}};
    for (auto c : cases) {
        KitHost kit;
        Modal window;
        int closed = 0;
        kit.show([&](engine::Object& canvas) {
            window = modal(canvas, {.name = "Window", .size = {800, 500}, .onClosed = [&] { ++closed; }});
        });
        tapOn(kit, *window.sheet.content); // the middle of the sheet, over the backdrop
        EXPECT_TRUE(window.root->activeInHierarchy()) << c.way;
        EXPECT_EQ(closed, 0) << c.way;
        // The backdrop's middle lies under the sheet: tap it in a corner of the screen.
        if (c.viaBackdrop) {
            // The rectangle's minimum is its bottom left corner, as y grows upwards, so this taps
            // 20 units in from both edges.
            kit.host->input().tap(engine::screen().canvasToWindow(
                window.root->get<ui::Rect>().worldRect().min + engine::Vec2{20, 20}));
            kit.frames(2);
        } else {
            tapOn(kit, window.sheet.close->object());
        }
        EXPECT_FALSE(window.root->activeInHierarchy()) << c.way;
        EXPECT_EQ(closed, 1) << c.way;
    }
}
