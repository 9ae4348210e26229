// The interface kit: rectangles, drawing, clipping, layouts, scrolling, sliders, texts and fields.
#include "engine/render/draw_list.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::ui;
using engine::testing::UiFrame;

namespace {

// Adds up half the absolute cross product of each triangle, so the winding does not matter, and
// triangles that overlap count twice. The sum is in square window units, which is why callers
// scale canvas areas by the square of the canvas scale. Writing the bound as `k + 2 < i.size()`
// keeps an empty list from wrapping the unsigned size.
float area(const render::DrawList& list) {
    float sum = 0;
    auto& v = list.vertices();
    auto& i = list.indices();
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        Vec2 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

// The plain mean of the vertices, not weighted by area: it tells the middle of a symmetric shape
// and the side a lopsided one leans to, no more. A list without vertices divides zero by zero, so
// something must have been drawn first.
Vec2 centroid(const render::DrawList& list) {
    Vec2 sum{0, 0};
    for (auto& v : list.vertices()) sum += v.position;
    return sum / static_cast<float>(list.vertices().size());
}

TEST(EngineUiRect, PlacesByAnchorsAndTakesInDirectMoves) {
    UiFrame f;
    // Centred at (1080, 540) and 400 by 200, the panel spans 880..1280 by 440..640. The inset of
    // 10 therefore starts at (890, 450), and the corner, hung by its own top right 5 units in from
    // the panel's, ends at (1275, 635).
    auto& panel = UiFrame::placed(f.canvas, "Panel", {1080, 540}, {400, 200});
    auto& inset = panel.addChild("Inset").add<Rect>();
    inset.fillParent(10);
    auto& corner = panel.addChild("Corner").add<Rect>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.anchoredPosition = {-5, -5};
    corner.sizeDelta = {50, 50};
    layoutCanvases();

    Box in = inset.worldRect();
    EXPECT_EQ(in.min, (Vec2{890, 450}));
    EXPECT_EQ(in.size, (Vec2{380, 180}));
    EXPECT_EQ(corner.worldRect().max(), (Vec2{1275, 635}));

    // Code that moves the object directly moves its anchored place by as much.
    corner.object().localPosition.x += 20;
    // This pass turns the direct move into an anchored one: -5 + 20 = 15, with the right edge
    // going from 1275 to 1295. Were the move not taken in, the layout would put the object back at
    // its old anchored place.
    layoutCanvases();
    EXPECT_EQ(corner.anchoredPosition, (Vec2{15, -5}));
    EXPECT_EQ(corner.worldRect().max(), (Vec2{1295, 635}));

    // Scale is honoured; a parent resized by the window carries its stretched children.
    panel.localScale = {2, 2, 1};
    // The doubled panel shows the 380 by 180 inset as 760 by 360. No layout is asked for between
    // the change and the question, here or after the window's width changes below, so `worldRect`
    // has to answer for the tree as it stands.
    EXPECT_EQ(inset.worldRect().size, (Vec2{760, 360}));
    auto& full = f.canvas.addChild("Full").add<Rect>();
    full.fillParent();
    screen().width = 800;
    EXPECT_EQ(full.worldRect().size, (Vec2{1080, 1080}));
}

TEST(EngineUiDraw, CanvasesDrawInOrderAndTheFrontOneTakesTheTouch) {
    UiFrame f;
    auto& front = f.w.create("Front");
    front.add<Canvas>().order = Canvas::toastOrder;
    auto& a = UiFrame::picture(front, "A", {500, 500}, {100, 100});
    a.get<Image>().color = colors::black;
    int clicks[2] = {0, 0};
    a.add<Button>().onClick.add([&] { ++clicks[0]; });
    // Both pictures lie on the same spot, so the order of the canvases alone decides which button
    // gets the tap and which colour ends up on top.
    auto& b = UiFrame::picture(f.canvas, "B", {500, 500}, {100, 100}); // the fixture's canvas, order 0
    b.add<Button>().onClick.add([&] { ++clicks[1]; });
    f.in.tap(UiFrame::window({500, 500}));
    f.run();
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1], 0);

