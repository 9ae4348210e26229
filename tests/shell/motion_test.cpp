// The eased curve, the fixed-step ticker and the interface animations of the shell.
#include "engine/animation/animation.h"
#include "engine/engine.h"
#include "engine/input/touch.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/animation_buttons.h"
#include "shell/animation_of_menu_transiton.h"
#include "shell/animation_pool.h"
#include "shell/animation_update_manager.h"
#include "shell/button_scaler.h"
#include "shell/math_anim_function.h"
#include "shell/move_between_points_rec.h"
#include "shell/select_button.h"
#include "shell/stat.h"

#include "support/frames.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Steps the shell's animations with chosen frame lengths, so that every expected value can be
// worked out from the elapsed time. Each test that needs a world makes its own Frames, adds the
// component, calls run(frames, seconds) and compares steps, positions, colours or clips. The
// ticker tests use Counter as the thing being ticked; it reaches the manager through the shared
// Instance, so a manager has to exist before a step registers anything.
struct Frames : testing_support::Frames {
    Frames() : testing_support::Frames("Scene") {}
};

/// Counts its steps; may register another animatable from inside a step.
class Counter : public Component, public IAnimatable {
public:
    int steps = 0;
    IAnimatable* addWhileTicked = nullptr;
    void Animate(float dt) override {
        // A step gets the fixed 1/60 s, whatever the length of the frame that caused it.
        EXPECT_FLOAT_EQ(dt, 1.0f / 60);
        ++steps;
        // The exchange empties the pointer while registering, so the list is changed by one step
        // and not by the following ones.
        if (addWhileTicked)
            AnimationUpdateManager::Instance->Register(*std::exchange(addWhileTicked, nullptr));
    }
};

} // namespace

TEST(ShellMotion, EasingCurveIsSymmetricAndUnclamped) {
    struct Case {
        float x, y;
    };
    // The values fit 2x² up to one half and 1 - 2(1 - x)² above it: 0.25 gives 2 * 0.0625 = 0.125,
    // and 0.75 gives 1 - 0.125 = 0.875. Outside 0..1 the same formulas go on, so 1.5 falls back to
    // 0.5 and -1 rises to 2. Callers that want to stop at the end have to limit x themselves.
    for (Case c : {Case{0, 0}, {0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1, 1}, {1.5f, 0.5f}, {-1, 2}})
        EXPECT_FLOAT_EQ(MathAnimFunction::EasingInverseSquare(c.x), c.y) << c.x;
    EXPECT_TRUE(std::isnan(MathAnimFunction::EasingInverseSquare(NAN)));
    EXPECT_FLOAT_EQ(MathAnimFunction::easedShare(1.5f), 0.5f);
}

TEST(ShellMotion, TickerStepsAtSixtyAHertzWhateverTheFrameRate) {
    Frames f;
    auto& manager = f.w.create("Ticker").add<AnimationUpdateManager>();
    auto& counter = f.w.create("Deco").add<Counter>();
    manager.Register(counter);
    // 0.06 s holds three whole steps of 1/60 s, 0.05 s together; the remaining 0.01 s waits in the
    // accumulator.
    f.run(1, 0.06f);
    EXPECT_EQ(counter.steps, 3);
    EXPECT_NEAR(manager.accumulator, 0.06f - 3.0f / 60, 1e-5f);

    manager.accumulator = 0;
    counter.steps = 0;
    // 0.01 s is shorter than a step of about 0.0167 s, so nothing runs. The next frame brings the
    // sum to 0.02 s and one step fits.
    f.run(1, 0.01f);
    EXPECT_EQ(counter.steps, 0);
    f.run(1, 0.01f);
    EXPECT_EQ(counter.steps, 1);

    // Listed twice, stepped twice; unlisted once, stepped once.
    manager.Register(counter);
    manager.accumulator = 0;
    counter.steps = 0;
    // Slightly longer than one step, so that float rounding cannot leave the sum just below 1/60.
    f.run(1, 1.0f / 60 + 1e-4f);
    EXPECT_EQ(counter.steps, 2);
    manager.Unregister(counter);
    EXPECT_EQ(manager.count(), 1u);
}

