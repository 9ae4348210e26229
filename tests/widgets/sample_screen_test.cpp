// The sample store screen, drawn headless at several window shapes and in two languages: pictures for
// the eye in build/widgets/, and the rules every screen keeps (nothing outside its parent, every text
// whole and readable, nothing too small to touch).

#include "kit_fixture.h"
#include "sample_screen.h"

#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "widgets/theme.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace widgets;
using namespace widgets::testing;
namespace ui = engine::ui;

namespace {

// Tolerance in canvas units for the geometric checks, so that rounding in the layout does not fail
// them.
constexpr float slack = 1.0f;

// Visits a parent before its children. An inactive object ends the walk for its whole branch, so
// hidden parts are not held to the rules.
void eachObject(engine::Object& o, const std::function<void(engine::Object&)>& f) {
    if (!o.activeInHierarchy()) return;
    f(o);
    for (auto& c : o.children()) eachObject(*c, f);
}

// The outer box counts as one unit larger on each side: an edge at 400.8 still fits a limit of
// 400, one at 401.5 does not.
bool inside(const ui::Box& inner, const ui::Box& outer) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack;
}

std::string show(const ui::Box& b) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f} × {:.0f}", b.min.x, b.min.y, b.size.x, b.size.y);
}

/// Where a label's text stands on the canvas: its laid-out size, placed in its rectangle as drawn.
ui::Box textBox(const ui::Label& l) {
    ui::Box r = l.object().get<ui::Rect>().worldRect();
    // Measures at the size actually shown, which may differ from the size the style asks for when
    // a label is fitted to its room. The width limit is passed only for wrapping text; otherwise
    // it is 0.
    auto style = l.style;
    style.size = l.shownSize();
    engine::Vec2 size = engine::text::measure(l.text, style, style.wrap ? r.size.x : 0);
    float x = l.style.align == engine::text::HAlign::Left    ? r.min.x
              : l.style.align == engine::text::HAlign::Right ? r.max().x - size.x
                                                             : r.center().x - size.x * 0.5f;
    float y = l.vertical == engine::text::VAlign::Top      ? r.max().y - size.y
              : l.vertical == engine::text::VAlign::Bottom ? r.min.y
                                                           : r.center().y - size.y * 0.5f;
    return {{x, y}, size};
}

// Here the slack works the other way and forgives a small overlap. With one box ending at 100, a
// neighbour starting at 99.5 passes, while one starting at 98 is reported, provided they also meet
// vertically.
bool overlap(const ui::Box& a, const ui::Box& b) {
    return a.min.x < b.max().x - slack && b.min.x < a.max().x - slack && a.min.y < b.max().y - slack &&
           b.min.y < a.max().y - slack;
}

// One window to try. `name` serves both as the picture's file name and as the test case's name, so
// it must be unique and use only letters, digits and underscores.
struct Shape {
    int width, height;
    bool russian;
    const char* name;
};

class WidgetsSampleScreen : public ::testing::TestWithParam<Shape> {};

} // namespace

TEST_P(WidgetsSampleScreen, KeepsEveryPartInPlaceReadableAndTouchable) {
    Shape s = GetParam();
    KitHost kit(s.width, s.height);
    kit.show([&](engine::Object& canvas) {
        buildSampleScreen(canvas, s.russian ? russianWords() : englishWords());
    });
    // Saved before the checks, so a failing layout still leaves a picture to look at.
    kit.save(s.name);

    const Theme& t = theme();
    std::vector<const ui::Label*> labels;
    eachObject(*kit.canvas, [&](engine::Object& o) {
        auto* rect = o.find<ui::Rect>();
        // Skips the checks for this object only; its children are still visited.
        if (!rect) return;
        ui::Box box = rect->worldRect();
        // Nothing drawn reaches out of what holds it (the canvas itself for the top level).
        if (o.find<ui::Graphic>() && o.parent()) {
            // Only the direct parent is compared. A parent without a rectangle is replaced by the
            // whole canvas, 1080 units high and as wide as the window's shape makes it.
            auto* parentRect = o.parent()->find<ui::Rect>();
            ui::Box outer = parentRect ? parentRect->worldRect()
                                       : ui::Box{{0, 0}, {engine::screen().canvasWidth(), 1080}};
            EXPECT_TRUE(inside(box, outer)) << o.path() << " " << show(box) << " is outside " << show(outer);
        }
        if (auto* c = o.find<ui::Control>()) {
            EXPECT_GE(box.size.x, t.minTouch - slack) << o.path() << " is too narrow to touch";
            EXPECT_GE(box.size.y, t.minTouch - slack) << o.path() << " is too low to touch";
            (void)c;
        }
        if (auto* l = o.find<ui::Label>(); l && !l->text.empty()) labels.push_back(l);
    });

    // Guards the loops below, which would pass without checking anything if the screen came up
    // empty.
    ASSERT_GE(labels.size(), 15u);
    for (const ui::Label* l : labels) {
        auto path = l->object().path();
        EXPECT_GE(l->shownSize(), t.minTextSize - 0.5f) << path << " '" << l->text << "' is too small";
        ui::Box text = textBox(*l), room = l->object().get<ui::Rect>().worldRect();
        EXPECT_TRUE(inside(text, room))
            << path << " '" << l->text << "' " << show(text) << " is clipped by " << show(room);
    }
    // Compares each pair once, by the measured text and not by the labels' rectangles, which may
    // overlap harmlessly.
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(overlap(textBox(*labels[i]), textBox(*labels[j])))
                << "'" << labels[i]->text << "' and '" << labels[j]->text << "' overlap";
}

// The last argument replaces the numbered case names with the shape's own, so a failure points to
// its picture.
INSTANTIATE_TEST_SUITE_P(Widgets, WidgetsSampleScreen,
                         ::testing::Values(Shape{1600, 800, false, "store_1600x800"},
                                           Shape{1024, 768, false, "store_1024x768"},
                                           Shape{1024, 768, true, "store_ru_1024x768"},
                                           Shape{2520, 1080, true, "store_ru_2520x1080"}),
                         [](const auto& info) { return std::string(info.param.name); });
