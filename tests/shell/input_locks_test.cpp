// The input locks: the drag guard on buttons, the tag-wide switches, and a flower testing itself again
// when the locks lift.
#include "../engine/ui/ui_fixture.h"
#include "engine/app/host.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "garden/fluer.h"
#include "shell/closer_all_colider.h"
#include "shell/ignor_collaider_on_button.h"
#include "shell/save_system.h"
#include "shell_fixture.h"
#include "story/speech_character.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::UiFrame;

// These tests feed touches to a button that carries IgnorCollaiderOnButton, call the
// CloserAllColider switches on tagged objects, and check that unlocking makes each Fluer decide
// anew whether it can be tapped. The switches find their targets by the tags Collider, Button and
// Characters, so an object takes part through its tag and the parts it holds. The guard's check
// and backCheck are static and outlive a frame's objects, so the tests set both before any touch.
// The flower test also needs a simulated clock and saved times in place before its scene is shown.
TEST(ShellInputLocks, EveryTouchThatClearedTheGuardFreesTheViewWhenItEnds) {
    struct Case {
        const char* name;
        std::vector<Vec2> path; ///< canvas points after the press
        Vec2 press;
    };
    // The pictures are 200 wide and their places lie 400 apart, so button and plate never overlap
    // and the third point touches neither.
    Vec2 button{400, 500}, plate{800, 500}, empty{1200, 300};
    std::vector<Case> cases{
        {"pressed on the button, lifted on it", {button}, button},
        {"pressed on the button, lifted elsewhere", {empty}, button},
        {"slid onto the button from elsewhere, then off it", {button, plate}, plate},
        {"slid onto the button from nowhere and lifted there", {button}, empty},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        UiFrame f;
        // Both flags must be true at the start: check is what the button clears, and it does so
        // only while backCheck is true. The values left by the previous case would otherwise
        // decide this one.
        IgnorCollaiderOnButton::check = true;
        IgnorCollaiderOnButton::backCheck = true;
        UiFrame::picture(f.canvas, "Button", button, {200, 200}).add<IgnorCollaiderOnButton>();
        UiFrame::picture(f.canvas, "Plate", plate, {200, 200});
        f.in.pressAt(UiFrame::window(c.press));
        for (Vec2 p : c.path) f.in.moveTo(UiFrame::window(p));
        f.run();
        // Each path touches the button at some point. Leaving it again does not restore the flag;
        // in the third case the finger is already on the plate and check is still false.
        EXPECT_FALSE(IgnorCollaiderOnButton::check) << "the button cleared the guard";
        f.in.release();
        f.run();
        // Lifting the finger restores check wherever it happens, even if the press began off the
        // button. If it stayed false, the view would remain locked after the touch.
        EXPECT_TRUE(IgnorCollaiderOnButton::check);
    }
}

TEST(ShellInputLocks, ADragInProgressIsNotStoppedByAButtonAndSetCheckHolds) {
    UiFrame f;
    IgnorCollaiderOnButton::check = true;
    // A false backCheck stands for a drag already under way, and the button must then leave check
    // alone when the finger slides onto it.
    IgnorCollaiderOnButton::backCheck = false;
    auto& guard = UiFrame::picture(f.canvas, "Button", {400, 500}, {200, 200}).add<IgnorCollaiderOnButton>();
    f.in.pressAt(UiFrame::window({800, 500}));
    f.in.moveTo(UiFrame::window({400, 500}));
    f.run();
    EXPECT_TRUE(IgnorCollaiderOnButton::check);
    f.in.release();
    IgnorCollaiderOnButton::backCheck = true;
    IgnorCollaiderOnButton::check = false;
    guard.SetCheck(true);
    EXPECT_TRUE(IgnorCollaiderOnButton::check);
    f.run(5);
    // The value given to SetCheck has to survive further frames, with backCheck true again and no
    // finger down.
    EXPECT_TRUE(IgnorCollaiderOnButton::check);
}

namespace {

struct Locks {
    // Must stay above w, because members are initialised in the order they are declared and w is
    // taken from this engine.
    Engine engine;
    World& w = engine.world();
    Locks() {
        w.addScene("Scene", [](Scene&) {});
        w.loadNow("Scene");
    }
    Object& tagged(const std::string& name, const std::string& tag) {
        auto& o = w.create(name);
        o.tag = tag;
        return o;
    }
};

} // namespace

TEST(ShellInputLocks, ClassWideSwitchesReachEveryTaggedObjectAndSkipMissingParts) {
    Locks l;
    auto& item = l.tagged("Item", "Collider").add<BoxCollider>();
    // It has the tag but no collider. The static switches must pass over it and still reach the
    // others.
    l.tagged("Bare", "Collider");
    auto& button = l.tagged("Ok", "Button").add<ui::Button>();
    auto& visitor = l.tagged("Ch2", "Characters");
    auto& speech = visitor.add<SpeechCharacter>();
    auto& visitorButton = visitor.add<ui::Button>();

    // The argument is the enabled state to set, not whether to close: false turns the parts off. A
    // visitor has two parts, speech and button, and both must follow.
    CloserAllColider::ColseAllButtonsStatic(false);
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(button.enabled());
    EXPECT_FALSE(speech.enabled());
    EXPECT_FALSE(visitorButton.enabled());
    CloserAllColider::ColseAllButtonsStatic(true);
    EXPECT_TRUE(item.enabled() && button.enabled() && speech.enabled() && visitorButton.enabled());

    // ClickOff is narrower than the switch above: it stops talking and the tagged colliders but
    // leaves buttons working.
    CloserAllColider::ClickOff();
    EXPECT_FALSE(SpeechCharacter::TalkRadey);
    EXPECT_FALSE(item.enabled());
    EXPECT_TRUE(button.enabled());
}

