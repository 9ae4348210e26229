// The small scroll and strip widgets of the interface.
#include "engine/engine.h"
#include "engine/input/touch.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "shell/fade_scrollbar.h"
#include "shell/move_children_around_perimeter.h"
#include "shell/scroll_bar_pos_start.h"
#include "shell/smooth_scrolling.h"

#include "support/frames.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Gives every test here a world with a scene of the same name, without repeating it.
struct Frames : testing_support::Frames {
    Frames() : testing_support::Frames("Scene") {}
};
} // namespace

TEST(ShellScrollWidgets, ScrollbarStaysWhileMovingAndFadesWhenStill) {
    Frames f;
    auto& bar = f.w.create("Bar").add<ui::Scrollbar>();
    auto& fader = f.w.create("Fader").add<FadeScrollbar>();
    fader.scrollbar = bar;
    f.run();
    // The fader has found the group by itself during the first frame. The test stops here if it
    // has not, because the next line reads through it.
    ASSERT_TRUE(fader.scrollbarCanvasGroup);
    float& alpha = fader.scrollbarCanvasGroup->alpha;

    // Keep scrolling for two seconds: the bar never fades.
    for (int i = 0; i < 120; ++i) {
        // Each step is as small as the change ignored further down, yet the bar stays visible:
        // small steps in a row add up and count as moving.
        bar.setValue((i + 1) * 0.005f);
        f.run();
        ASSERT_FLOAT_EQ(alpha, 1) << i;
    }
    // A change within the sensitivity does not count as a move.
    bar.setValue(0.8f);
    // 50 frames and the 15 after the tiny change make 65, just over the second of waiting. Had the
    // change counted, the wait would have begun anew and the bar would still be fully visible.
    f.run(50);
    bar.setValue(0.805f);
    f.run(15);
    EXPECT_LT(alpha, 1);
    // A real move shows it again; it starts fading a second later and is clear within half a second.
    bar.setValue(0.83f);
    // The bar is back at the moment of the change, before another frame runs.
    EXPECT_FLOAT_EQ(alpha, 1);
    // 59 frames stay just short of the second. With 15 more the bar is about 0.23 s into its
    // half-second fade, near the middle; the last 20 bring it to about 1.57 s, past the end.
    f.run(59);
    EXPECT_FLOAT_EQ(alpha, 1);
    f.run(15);
    EXPECT_GT(alpha, 0.2f);
    EXPECT_LT(alpha, 0.8f);
    f.run(20);
    EXPECT_FLOAT_EQ(alpha, 0);
}

TEST(ShellScrollWidgets, ArrowsShowOnlyWhereMoreOfTheListLies) {
    Frames f;
    auto& o = f.w.create("Bar");
    // The object stays inactive until its arrows exist and its parts are added, so the opening
    // code runs once, on a complete bar.
    o.setActive(false);
    auto& bar = o.add<ui::Scrollbar>();
    auto& holder = o.addChild("Sliding").addChild("Arrows");
    auto& up = holder.addChild("Up");
    auto& down = holder.addChild("Down");
    o.add<ScrollBarPosStart>();
    o.setActive(true);
    EXPECT_FLOAT_EQ(bar.value(), 1);

    // arrow0 is the expected state of Up and arrow1 that of Down.
    struct Case {
        float size, value;
        bool arrow0, arrow1;
    };
    // Value 1 is the top of the list, so only Down shows there, and 0 is the bottom. With a handle
    // of 0.1 neither arrow shows, wherever the bar stands.
    for (Case c : {Case{0.2f, 1, false, true},
                   {0.2f, 0, true, false},
                   {0.2f, 0.5f, true, true},
                   {0.1f, 0.5f, false, false},
                   {0.1f, 1, false, false}}) {
        bar.setHandleSize(c.size);
        bar.setValueWithoutNotify(c.value);
        f.run(1, 0.2f); // past the delayed resets of the opening
        // The resets may have moved the bar during the frame just run, so the value is set once
        // more before the arrows are judged.
        bar.setValueWithoutNotify(c.value);
        f.run();
        EXPECT_EQ(up.activeSelf(), c.arrow0) << c.size << " " << c.value;
        EXPECT_EQ(down.activeSelf(), c.arrow1) << c.size << " " << c.value;
    }
}

TEST(ShellScrollWidgets, ScrollbarOpensAtItsEndAgainAfterTheLayoutSettles) {
    Frames f;
    auto& o = f.w.create("Bar");
    o.setActive(false);
    auto& bar = o.add<ui::Scrollbar>();
    auto& holder = o.addChild("Sliding").addChild("Arrows");
    holder.addChild("Up");
    holder.addChild("Down");
    // Reversed, the bar opens at 0 instead of 1; this is set before activation because the opening
    // reads it.
    o.add<ScrollBarPosStart>().reverse = true;
    o.setActive(true);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    // Stands for a layout that shifts the bar after opening; within four frames the bar is back at
    // its end.
    bar.setValue(0.6f);
    f.run(4);
    EXPECT_FLOAT_EQ(bar.value(), 0);
}