    render::DrawList list;
    drawCanvases(list);
    // Two flat pictures of four vertices each. The check is an ASSERT because `front()` and
    // `back()` must not be called on an empty list.
    ASSERT_EQ(list.vertices().size(), 8u);
    EXPECT_EQ(list.vertices().front().color, colors::white) << "the lower order is drawn first";
    EXPECT_EQ(list.vertices().back().color, colors::black);
}

TEST(EngineUiDraw, FlatRectangleTakesItsGroupsAlphaAndFillsTheRectOnTheWindow) {
    UiFrame f;
    // The panel covers 0..1080 both ways, so a point in its units is the same point in canvas
    // units, and the box's centre can be compared with the window directly.
    auto& panel = UiFrame::placed(f.canvas, "Panel", {540, 540}, {1080, 1080});
    panel.add<AlphaGroup>().alpha = 0.5f;
    auto& o = UiFrame::picture(panel, "Box", {540, 540}, {540, 270});
    o.get<Image>().color = {1, 0, 0, 0.8f};
    render::DrawList list;
    drawCanvases(list);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, nullptr);
    // The group's 0.5 multiplies the picture's own 0.8, giving 0.4; the alpha reaches the vertices
    // and not just the batch.
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.4f);
    float s = screen().canvasScale();
    EXPECT_NEAR(area(list), 540 * 270 * s * s, 1);
    EXPECT_NEAR(centroid(list).x, 540 * s, 1e-3);
    // 540 is half the canvas height of 1080, so the expected y is the same whether it is counted
    // from the top or from the bottom.
    EXPECT_NEAR(centroid(list).y, 540 * s, 1e-3);
}

TEST(EngineUiDraw, RadialFillCoversItsShareFromTheOriginInItsTurn) {
    struct Case {
        float amount;
        bool clockwise;
        float side; ///< +1: the centroid lies right of the centre, -1: left
    };
    // From the top, a quarter turned clockwise fills the upper right, 10000 of the 40000 square
    // units, and the same quarter turned the other way fills the upper left. A side of 0 leaves
    // the lean unchecked: a full dial has none, and for 0.875 the mean of the vertices is no
    // dependable sign of it.
    std::vector<Case> cases{{0.125f, true, 1}, {0.25f, true, 1},   {0.25f, false, -1},
                            {0.5f, true, 1},   {0.875f, false, 0}, {1, true, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << (c.clockwise ? " clockwise" : " counter-clockwise"));
        UiFrame f;
        auto& img = UiFrame::picture(f.canvas, "Dial", {500, 500}, {200, 200}).get<Image>();
        img.type = Image::Type::Filled;
        img.fillMethod = Image::FillMethod::Radial360;
        img.fillOrigin = Image::FillOrigin::Top;
        img.fillAmount = c.amount;
        img.fillClockwise = c.clockwise;
        render::DrawList list;
        drawCanvases(list);
        float s = screen().canvasScale();
        EXPECT_NEAR(area(list), c.amount * 200 * 200 * s * s, 2);
        if (c.side != 0) {
            // Multiplying by the side lets one comparison serve both: a centroid left of the
            // centre gives a negative difference, which -1 turns positive.
            EXPECT_GT((centroid(list).x - UiFrame::window({500, 500}).x) * c.side, 0);
        }
    }
}

TEST(EngineUiDraw, SlicedImageKeepsItsBordersAtTheirSize) {
    UiFrame f;
    auto sprite = std::make_shared<render::Sprite>();
    sprite->texture = std::make_shared<render::Texture>();
    sprite->texture->width = sprite->texture->height = 30;
    sprite->width = sprite->height = 30;
    // Borders of 10 on a 30 by 30 sprite leave a middle of 10 by 10. On a picture 540 wide
    // spanning 270..810, the columns should be cut at 270, 280, 800 and 810 canvas units, with
    // only the middle stretched.
    sprite->border = {10, 10, 10, 10};
    auto& img = UiFrame::picture(f.canvas, "Panel", {540, 540}, {1080 / 2.0f, 270}).get<Image>();
    img.setSprite(sprite);
    img.type = Image::Type::Sliced;
    render::DrawList list;
    drawCanvases(list);
    // Three columns by three rows make nine quads of two triangles, six indices each.
    EXPECT_EQ(list.indices().size(), 9u * 6);
    std::vector<float> xs;
    // Gathers the distinct x positions. Vertices of neighbouring pieces share a column, and the
    // tolerance keeps rounding from listing the same column twice.
    for (auto& v : list.vertices())
        if (std::find_if(xs.begin(), xs.end(), [&](float x) { return std::fabs(x - v.position.x) < 1e-3; }) ==
            xs.end())
            xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    float s = screen().canvasScale();
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_NEAR(xs[1] - xs[0], 10 * s, 1e-3);
    EXPECT_NEAR(xs[3] - xs[2], 10 * s, 1e-3);
    EXPECT_NEAR(xs[3] - xs[0], 540 * s, 1e-3);
}

