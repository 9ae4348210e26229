// The first run's touch shield: a tap reaches the one control in its hole and nothing else, the hole
// follows the control as it moves, and without a control the whole screen is shut.

#include "kit_fixture.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "widgets/guide.h"
#include "widgets/kit.h"

#include <gtest/gtest.h>

using widgets::testing::KitHost;
namespace ui = engine::ui;

namespace {

struct ShieldScene {
    KitHost kit;
    engine::Object* wanted = nullptr;
    engine::Object* other = nullptr;
    widgets::TouchShield* shield = nullptr;
    int wantedTaps = 0, otherTaps = 0;

    explicit ShieldScene(bool withTarget) {
        kit.show([&](engine::Object& canvas) {
            auto a = widgets::pillButton(canvas, {.text = "Wanted", .onClick = [this] { ++wantedTaps; }});
            widgets::place(*a.root, {0.5f, 0.5f}, {-300, 0}, a.rect->sizeDelta);
            auto b = widgets::pillButton(canvas, {.text = "Other", .onClick = [this] { ++otherTaps; }});
            widgets::place(*b.root, {0.5f, 0.5f}, {300, 0}, b.rect->sizeDelta);
            wanted = a.root.tryGet();
            other = b.root.tryGet();
            shield = &widgets::touchShield(canvas, "Shield", 0.3f);
            if (withTarget) shield->target = [this] { return wanted; };
        });
        kit.frames(2);
    }

    void tap(const engine::Object& o) {
        kit.host->input().tap(engine::screen().canvasToWindow(o.get<ui::Rect>().worldRect().center()));
        kit.frames(2);
    }
};

} // namespace

TEST(WidgetsGuide, OnlyTheControlInTheHoleTakesATap) {
    ShieldScene s(true);
    s.tap(*s.other);
    s.tap(*s.wanted);
    EXPECT_EQ(s.otherTaps, 0);
    EXPECT_EQ(s.wantedTaps, 1);

    // The hole goes where its control goes.
    ui::Rect::of(*s.wanted).anchoredPosition.y += 250;
    s.kit.frames(2);
    s.tap(*s.wanted);
    EXPECT_EQ(s.wantedTaps, 2);
    auto hole = s.wanted->get<ui::Rect>().worldRect();
    auto below = s.shield->blockers[2]->worldRect();
    EXPECT_NEAR(below.max().y, hole.min.y - s.shield->margin, 1);
}

TEST(WidgetsGuide, WithoutATargetTheWholeScreenIsShut) {
    ShieldScene s(false);
    s.tap(*s.wanted);
    s.tap(*s.other);
    EXPECT_EQ(s.wantedTaps + s.otherTaps, 0);
}
