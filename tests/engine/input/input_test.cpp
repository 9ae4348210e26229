// How touches are delivered: order, interface before world, front before back, and what is skipped.
#include "../ui/ui_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using engine::testing::TouchJournal;
using engine::testing::UiFrame;
using Journal = std::vector<std::string>;

namespace {

/// A square of world units around its object.
class SquareCollider : public Collider {
public:
    float half = 0.5f;
    bool containsPoint(Vec2 p) const override {
        Vec3 c = object().position();
        return std::fabs(p.x - c.x - offset.x) <= half && std::fabs(p.y - c.y - offset.y) <= half;
    }
    ColliderShape shape() const override {
        ColliderShape s;
        s.points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        return s;
    }
};

TEST(EngineInput, PressDragReleaseAndTapComeInOrderToThePressedThing) {
    struct Case {
        const char* name;
        std::vector<Vec2> path; ///< canvas points after the press at A
        Journal expected;
    };
    Vec2 a{400, 500}, b{800, 500};
    std::vector<Case> cases{
        {"released where it went down",
         {a},
         {"A.press", "A.enter", "A.drag", "A.release", "A.tap", "A.exit"}},
        {"enters and leaves another thing while dragged",
         {b, a},
         {"A.press", "A.enter", "A.drag", "A.exit", "B.enter", "A.drag", "B.exit", "A.enter", "A.release",
          "A.tap", "A.exit"}},
        {"released over another thing: no tap",
         {b},
         {"A.press", "A.enter", "A.drag", "A.exit", "B.enter", "A.release-away", "B.exit"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiFrame f;
        Journal journal;
        for (auto [name, at] : {std::pair{"A", a}, std::pair{"B", b}})
            UiFrame::picture(f.canvas, name, at, {200, 200}).add<TouchJournal>().journal = &journal;
        f.in.pressAt(UiFrame::window(a));
        for (Vec2 p : c.path) f.in.moveTo(UiFrame::window(p));
        f.in.release();
        f.run();
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(EngineInput, TheMouseDoesNotHover) {
    UiFrame f;
    Journal journal;
    UiFrame::picture(f.canvas, "A", {400, 500}, {200, 200}).add<TouchJournal>().journal = &journal;
    f.in.moveTo(UiFrame::window({400, 500}));
    f.run();
    EXPECT_TRUE(journal.empty());
}

TEST(EngineInput, WithMultiTouchOffOnlyTheFirstFingerDownIsFollowedUntilItLifts) {
    struct Case {
        bool multiTouch;
        Journal expected;
    };
    std::vector<Case> cases{
        {true,
         {"A.press", "A.enter", "B.press", "B.enter", "B.drag", "B.release", "B.tap", "B.exit", "A.release",
          "A.tap", "A.exit", "B.press", "B.enter", "B.release", "B.tap", "B.exit"}},
        {false,
         {"A.press", "A.enter", "A.release", "A.tap", "A.exit", "B.press", "B.enter", "B.release", "B.tap",
          "B.exit"}},
    };
    Vec2 a{400, 500}, b{800, 500};
    for (auto& c : cases) {
        SCOPED_TRACE(c.multiTouch ? "on" : "off");
        UiFrame f;
        f.in.multiTouch = c.multiTouch;
        Journal journal;
        for (auto [name, at] : {std::pair{"A", a}, std::pair{"B", b}})
            UiFrame::picture(f.canvas, name, at, {200, 200}).add<TouchJournal>().journal = &journal;
        f.in.pressAt(UiFrame::window(a), 0);
        f.in.pressAt(UiFrame::window(b), 1);
        f.in.moveTo(UiFrame::window(b + Vec2{5, 0}), 1);
        f.run();
        EXPECT_EQ(f.in.touching(1), c.multiTouch);
        f.in.release(1);
        f.in.release(0);
        f.in.tap(UiFrame::window(b), 1); // a new touch once the first has lifted
        f.run();
        EXPECT_EQ(journal, c.expected);
    }
}

TEST(EngineInput, InterfaceTakesThePressSoTheWorldDoesNotGetIt) {
    UiFrame f;
    Journal journal;
    f.w.create("Camera").add<render::Camera>();
    auto& thing = f.w.create("Thing");
    thing.add<SquareCollider>();
    thing.add<TouchJournal>().journal = &journal;
    Vec2 centre = screen().windowToCanvas({800, 400}); // the camera's centre, world (0, 0)
    auto& cover = UiFrame::picture(f.canvas, "Cover", centre, {100, 100});
    cover.add<TouchJournal>().journal = &journal;

    f.in.tap({800, 400});
    f.run();
    EXPECT_EQ(journal, (Journal{"Cover.press", "Cover.enter", "Cover.release", "Cover.tap", "Cover.exit"}));

    // With the cover hidden the world thing gets it; with its collider disabled nothing does.
    journal.clear();
    cover.setActive(false);
    f.in.tap({800, 400});
    f.run();
    EXPECT_EQ(journal, (Journal{"Thing.press", "Thing.enter", "Thing.release", "Thing.tap", "Thing.exit"}));
    journal.clear();
    thing.get<SquareCollider>().setEnabled(false);
    f.in.tap({800, 400});
    f.run();
    EXPECT_TRUE(journal.empty());
}

TEST(EngineInput, TheFrontControlWinsAndHiddenOrDisabledOnesGetNothing) {
    struct Case {
        const char* name;
        void (*change)(Object& front);
        int frontClicks, backClicks;
    };
    std::vector<Case> cases{
        {"front (last sibling) wins", [](Object&) {}, 1, 0},
        {"hidden front: the back one", [](Object& o) { o.setActive(false); }, 0, 1},
        {"disabled front button still takes it", [](Object& o) { o.get<ui::Button>().setEnabled(false); }, 0,
         0},
        {"non-interactable front button still takes it",
         [](Object& o) { o.get<ui::Button>().interactable = false; }, 0, 0},
        {"front in a non-interactable group", [](Object& o) { o.add<ui::AlphaGroup>().interactable = false; },
         0, 0},
        {"front in a group that lets touches through",
         [](Object& o) { o.add<ui::AlphaGroup>().blocksTouches = false; }, 0, 1},
        {"disabled front picture: the back one", [](Object& o) { o.get<ui::Image>().setEnabled(false); }, 0,
         1},
        {"front squashed to nothing: the back one",
         [](Object& o) {
             o.localScale = {0, 1, 1};
         },
         0, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiFrame f;
        int clicks[2] = {0, 0};
        Object* buttons[2];
        for (int i = 0; i < 2; ++i) {
            buttons[i] = &UiFrame::picture(f.canvas, i ? "Front" : "Back", {500, 500}, {200, 100});
            buttons[i]->add<ui::Button>().onClick.add([&clicks, i] { ++clicks[i]; });
        }
        c.change(*buttons[1]);
        f.in.tap(UiFrame::window({500, 500}));
        f.run();
        EXPECT_EQ(clicks[1], c.frontClicks);
        EXPECT_EQ(clicks[0], c.backClicks);
    }
}

TEST(EngineInput, TouchesOnAPictureInsideAButtonGoToTheButton) {
    UiFrame f;
    int clicks = 0;
    auto& button = UiFrame::picture(f.canvas, "Button", {500, 500}, {300, 120});
    button.add<ui::Button>().onClick.add([&] { ++clicks; });
    UiFrame::picture(button, "Icon", {50, 60}, {60, 60});
    f.in.tap(UiFrame::window({500 - 150 + 50, 500}));
    f.run();
    EXPECT_EQ(clicks, 1);
}

TEST(EngineInput, ButtonRunsItsHandlersInOrderAndAnErrorEndsOnlyOne) {
    UiFrame f;
    std::vector<int> order;
    auto& button = UiFrame::picture(f.canvas, "Button", {500, 500}, {300, 120}).add<ui::Button>();
    int sounds = 0;
    button.pressSound = [&] { ++sounds; };
    button.onClick.add([&] { order.push_back(1); });
    button.onClick.add([&] {
        order.push_back(2);
        throw std::runtime_error("broken handler");
    });
    button.onClick.add([&] { order.push_back(3); });
    std::size_t errorsBefore = f.w.errors().entries.size();
    f.in.tap(UiFrame::window({500, 500}));
    f.run();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(f.w.errors().entries.size(), errorsBefore + 1);
}

TEST(EngineInput, ButtonSquashesWhileHeldAndEasesBack) {
    UiFrame f;
    auto& o = UiFrame::picture(f.canvas, "Button", {500, 500}, {300, 120});
    o.localScale = {2, 2, 1};
    o.add<ui::Button>();
    f.in.pressAt(UiFrame::window({500, 500}));
    f.run(30);
    EXPECT_NEAR(o.localScale.x, 2 * 0.95f, 1e-3);
    f.in.release();
    f.run();
    EXPECT_GT(o.localScale.x, 2 * 0.95f);
    EXPECT_LT(o.localScale.x, 2.0f) << "eases back rather than jumping";
    f.run(30);
    EXPECT_FLOAT_EQ(o.localScale.x, 2.0f);
}

TEST(EngineInput, TargetsListWhatATapWouldReachWithItsText) {
    UiFrame f;
    f.w.create("Camera").add<render::Camera>();
    auto& thing = f.w.create("Thing");
    thing.localPosition = {-3, 0, 0};
    thing.add<SquareCollider>();

    int clicks = 0;
    auto& ok = UiFrame::picture(f.canvas, "Ok", {500, 500}, {300, 120});
    ok.add<ui::Button>().onClick.add([&] { ++clicks; });
    auto& text = UiFrame::placed(ok, "Text", {150, 60}, {300, 120});
    text.add<ui::Label>().text = "Okay";
    // A button under a full cover is not reachable; a bare picture answers nothing.
    auto& hidden = UiFrame::picture(f.canvas, "Behind", {1500, 500}, {100, 100});
    hidden.add<ui::Button>();
    UiFrame::picture(f.canvas, "Cover", {1500, 500}, {400, 400});

    auto targets = f.in.targets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].object.get(), &ok);
    EXPECT_EQ(targets[0].label, "Okay");
    EXPECT_TRUE(targets[0].interface);
    EXPECT_EQ(targets[1].object.get(), &thing);
    EXPECT_FALSE(targets[1].interface);
    EXPECT_NEAR(targets[1].window.x, 800 - 3 * 80, 1e-3); // 80 window pixels to a world unit
    f.in.tap(targets[0].window);
    f.run();
    EXPECT_EQ(clicks, 1);
}

TEST(EngineInput, TiltFollowsTheSensorElseArrowKeysElseASidewaysDrag) {
    UiFrame f;
    f.in.key("Left", true);
    f.run();
    EXPECT_EQ(f.in.tilt(), -1);
    EXPECT_TRUE(f.in.keyDown("left"));
    f.in.key("LEFT", false);
    f.in.pressAt({800, 400});
    f.in.moveTo({800 + 160, 400}); // half of a full tilt's drag (a fifth of the width)
    f.run();
    EXPECT_FALSE(f.in.keyHeld("Left"));
    EXPECT_NEAR(f.in.tilt(), 0.5f, 1e-5);
    f.in.tilt(-0.25f);
    f.run();
    EXPECT_FLOAT_EQ(f.in.tilt(), -0.25f);
}

} // namespace