TEST(EngineUiLayout, LayoutsSkipHiddenChildren) {
    UiFrame f;
    // A column that grows with what it holds.
    auto& column = UiFrame::placed(f.canvas, "Column", {500, 800}, {300, 0});
    auto& v = column.add<VerticalLayout>();
    v.spacing = 10;
    v.padding = {5, 5, 20, 20};
    column.add<ContentFitter>();
    // The middle row is the one hidden, so a layout that still reserved its height or its gap
    // would show up in the total and in the place of the third row.
    Object* rows[3];
    for (int i = 0; i < 3; ++i) rows[i] = &UiFrame::placed(column, "Row", {0, 0}, {100, 50});
    rows[1]->setActive(false);
    // A row whose children share its width.
    auto& row = UiFrame::placed(f.canvas, "Row", {500, 300}, {410, 60});
    auto& h = row.add<HorizontalLayout>();
    h.spacing = 10;
    // Two visible cells share 410 less one gap of 10, so each is 200 wide whatever its own width
    // of 10 says. Counting the hidden one would give (410 - 20) / 3 = 130.
    h.controlChildWidth = true;
    Object* cells[3];
    for (int i = 0; i < 3; ++i) cells[i] = &UiFrame::placed(row, "Cell", {0, 0}, {10, 60});
    cells[0]->setActive(false);
    // A grid two columns wide.
    auto& grid = UiFrame::placed(f.canvas, "Grid", {1500, 500}, {210, 210});
    auto& g = grid.add<GridLayout>();
    g.cellSize = {100, 100};
    g.cellSpacing = {10, 10};
    // The width of 210 holds two cells of 100 and a gap of 10. With the first tile hidden, the
    // second takes the top left cell, the third sits 110 to its right, and the fourth starts the
    // next row, its bottom 100 + 10 + 100 = 210 below the grid's top.
    g.columns = 2;
    Object* tiles[4];
    for (int i = 0; i < 4; ++i) tiles[i] = &UiFrame::placed(grid, "Tile", {0, 0}, {1, 1});
    tiles[0]->setActive(false);
    layoutCanvases();

    auto rectOf = [](Object* o) { return o->get<Rect>().worldRect(); };
    EXPECT_FLOAT_EQ(column.get<Rect>().size().y, 20 + 50 + 10 + 50 + 20);
    EXPECT_FLOAT_EQ(rectOf(rows[0]).max().y, rectOf(&column).max().y - 20);
    EXPECT_FLOAT_EQ(rectOf(rows[2]).max().y, rectOf(rows[0]).min.y - 10);
    EXPECT_FLOAT_EQ(rectOf(rows[0]).min.x, rectOf(&column).min.x + 5);

    EXPECT_FLOAT_EQ(rectOf(cells[1]).size.x, 200);
    EXPECT_FLOAT_EQ(rectOf(cells[1]).min.x, rectOf(&row).min.x);
    EXPECT_FLOAT_EQ(rectOf(cells[2]).min.x, rectOf(cells[1]).max().x + 10);

    Box top = rectOf(&grid);
    EXPECT_EQ(rectOf(tiles[1]).min, (Vec2{top.min.x, top.max().y - 100}));
    EXPECT_EQ(rectOf(tiles[2]).min, (Vec2{top.min.x + 110, top.max().y - 100}));
    EXPECT_EQ(rectOf(tiles[3]).min, (Vec2{top.min.x, top.max().y - 210}));
}

// A view spanning 300..700 by 350..650 over a taller list of ten buttons. The frame is declared
// first because the references after it are initialised from its canvas. The click handlers hold
// `this`, so the object has to stay where it was built.
struct ScrollList {
    UiFrame f;
    Object& view = UiFrame::picture(f.canvas, "View", {500, 500}, {400, 300});
    ScrollView& scroll = view.add<ScrollView>();
    Object& content = view.addChild("Content");
    int clicks[10] = {};