TEST(ShellMotion, TickerHasOneInstanceAndDropsDestroyedAnimatables) {
    Frames f;
    auto& first = f.w.create("Ticker").add<AnimationUpdateManager>();
    f.w.create("Second").add<AnimationUpdateManager>();
    f.run();
    // The later manager removes its whole object, and Instance stays with the first.
    EXPECT_EQ(f.w.find("Second"), nullptr);
    EXPECT_EQ(AnimationUpdateManager::Instance.get(), &first);

    auto& gone = f.w.create("Gone").add<Counter>();
    first.Register(gone);
    // Destroyed while still registered: the manager has to notice that by itself and drop the
    // entry without an error.
    gone.object().destroy();
    f.run(3);
    EXPECT_TRUE(f.w.errors().entries.empty());
    EXPECT_EQ(first.count(), 0u);
}

TEST(ShellMotion, ChangingTheListWhileTickedEndsThatFramesTicking) {
    Frames f;
    auto& manager = f.w.create("Ticker").add<AnimationUpdateManager>();
    auto& a = f.w.create("A").add<Counter>();
    auto& b = f.w.create("B").add<Counter>();
    manager.Register(a);
    a.addWhileTicked = &b;
    // 0.055 s would allow three steps, but the first one registers b and thereby ends the ticking
    // of this frame with one logged error.
    f.run(1, 0.055f);
    EXPECT_EQ(a.steps, 1);
    EXPECT_EQ(b.steps, 0);
    EXPECT_EQ(f.w.errors().entries.size(), 1u);
    // The unticked time is caught up in the next frame, now with both.
    f.run(1, 0.0f);
    // The interrupted step was not taken off the accumulator, so the full 0.055 s still stands. It
    // yields three steps without any new time: a goes from 1 to 4, b from 0 to 3.
    EXPECT_EQ(a.steps, 4);
    EXPECT_EQ(b.steps, 3);
}

TEST(ShellMotion, ButtonScalerFollowsThePressWithinAFrame) {
    Frames f;
    auto& button = f.w.create("Button");
    auto& badge = f.w.create("Badge");
    auto& scaler = button.add<ButtonScaler>();
    scaler.transforms.emplace_back(badge);
    scaler.onPress({});
    f.run();
    // The button shrinks too, although only the badge is in transforms.
    EXPECT_FLOAT_EQ(button.localScale.x, 0.95f);
    EXPECT_FLOAT_EQ(badge.localScale.y, 0.95f);
    scaler.onRelease({});
    f.run();
    EXPECT_FLOAT_EQ(button.localScale.x, 1);

    // Below 1/100 s a frame covers only part of the way.
    scaler.onPress({});
    f.run(1, 0.005f);
    // 0.005 s is half of 1/100 s, so the scale covers half the way from 1 to 0.95.
    EXPECT_NEAR(button.localScale.x, 0.975f, 1e-5f);
}

TEST(ShellMotion, MoverTurnsBackATenthShortOfEachEnd) {
    Frames f;
    auto& o = f.w.create("Bird");
    auto& mover = o.add<MoveBetweenPointsRec>();
    mover.pointA = {0, 0, 0};
    mover.pointB = {10, 0, 0};
    float turned = -1;
    // The limit of 600 frames ends the loop for a mover that does not turn; turned then stays -1
    // and fails the check below.
    for (int i = 1; i <= 600 && turned < 0; ++i) {
        f.run(1, 0.01f);
        if (!mover.movingToB) turned = i * 0.01f;
    }
    // Turning at 9.9 instead of 10 after 4.95 s means a speed of 2 units per second. The tolerance
    // is about one frame, as the turn is seen only at frame ends.
    EXPECT_NEAR(turned, 4.95f, 0.011f);
    EXPECT_EQ(mover.target, mover.pointA);
    f.run(100, 0.01f);
    // Another 100 frames are one second on the way back, hence 2 units less than 9.9.
    EXPECT_NEAR(o.position().x, 9.9f - 2, 0.03f);
}