TEST(ShellScrollWidgets, SmoothScrollingGlidesTowardsTheDraggedPlace) {
    Frames f;
    auto& o = f.w.create("Content");
    auto& rect = ui::Rect::of(o);
    rect.anchoredPosition = {0, 300};
    auto& glide = o.add<SmoothScrolling>();
    f.run(60);
    // With no drag yet the target is y 0: of the 300 units less than 2 are left after a second.
    EXPECT_LT(rect.anchoredPosition.y, 2);

    Touch drag;
    drag.canvasDelta = {40, 100};
    float before = rect.anchoredPosition.y;
    // The drag moves the target, not the content. One frame then covers between 5 and 20 of the
    // 100 units, and two seconds cover nearly all of them.
    glide.onDrag(drag);
    f.run();
    EXPECT_GT(rect.anchoredPosition.y, before + 5);
    EXPECT_LT(rect.anchoredPosition.y, before + 20);
    f.run(120);
    EXPECT_NEAR(rect.anchoredPosition.y, before + 100, 0.5f);
    // The 40 units sideways are ignored; the content glides only up and down.
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0);
    glide.onRelease(drag);
    EXPECT_EQ(glide.startPosition, rect.anchoredPosition);
}

TEST(ShellScrollWidgets, ChildrenWalkTheCornersOfTheRectangle) {
    Frames f;
    auto& frame = f.w.create("Frame");
    // The beads are placed when the object becomes active, so the rectangle's size and the
    // children have to be there first.
    frame.setActive(false);
    auto& rect = ui::Rect::of(frame);
    rect.setSize({4, 4});
    frame.localPosition = {10, 10, 0};
    for (int i = 0; i < 4; ++i) frame.addChild("Bead" + std::to_string(i));
    auto& walk = frame.add<MoveChildrenAroundPerimeter>();
    frame.setActive(true);

    // Bottom left, top left, top right, bottom right.
    std::vector<Vec2> corners{{8, 8}, {8, 12}, {12, 12}, {12, 8}};
    for (int i = 0; i < 4; ++i) {
        Vec3 p = frame.child(i).position();
        EXPECT_NEAR(p.x, corners[i].x, 1e-4f);
        EXPECT_NEAR(p.y, corners[i].y, 1e-4f);
        EXPECT_EQ(walk.currentCornerIndices[i], i);
    }
    // A side is 4 units long and a bead covers 2 units a second, so bead 0 goes from (8, 8) to (8,
    // 10).
    f.run(60, 1.0f / 60); // 2 units: halfway along a side
    EXPECT_NEAR(frame.child(0).position().y, 10, 0.05f);
    EXPECT_NEAR(frame.child(0).position().x, 8, 1e-4f);
    // The one frame beyond the second makes sure that the corner is reached despite rounding. Bead
    // 3 leaves the last corner, so its index wraps from 3 to 0.
    f.run(61, 1.0f / 60);
    EXPECT_EQ(walk.currentCornerIndices[0], 1);
    EXPECT_EQ(walk.currentCornerIndices[3], 0);

    walk.StopMoving();
    Vec3 held = frame.child(1).position();
    f.run(10);
    EXPECT_EQ(frame.child(1).position(), held);
}

TEST(ShellScrollWidgets, BeadsStartingMidSideHeadForTheSecondCorner) {
    Frames f;
    auto& frame = f.w.create("Frame");
    frame.setActive(false);
    ui::Rect::of(frame).setSize({4, 4});
    for (int i = 0; i < 8; ++i) frame.addChild("Bead" + std::to_string(i));
    auto& walk = frame.add<MoveChildrenAroundPerimeter>();
    frame.setActive(true);
    // Eight beads are spread evenly over four sides: the even ones sit on corners 0 to 3 and keep
    // that index, the odd ones sit mid-side and get 0. The index names the corner left behind, so
    // they all head for corner 1.
    EXPECT_EQ(walk.currentCornerIndices, (std::vector<int>{0, 0, 1, 0, 2, 0, 3, 0}));
    Vec3 p = frame.child(1).position();
    EXPECT_NEAR(p.x, -2, 1e-4f);
    EXPECT_NEAR(p.y, 0, 1e-4f);
    // Bead 1 cuts across towards the top left corner (−2, 2), already on its line.
    f.run(30);
    EXPECT_NEAR(frame.child(1).position().y, 1, 0.05f);
    // Bead 5, midway down the right side, cuts across the middle towards the same corner.
    Vec3 across = frame.child(5).position();
    // Bead 5 starts at (2, 0) and aims for (−2, 2). One unit along that line brings it to about
    // (1.1, 0.45), whereas walking its own side would have left x at 2.
    EXPECT_LT(across.x, 2);
    EXPECT_GT(across.y, 0);
    EXPECT_LT(across.y, 2);
}

TEST(ShellScrollWidgets, PerimeterWithoutARectangleDoesNothing) {
    Frames f;
    auto& frame = f.w.create("Frame");
    frame.addChild("Bead");
    auto& walk = frame.add<MoveChildrenAroundPerimeter>();
    f.run();
    // The child is there, but without a rectangle there are no corners to walk, so it is not even
    // collected.
    EXPECT_FALSE(walk.isMoving);
    EXPECT_TRUE(walk.children.empty());
}
