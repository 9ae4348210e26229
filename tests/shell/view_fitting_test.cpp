// The location view's drag and the fitting of a location's root to the screen's shape.
#include "engine/engine.h"
#include "engine/input/touch.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "shell/camera_follow.h"
#include "shell/change_for_locations_in.h"
#include "shell/change_for_locations_out.h"
#include "shell/ignor_collaider_on_button.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// A location as the scenes lay it out: root → view (y −95) → holder → drag surface.
struct Location {
    // Declared before w, because members are initialised in this order and w is taken from the
    // engine.
    Engine engine;
    World& w = engine.world();
    Object* root = nullptr;
    Object* view = nullptr;
    CameraFollow* drag = nullptr;
    ChangeForLocationsOut* fit = nullptr;

    explicit Location(const char* rootName = "Home") {
        // The screen and both guards are global state that outlives a Location. They are reset
        // here so that each Location starts from the same shape and with dragging allowed.
        screen() = Screen{};
        IgnorCollaiderOnButton::check = true;
        IgnorCollaiderOnButton::backCheck = true;
        w.addScene("Scene", [&](Scene& s) {
            root = &s.create(rootName);
            fit = &root->add<ChangeForLocationsOut>();
            view = &root->addChild("View");
            view->localPosition = {0, -95, 0};
            auto& surface = view->addChild("Holder").addChild("Drag");
            surface.add<BoxCollider>();
            drag = &surface.add<CameraFollow>();
            // The drag surface moves the view two levels above it, not itself, so a drag carries
            // the whole content of the view.
            drag->GOnject = Ref<Object>(*view);
            s.create("Camera").add<ChangeForLocationsIn>();
        });
        w.loadNow("Scene");
    }
    void run(float seconds) {
        // Rounds to the nearest number of frames, so a product such as 0.1 * 60 that falls just
        // under 6 still runs six.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.step(1.0f / 60);
    }
    static Touch at(float y) {
        Touch t;
        t.world = {0, y, 0};
        return t;
    }
    /// Drags the view from pointer y 0 to `to`, then lifts.
    void drag_(float to) {
        // The press at 0 sets the point that the movement is measured from, so `to` is the whole
        // distance the pointer travels.
        drag->onPress(at(0));
        drag->onDrag(at(to));
        drag->onRelease(at(to));
    }
};

} // namespace

TEST(ShellViewDrag, FollowsTheFingerWithAGainAndSnapsToTheNearerRest) {
    struct Case {
        float start, pointer, rest;
    };
    // The view moves by 1.25 times the pointer's movement, then rests by where it was let go.
    for (Case c : {Case{-97, -2.4f, -104.99f}, {-97, -2.392f, -95}, {-99, 0.8f, -95}}) {
        // The middle between the rests -95 and -104.99 is -99.995. From -97, a pull of -2.4 gives
        // -97 - 3 = -100, just below it, and goes down. A pull of -2.392 gives -99.99, just above
        // it, and goes up.
        SCOPED_TRACE(c.pointer);
        Location l;
        l.view->localPosition.y = c.start;
        l.run(0.1f);
        l.drag_(c.pointer);
        EXPECT_NEAR(l.view->position().y, c.start + 1.25f * c.pointer, 1e-4f);
        l.run(1.4f);
        EXPECT_NEAR(l.view->position().y, c.start + 1.25f * c.pointer, 1e-4f) << "no snap before 1.5 s";
        l.run(1.5f);
        EXPECT_NEAR(l.view->position().y, c.rest, 1e-3f);
    }
}

TEST(ShellViewDrag, APressCancelsTheSnapAndTheGuardStopsTheDrag) {
    Location l;
    l.view->localPosition.y = -97;
    l.run(0.1f);
    l.drag_(-2.4f);
    l.run(1.0f);
    // The press comes one second after the release, within the 1.5 seconds that the snap waits.
    l.drag->onPress(Location::at(0));
    l.run(2.0f);
    EXPECT_NEAR(l.view->position().y, -100, 1e-4f) << "the pending snap was cancelled";

    IgnorCollaiderOnButton::check = false;
    // With the guard down the drag must be ignored. Otherwise a pointer movement of 2 would lift
    // the view by 2.5, to -97.5.
    l.drag->onDrag(Location::at(2));
    EXPECT_NEAR(l.view->position().y, -100, 1e-4f);
    l.drag->onRelease(Location::at(2));
    l.run(3.0f);
    EXPECT_NEAR(l.view->position().y, -104.99f, 1e-3f) << "the release still snaps";
}