    ScrollList() {
        auto& r = content.add<Rect>();
        // Stretched along the view's top edge and hung by its own top, the list takes the view's
        // width of 400 and grows downwards as the fitter sets its height. Its anchored y therefore
        // rises as the list scrolls towards its end.
        r.anchorMin = {0, 1};
        r.anchorMax = {1, 1};
        r.pivot = {0.5f, 1};
        r.sizeDelta = {0, 0};
        auto& v = content.add<VerticalLayout>();
        v.spacing = 10;
        // The items are made 0 wide and get their width from the list. Together they are 10 * 100
        // + 9 * 10 = 1090 high in a view of 300.
        v.controlChildWidth = true;
        content.add<ContentFitter>();
        scroll.content = r;
        // Items 100 high, 110 apart, from the view's top at 650: item k is centred at 600 - 110 k.
        for (int i = 0; i < 10; ++i)
            UiFrame::picture(content, "Item", {0, 0}, {0, 100}).add<Button>().onClick.add([this, i] {
                ++clicks[i];
            });
        f.run();
    }
    int totalClicks() const {
        int n = 0;
        for (int c : clicks) n += c;
        return n;
    }
};

TEST(EngineUiScroll, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    ScrollList s;
    s.f.in.tap(UiFrame::window({500, 600}));
    s.f.run();
    EXPECT_EQ(s.clicks[0], 1) << "a tap still clicks";

    float before = s.content.get<Rect>().anchoredPosition.y;
    // The press lands on the middle of item 1, centred at 490. The first move of 5 is still small
    // enough for a tap; the later ones, 110 in all, have to pass the touch from the button to the
    // view.
    s.f.in.pressAt(UiFrame::window({500, 490}));
    for (float y : {495.0f, 530.0f, 600.0f}) {
        s.f.in.moveTo(UiFrame::window({500, y}));
        s.f.run();
    }
    s.f.in.release();
    s.f.run();
    // The one click is that of the earlier tap: the release of the drag must not add another for
    // item 1.
    EXPECT_EQ(s.totalClicks(), 1);
    EXPECT_GT(s.content.get<Rect>().anchoredPosition.y - before, 60);
    EXPECT_LT(s.scroll.normalizedPosition().y, 1);
}

TEST(EngineUiScroll, TheViewportClipsDrawingAndTouches) {
    ScrollList s;
    // Item 2 spans 330..430, the view's bottom is at 350.
    s.f.in.tap(UiFrame::window({500, 340}));
    // Both taps are on item 2 and go in before a single frame. The one at 340 falls below the
    // view's edge and must be lost, so the counts come out as one.
    s.f.in.tap(UiFrame::window({500, 360}));
    s.f.run();
    EXPECT_EQ(s.clicks[2], 1);
    EXPECT_EQ(s.totalClicks(), 1);

    render::DrawList list;
    drawCanvases(list);
    int clipped = 0;
    for (auto& b : list.batches())
        if (b.clipped) {
            ++clipped;
            // Window y runs downwards, so `y + height` is the lower edge of the clip, which has to
            // meet the view's bottom at 350.
            EXPECT_NEAR(b.clip.y + b.clip.height, UiFrame::window({0, 350}).y, 1e-3);
        }
    // Without this, a drawing with no clipped batch at all would pass the loop unnoticed.
    EXPECT_GT(clipped, 0);
}