TEST(ShellInputLocks, ParkingIsNotCountedAndMakesBodiesStatic) {
    Locks l;
    auto& o = l.tagged("Swing", "Collider");
    auto& first = o.add<BoxCollider>();
    auto& second = o.add<BoxCollider>();
    auto& third = o.add<BoxCollider>();
    auto& body = o.add<Body>();
    l.tagged("Bare", "Collider");
    CloserAllColider::DisPosCollider();
    CloserAllColider::DisPosCollider();
    // Two parks and one release leave the offset at 100, as shifts that add up would: 0 + 100 +
    // 100 − 100. So a release undoes one park, not all of them. The third collider on the object
    // is never moved, and the body is still static after the release.
    CloserAllColider::SetPosCollider();
    EXPECT_EQ(first.offset, Vec2(100, 100));
    EXPECT_EQ(second.offset, Vec2(100, 100));
    EXPECT_EQ(third.offset, Vec2(0, 0));
    EXPECT_EQ(body.type, BodyType::Static);
}

TEST(ShellInputLocks, SceneControlsRememberTheirObjectsAndStopAtAMissingPart) {
    Locks l;
    auto& a = l.tagged("A", "Collider").add<BoxCollider>();
    CloserAllColider& locks = l.w.create("Locks").add<CloserAllColider>();
    locks.Click();
    EXPECT_FALSE(a.enabled());
    // It gets the tag only after Click has noted its objects, and it is switched off by hand so
    // that a wrong wake-up by NotClick would show.
    auto& late = l.tagged("B", "Collider").add<BoxCollider>();
    late.setEnabled(false);
    locks.NotClick();
    // Thirty steps make 0.5 s and the twelve below bring it to 0.7 s, so the colliders return
    // after a delay somewhere between the two.
    for (int i = 0; i < 30; ++i) l.engine.step(1.0f / 60);
    EXPECT_FALSE(a.enabled());
    for (int i = 0; i < 12; ++i) l.engine.step(1.0f / 60);
    EXPECT_TRUE(a.enabled());
    EXPECT_FALSE(late.enabled()) << "only the remembered objects come back";

    locks.CloseAllButtons();
    EXPECT_FALSE(a.enabled());
    // The call flips each collider instead of setting it: a was on and goes off, late was off and
    // comes on. Reaching late also shows that it looks the tag up again and does not use Click's
    // list.
    EXPECT_TRUE(late.enabled());
    l.tagged("Bare", "Collider");
    // Unlike the static switches, the scene control does not pass over a tagged object without a
    // collider.
    EXPECT_THROW(locks.CloseAllButtons(true), MissingReference);
}

TEST(ShellInputLocks, UnlockingTestsEachFlowerAgain) {
    shell::testing::ShellHost h;
    shell::SaveSystem::Load();
    auto& clock = platform::clock();
    // The clock is shared by the whole process. Restoring it in a destructor also works when the
    // test ends early through an exception.
    struct SystemTimeAfter {
        ~SystemTimeAfter() { platform::clock().useSystemTime(); }
    } restore;
    clock.simulate(*platform::fromCivil(2026, 12, 26, 12, 0, 0));
    // The due time is set one minute in the past, so this flower is ready. It must be saved before
    // the scene is shown.
    Fluer::SaveDateTime("2105", clock.nowLocal() - platform::ticks::perMinute);
    Fluer* flower = nullptr;
    Fluer* fresh = nullptr;
    h.show([&](Scene& s) {
        // The order of the children counts: flower 0, coin 1, marker 2, and the marker is fetched
        // below with child(2). Fluer is added last, when its collider and both siblings exist.
        auto make = [&](const std::string& name) {
            auto& bed = s.create("Bed" + name);
            auto& o = bed.addChild(name);
            o.tag = "Collider";
            o.add<BoxCollider>();
            bed.addChild("Coin").localPosition = {0, 1, 0};
            bed.addChild("Marker").setActive(false);
            return &o.add<Fluer>();
        };
        flower = make("2105");
        fresh = make("2110");
    });
    CloserAllColider::ClickOff();
    EXPECT_FALSE(flower->tapCollider->enabled());
    // Unlocking must not simply turn every collider on. The due flower becomes tappable and shows
    // its marker, while the other one stays off.
    CloserAllColider::ClickOn();
    EXPECT_TRUE(SpeechCharacter::TalkRadey);
    EXPECT_TRUE(flower->tapCollider->enabled());
    Object& marker = flower->object().parent()->child(2);
    EXPECT_TRUE(marker.activeSelf());
    h.frames(30);
    EXPECT_GT(marker.localPosition.y, 1.03f) << "the marker bobs above the coin mark's place";

    EXPECT_FALSE(fresh->tapCollider->enabled()) << "a flower never cared for is not due";
    // A flower with no saved time gets one 8 hours ahead, for care and for fertilizer alike. From
    // the simulated noon that is 20:00:00, which is also the text stored in the save.
    platform::Ticks ahead = clock.nowLocal() + 8 * platform::ticks::perHour;
    EXPECT_EQ(Fluer::LoadDateTime("2110"), ahead);
    EXPECT_EQ(Fluer::LoadDateTime("2110Fertilizer"), ahead);
    EXPECT_EQ(shell::SaveSystem::GetString("2110"), "2026-12-26 20:00:00");
}