TEST(ShellMotion, TabBarHighlightsOneTab) {
    Frames f;
    auto& bar = f.w.create("Bar").add<SelectButton>();
    bar.selectedColorButton = {1, 0, 0, 1};
    bar.selectedColorText = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        auto& tab = bar.object().addChild("Tab" + std::to_string(i));
        tab.add<ui::Image>().color = {0.5f, 0.5f, 0.5f, 1};
        tab.addChild("Text").add<ui::Label>();
        bar.mass.emplace_back(tab);
    }
    auto image = [&](int i) { return bar.mass[i]->get<ui::Image>().color; };
    auto text = [&](int i) { return bar.mass[i]->child(0).get<ui::Label>().color; };
    f.run();
    // The first frame highlights tab 0 without a call to Reload().
    EXPECT_EQ(image(0), bar.selectedColorButton);
    bar.Reload(2);
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(image(i), SelectButton::plainTab);
        EXPECT_EQ(text(i), SelectButton::plainText);
    }
    EXPECT_EQ(image(2), bar.selectedColorButton);
    EXPECT_EQ(text(2), bar.selectedColorText);

    // Index 4 is past the four tabs. The old highlight is cleared before the throw, so afterwards
    // tab 2 is plain and a caller that catches the exception has lost the selection.
    EXPECT_THROW(bar.Reload(4), std::out_of_range);
    EXPECT_EQ(image(2), SelectButton::plainTab);
    bar.Reload(1);
    bar.Reload(bar);
    EXPECT_EQ(image(1), SelectButton::plainTab);
}

TEST(ShellMotion, JumpMenuButtonsFadeInFullyAndOutToClear) {
    Frames f;
    auto& menu = f.w.create("Menu");
    auto& row = menu.addChild("Row");
    auto& button = row.addChild("Cafe");
    button.add<ui::Image>();
    button.add<ui::Label>();
    auto& fader = f.w.create("Fader").add<AnimationButtons>();
    fader.objects.emplace_back(button);
    fader.JumpMenue = menu;
    menu.setActive(false);

    fader.PlayOn();
    EXPECT_TRUE(menu.activeSelf());
    // The alpha drops to 0 inside PlayOn(), before a frame runs, so the shown menu does not flash
    // at full strength.
    EXPECT_FLOAT_EQ(button.get<ui::Image>().color.a, 0);
    f.run(8);
    float midway = button.get<ui::Image>().color.a;
    EXPECT_GT(midway, 0.4f);
    EXPECT_LT(midway, 0.7f);
    f.run(10);
    EXPECT_EQ(button.get<ui::Image>().color, colors::white);
    EXPECT_EQ(button.get<ui::Label>().color, AnimationButtons::textColor);

    // A fade out started midway through a fade in takes over.
    fader.PlayOn();
    f.run(2);
    fader.PlayOff();
    // By now the earlier fade in would have reached full alpha as well, so a result of 0 shows
    // that it no longer writes the colour.
    f.run(20);
    EXPECT_FLOAT_EQ(button.get<ui::Image>().color.a, 0);
    // PlayOff() only makes the buttons clear. Hiding the menu is left to SetOff(), which has to
    // come after the fade or it would cut it short.
    EXPECT_TRUE(button.activeSelf());
    fader.SetOff();
    EXPECT_FALSE(menu.activeSelf());
}