TEST(EngineUiScroll, PulledPastTheEndItSpringsBackAndAFlingSlowsDown) {
    ScrollList s;
    // A reference, so it follows the list through the whole test, while `rest` keeps the starting
    // value.
    auto& pos = s.content.get<Rect>().anchoredPosition;
    float rest = pos.y;
    // The view takes the touch from the item once it has moved 20 units, and follows from there.
    s.f.in.pressAt(UiFrame::window({500, 500}));
    s.f.in.moveTo(UiFrame::window({500, 480}));
    s.f.in.moveTo(UiFrame::window({500, 380}));
    s.f.run();
    EXPECT_LT(pos.y, rest);
    EXPECT_GT(pos.y, rest - 100) << "a pull past the end shows less than the pull";
    s.f.in.release();
    s.f.run(60);
    EXPECT_NEAR(pos.y, rest, 0.5f);

    // A quick flick upwards carries on after the release, slower and slower.
    s.f.in.pressAt(UiFrame::window({500, 400}));
    for (int i = 1; i <= 5; ++i) {
        // One step of 30 a frame gives the flick its speed. The list can scroll 1090 - 300 = 790
        // units, so the 150 covered here leave room to glide on after the release.
        s.f.in.moveTo(UiFrame::window({500, 400 + 30.0f * i}));
        s.f.run();
    }
    s.f.in.release();
    s.f.run();
    float atRelease = pos.y, speed = s.scroll.velocity().y;
    EXPECT_GT(speed, 0);
    s.f.run(10);
    EXPECT_GT(pos.y, atRelease);
    EXPECT_LT(s.scroll.velocity().y, speed);

    // The wheel scrolls, and stops at the end.
    s.scroll.setNormalizedPosition({0, 1});
    // The pointer is put over the view first, so that the wheel turns there. A step of -1 moves
    // towards the end of the list, and the +100 that follows overshoots the top by far yet must
    // stop exactly at `rest`.
    s.f.in.moveTo(UiFrame::window({500, 500}));
    s.f.in.wheel({0, -1});
    s.f.run();
    EXPECT_NEAR(pos.y, rest + s.scroll.wheelStep, 1e-3);
    s.f.in.wheel({0, 100});
    s.f.run();
    EXPECT_NEAR(pos.y, rest, 1e-3);
}

TEST(EngineUiScroll, AScrollbarShowsThePlaceAndMovesTheView) {
    ScrollList s;
    auto& track = UiFrame::picture(s.f.canvas, "Bar", {720, 500}, {20, 300});
    auto& bar = track.add<Scrollbar>();
    bar.handle = UiFrame::picture(track, "Handle", {10, 150}, {20, 20}).get<Rect>();
    s.scroll.verticalScrollbar = bar;
    s.f.run(); // the view starts and takes up its bar
    // The handle's share of the track is the visible part of the list, 300 of 1090. The value runs
    // from 1 at the top of the list to 0 at its bottom.
    EXPECT_NEAR(bar.handleSize(), 300.0f / 1090, 1e-4);
    EXPECT_FLOAT_EQ(bar.value(), 1);

    s.scroll.setNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4);
    // A press on the bottom of the track brings the bottom of the list into view.
    s.f.in.tap(UiFrame::window({720, 352}));
    s.f.run();
    EXPECT_NEAR(s.scroll.normalizedPosition().y, 0, 1e-4);
    EXPECT_NEAR(bar.handle->worldRect().min.y, 350, 1e-3);
}

TEST(EngineUiSlider, PressOnTheTrackJumpsAndTheHandleKeepsItsGrip) {
    UiFrame f;
    auto& o = UiFrame::picture(f.canvas, "Slider", {500, 500}, {400, 40});
    auto& slider = o.add<Slider>();
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    slider.handle = UiFrame::picture(o, "Handle", {0, 20}, {20, 40}).get<Rect>();
    std::vector<float> told;
    slider.onChanged.add([&](float v) { told.push_back(v); });

    // The track runs from 300 to 700. At 0.37 of it the value 3.7 rounds to 4, at 0.8 it is 8, and
    // 900 lies past the end and is held at 10. All events go in before one frame, yet each change
    // is told in order, and the release tells nothing new.
    f.in.pressAt(UiFrame::window({300 + 0.37f * 400, 500}));
    f.in.moveTo(UiFrame::window({300 + 0.8f * 400, 500}));
    f.in.moveTo(UiFrame::window({900, 500}));
    f.in.release();
    f.run();
    EXPECT_EQ(told, (std::vector<float>{4, 8, 10}));
    EXPECT_EQ(slider.handle->anchorMin.x, 1);

    slider.wholeNumbers = false;
    slider.maxValue = 1;
    slider.setValue(0.5f);
    f.run();
    // At 0.5 the handle spans 490..510, so this takes hold 8 units off its middle and the value
    // must not move. The drag of 40 then adds 40 / 400 = 0.1. A handle that jumped to the touch
    // would read 0.62 instead of 0.6.
    f.in.pressAt(UiFrame::window({508, 500})); // on the handle, right of its middle
    f.run();
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    f.in.moveTo(UiFrame::window({548, 500}));
    f.run();
    EXPECT_NEAR(slider.value(), 0.6f, 1e-5);
}