TEST(ShellViewDrag, TheClampKeepsTheViewInItsBandAndTheSnapHoldsIt) {
    Location l;
    l.view->localPosition.y = -90;
    l.run(0.05f);
    // Positions outside the band from -95 to -104.99 are brought to the nearer edge within a few
    // frames, whoever set them.
    EXPECT_FLOAT_EQ(l.view->position().y, -95);
    l.view->localPosition.y = -120;
    l.run(0.05f);
    EXPECT_FLOAT_EQ(l.view->position().y, -104.99f);
    // The target is settled while the view is at the lower rest. The later move to -99 is nearer
    // to -95, yet the view still returns to -104.99.
    l.drag->StartAnim();
    l.run(0.5f);
    l.view->localPosition.y = -99;
    l.run(2.5f);
    EXPECT_NEAR(l.view->position().y, -104.99f, 1e-3f) << "the snap pulls the view back";
}

TEST(ShellScreenFitting, StretchesByTheScreensShape) {
    struct Case {
        int width, height;
        const char* root;
        bool miniGame;
        float x, y, viewScaleY;
    };
    // The width factor is 0.5022 times width / height: 1600 / 800 gives 1.0044 and 2.6 gives
    // 1.30572, which one root name holds to 1.22. A shape of 1.45 or less gets the square layout,
    // so 1450x1000 is in and 14501x10000 is just out. A mini-game takes the factor on both axes
    // and leaves its view alone.
    for (Case c : {Case{1600, 800, "Home", false, 1.0044f, 1, 1},
                   {2600, 1000, "Сцена Кофе", false, 1.22f, 1, 1},
                   {2600, 1000, "Home", false, 1.30572f, 1, 1},
                   {1024, 768, "Home", false, 0.6696f, 1, 0.5f},
                   {1024, 768, "Game", true, 0.6696f, 0.6696f, 1},
                   {1450, 1000, "Home", false, 0.72819f, 1, 0.5f},
                   {14501, 10000, "Home", false, 0.72824f, 1, 1}}) {
        SCOPED_TRACE(c.width);
        Location l(c.root);
        l.fit->miniGame = c.miniGame;
        // The size is changed after the scene is loaded, so the fitting has to notice it while
        // running.
        screen().width = c.width;
        screen().height = c.height;
        l.run(0.1f);
        EXPECT_NEAR(l.root->localScale.x, c.x, 1e-4f);
        EXPECT_NEAR(l.root->localScale.y, c.y, 1e-4f);
        EXPECT_NEAR(l.view->localScale.y, c.viewScaleY, 1e-6f);
        bool square = c.viewScaleY == 0.5f;
        // In the square layout the view is halved in height and parked at -100, so there is
        // nothing to drag. The mini-game has the same shape but keeps its drag.
        EXPECT_EQ(l.drag->enabled(), !square);
        if (square) {
            EXPECT_EQ(l.view->localPosition, Vec3(0, -100, 0));
        }
    }
}

TEST(ShellScreenFitting, LeavingTheSquareLayoutRestoresTheViewAndItsDrag) {
    Location l;
    l.view->localPosition.y = -97;
    l.run(0.1f);
    l.drag_(-2.4f);
    // Two seconds are the 1.5 of waiting and half a second of movement, so the change of shape
    // meets a snap in progress.
    l.run(2.0f); // the snap to the bottom rest is running
    screen() = Screen{1024, 768};
    l.run(1.1f);
    EXPECT_EQ(l.view->localPosition, Vec3(0, -100, 0));
    screen() = Screen{1600, 800};
    l.run(1.1f);
    EXPECT_FLOAT_EQ(l.view->localScale.y, 1);
    // The view had been let go at -100, whose rest is -104.99. Standing at -95 shows that the old
    // snap was dropped and not merely paused.
    EXPECT_FLOAT_EQ(l.view->position().y, -95) << "the stopped snap does not pull it down again";
    EXPECT_TRUE(l.drag->enabled());
    EXPECT_TRUE(l.drag->object().get<BoxCollider>().enabled());
    EXPECT_TRUE(CameraFollow::check);
    l.drag_(-2);
    // -95 - 2 * 1.25 = -97.5, so the drag works with its usual gain after the return.
    EXPECT_NEAR(l.view->position().y, -97.5f, 1e-4f) << "the view can be dragged again";
}

TEST(ShellScreenFitting, AScreenshotPausesTheFittingUnscaled) {
    Location l;
    l.run(0.1f);
    l.view->localPosition.y = -101;
    // During a screenshot the root has its plain scale and the view goes to the upper rest. It is
    // moved to -101 beforehand so that the return to -95 can be seen.
    l.fit->Screen();
    l.run(0.05f);
    EXPECT_EQ(l.root->localScale, Vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(l.view->position().y, -95);
    // The fitting resumes on the next frames and gives the root its stretch for a 2:1 screen
    // again.
    l.fit->Back();
    l.run(0.05f);
    EXPECT_NEAR(l.root->localScale.x, 1.0044f, 1e-4f);
}