TEST(ShellMotion, OverlayFadesAlongTheEasedCurveAndHolds) {
    Frames f;
    auto& overlay = f.w.create("Overlay");
    auto& image = overlay.add<ui::Image>();
    // Three different colour parts and a half alpha: the fade must start from alpha 1 whatever
    // stood there, and leave red, green and blue alone.
    image.color = {0.2f, 0.3f, 0.4f, 0.5f};
    auto& pool = f.w.create("Pool").add<AnimationPool>();
    pool.PlayConvasInAnimation(overlay);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    // Each frame covers the eased share of what is left: slow at first, then quickly there.
    f.run(10);
    EXPECT_GT(image.color.a, 0.75f);
    EXPECT_LT(image.color.a, 0.95f);
    f.run(20);
    EXPECT_LT(image.color.a, 0.05f);
    f.run(40);
    EXPECT_EQ(image.color, (Color{0.2f, 0.3f, 0.4f, 0}));
    pool.PlayConvasOutAnimation(overlay);
    f.run(70);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    // The finished fade still holds its end value, so an alpha written from outside lasts only
    // until the next frame.
    image.color.a = 0.3f;
    f.run();
    EXPECT_FLOAT_EQ(image.color.a, 1);
}

TEST(ShellMotion, TransitionPanelFadesOutToTheHudAndSwitchesTheBackground) {
    Frames f;
    auto& hud = f.w.create("HUD");
    hud.setActive(false);
    auto& registry = f.w.create("Stat").add<Stat>();
    registry.panel = hud;
    // Called by hand so that the registry knows the HUD before the transition asks for it, without
    // waiting for a frame.
    registry.awake();

    auto& panel = f.w.create("Panel");
    // The panel stays inactive until the transition's lists are filled, because activating it
    // starts the fade in at once.
    panel.setActive(false);
    auto& picture = panel.add<ui::Image>();
    picture.color = {0.9f, 0.8f, 0.7f, 1};
    auto& text = panel.addChild("Title").add<ui::Label>();
    text.color = {0.1f, 0.1f, 0.1f, 1};
    auto& anim = panel.addChild("Anim");
    auto& clips = anim.add<anim::Animation>();
    clips.playOnEnable = false;
    clips.add(anim::Clip("GhangeFonInvent")).add(anim::Clip("GhangeFonInventOut")).add(anim::Clip("DaedFon"));
    Object* holder = &anim;
    // Builds a path down the child indices 0, 3, 0, 3: each round adds step + 1 children and goes
    // on into the last one. The three hidden pages hang at its end.
    for (int step : {0, 3, 0, 3})
        for (int i = 0; i <= step; ++i) {
            auto& c = holder->addChild("C" + std::to_string(i));
            if (i == step) holder = &c;
        }
    for (int i = 0; i < 3; ++i) holder->addChild("Page" + std::to_string(i)).setActive(false);

    auto& transition = panel.add<AnimationOfMenuTransiton>();
    transition._images.emplace_back(picture);
    transition._texts.emplace_back(text);
    transition.anim = anim;
    panel.setActive(true);
    EXPECT_FLOAT_EQ(picture.color.a, 0);
    f.run(20);
    EXPECT_GE(picture.color.a, 1);

    transition.PlayAnim2(1);
    EXPECT_EQ(clips.current(), "GhangeFonInvent");
    // The same call alternates between the two clips while all pages are hidden.
    transition.PlayAnim2(1);
    EXPECT_EQ(clips.current(), "GhangeFonInventOut");
    // With a page open the call keeps the current clip and clears checkobj instead.
    holder->child(2).setActive(true);
    transition.PlayAnim2(1);
    EXPECT_FALSE(transition.checkobj);
    EXPECT_EQ(clips.current(), "GhangeFonInventOut");
    transition.PlayAnimBack(clips);
    EXPECT_EQ(clips.current(), "DaedFon");
    transition.PlayAnim3(clips);
    EXPECT_EQ(clips.current(), "GhangeFonInvent");

    transition.StopAnimation();
    // Half of the fade out: alpha is near 0.5, with the tolerance covering frame steps, and the
    // red part is untouched. Ten more frames finish it, and then the panel turns itself off and
    // shows the HUD known to Stat.
    f.run(8);
    EXPECT_NEAR(picture.color.a, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(picture.color.r, 0.9f);
    f.run(10);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(hud.activeSelf());
    EXPECT_TRUE(f.w.errors().entries.empty());
}