TEST(EngineUiLabel, BestFitShrinksALongTextAndKeepsItInside) {
    UiFrame f;
    auto& o = UiFrame::placed(f.canvas, "Text", {500, 500}, {300, 60});
    auto& label = o.add<Label>();
    label.bestFit = true;
    label.minSize = 10;
    label.maxSize = 48;
    label.text = "Hi";
    EXPECT_FLOAT_EQ(label.shownSize(), 48);

    label.text = "A long line of text that cannot possibly fit this box at the largest size";
    float size = label.shownSize();
    EXPECT_LT(size, 48);
    EXPECT_GE(size, 10);
    // Measures a copy of the style at the size found, wrapped at the box's width of 300, so the
    // fit is checked apart from the label's own answer.
    text::Style at = label.style;
    at.size = size;
    Vec2 m = text::measure(label.text, at, 300);
    EXPECT_LE(m.x, 300);
    EXPECT_LE(m.y, 60);

    // Too long even at the smallest size: still drawn within the rectangle.
    label.text = std::string(200, 'w');
    render::DrawList list;
    drawCanvases(list);
    ASSERT_FALSE(list.vertices().empty());
    // The box spans 350..650 by 470..530. Window y runs downwards, so the low corner comes from
    // the canvas top, 530, and the high one from its bottom, 470.
    Vec2 lo = UiFrame::window({350, 530}), hi = UiFrame::window({650, 470});
    for (auto& v : list.vertices()) {
        EXPECT_GE(v.position.x, lo.x - 1e-3);
        EXPECT_LE(v.position.x, hi.x + 1e-3);
        EXPECT_GE(v.position.y, lo.y - 1e-3);
        EXPECT_LE(v.position.y, hi.y + 1e-3);
    }
}

TEST(EngineUiTextField, APasswordShowsDotsAndKeepsWhatWasTyped) {
    UiFrame f;
    auto& o = UiFrame::picture(f.canvas, "Field", {500, 500}, {400, 80});
    auto& field = o.add<TextField>();
    field.password = true;
    // The limit counts characters, not bytes: the accented letter takes two bytes, yet of the
    // eight characters typed below six are kept, and only the two exclamation marks are dropped.
    field.characterLimit = 6;
    auto& shown = UiFrame::placed(o, "Text", {200, 40}, {400, 80}).add<Label>();
    auto& hint = UiFrame::placed(o, "Hint", {200, 40}, {400, 80}).add<Label>();
    hint.text = "Password";
    field.textLabel = shown;
    field.placeholderLabel = hint;
    std::vector<std::string> submitted;
    field.onSubmit.add([&](const std::string& t) { submitted.push_back(t); });

    f.in.tap(UiFrame::window({500, 500}));
    f.run();
    ASSERT_TRUE(field.focused());
    EXPECT_TRUE(f.in.textInputHidden());

    f.in.text("s\xc3\xa9");
    f.in.text("cret!!");
    f.run();
    // The literal is split because a hex escape takes in every hex digit after it: the `c` of
    // "cret" would otherwise become part of `\xa9`.
    EXPECT_EQ(field.text(), "s\xc3\xa9"
                            "cret");
    EXPECT_EQ(shown.text, "\u2022\u2022\u2022\u2022\u2022\u2022");
    EXPECT_FALSE(hint.enabled());

    f.in.key("Backspace", true);
    f.in.key("Backspace", false);
    f.in.key("Return", true);
    f.run();
    // Backspace took off the last letter, and what is submitted is the typed text, not the dots on
    // show. Return also gives up the focus, which is why the field has to be tapped again below.
    EXPECT_EQ(submitted, (std::vector<std::string>{"s\xc3\xa9"
                                                   "cre"}));
    EXPECT_EQ(shown.text, "\u2022\u2022\u2022\u2022\u2022");
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(f.in.textInputActive());

    // A press anywhere else takes the keyboard away.
    f.in.tap(UiFrame::window({500, 500}));
    f.run();
    ASSERT_TRUE(field.focused());
    f.in.tap(UiFrame::window({1500, 900}));
    f.run();
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(f.in.textInputActive());
}

} // namespace
