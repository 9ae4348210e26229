// Clip playback: restarting, holding the last frame, events across long frames and loops, missing
// targets, pausing, and states that follow one another.
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/sprite_source.h"
#include "engine/engine.h"
#include "engine/scene/tint.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;
using namespace engine::anim;

namespace {

/// Something drawn: a colour and a picture that clips can change.
struct Swatch : Component, Tintable, SpriteHolder {
    Color colour = colors::white;
    render::SpritePtr picture;
    Color tint() const override { return colour; }
    void setTint(Color c) override { colour = c; }
    render::SpritePtr sprite() const override { return picture; }
    void setSprite(render::SpritePtr s) override { picture = std::move(s); }
};

// Serves as the sprite source in these tests: a clip's picture name becomes a sprite that carries
// that name, so a test can read back which one was set.
render::SpritePtr spriteNamed(const std::string& name) {
    auto s = std::make_shared<render::Sprite>();
    s->name = name;
    return s;
}

// The references are initialised from the members above them, so engine, w and o must stay in this
// order.
struct Stage {
    Engine engine;
    World& w = engine.world();
    Object& o = w.create("Cup");
    std::vector<std::string> fired;

    Stage() { setSpriteSource(spriteNamed); }
    // The source is set by a free function and not on the engine, so it is cleared for the next
    // test.
    ~Stage() { setSpriteSource(nullptr); }
    /// Frames of 0.1 s, the longest a frame may be.
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(0.1f);
    }
    Animation& animation(Clip clip) {
        auto& a = o.add<Animation>();
        a.add(std::move(clip));
        return a;
    }
    /// Registers a handler that notes its name for each of `names`.
    void listen(Animated& a, std::initializer_list<const char*> names) {
        // Copies only the pointer n, so the names must outlive the handlers, as string literals
        // do.
        for (const char* n : names) a.on(n, [this, n] { fired.push_back(n); });
    }
};

using Names = std::vector<std::string>;

TEST(EngineAnimation, KeysBlendLinearlyStepOrEase) {
    struct Case {
        Key from;
        Key to;
        float at25; ///< the value a quarter of the way from 0 to 10
    };
    // At t = 0.25 the straight line gives 2.5 and the constant key holds 0. Easing at the first
    // key gives 10t² = 0.625, at the second 10(1 − (1 − t)²) = 4.375, and at both 10(3t² − 2t³) =
    // 1.5625.
    for (const Case& c :
         {Case{{0, 0}, {1, 10}, 2.5f}, Case{{0, 0, Interpolation::Constant}, {1, 10}, 0},
          Case{{0, 0, Interpolation::Linear, false, true}, {1, 10}, 0.625f},
          Case{{0, 0}, {1, 10, Interpolation::Linear, true}, 4.375f},
          Case{{0, 0, Interpolation::Linear, false, true}, {1, 10, Interpolation::Linear, true}, 1.5625f}}) {
        Track t;
        // The later key goes in first, so the samples come out right only if the track orders its
        // keys by time.
        t.addKey(c.to);
        t.addKey(c.from);
        EXPECT_NEAR(t.sample(0.25f), c.at25, 1e-4f);
        // Before the first key and after the last, the track keeps the value of the nearest one.
        EXPECT_EQ(t.sample(-1), 0);
        EXPECT_EQ(t.sample(2), 10);
    }
    // These keys ask for no constant interpolation; the property alone must make the track step.
    Track shown;
    shown.property = Property::Active;
    shown.addKey({0, 0});
    shown.addKey({1, 1});
    EXPECT_EQ(shown.sample(0.9f), 0) << "showing and hiding never blend";
}

TEST(EngineAnimation, PlayingAgainRestartsAndPlayingAnotherStopsTheFirst) {
    Stage s;
    auto& a = s.animation(Clip("slide").length(1).move("", {0, 0}, {10, 0}));
    a.add(Clip("rise").length(1).move("", {0, 0}, {0, 4}));
    a.play("slide");
    s.run(5);
    EXPECT_NEAR(s.o.localPosition.x, 5, 1e-3f);
    a.play("slide");
    // Read without a frame in between, so play() itself has to write the start.
    EXPECT_NEAR(s.o.localPosition.x, 0, 1e-6f) << "the first frame is written at once";
    s.run();
    EXPECT_NEAR(s.o.localPosition.x, 1, 1e-3f);

    a.play("rise");
    EXPECT_FALSE(a.isPlaying("slide"));
    EXPECT_TRUE(a.isPlaying("rise"));
    s.run(2);
    // Two frames are 0.2 s of a climb of 4 a second.
    EXPECT_NEAR(s.o.localPosition.y, 0.8f, 1e-3f);
    // Rise also writes x, as 0 throughout. Had slide gone on, x would now be 3.
    EXPECT_NEAR(s.o.localPosition.x, 0, 1e-6f) << "only the playing clip writes";
}

TEST(EngineAnimation, EndedClipLeavesItsLastFrameAlone) {
    // Each case plays a clip past its end, checks the last value through read, then has disturb
    // set the value to 7, which no clip here ends on. If 7 survives more frames, the clip has
    // stopped writing.
    struct Case {
        const char* what;
        Clip clip;
        std::function<float(Stage&)> read;
        std::function<void(Stage&)> disturb;
        float last;
    };
    auto spriteIndex = [](Stage& s) {
        auto p = s.o.get<Swatch>().picture;
        // Turns the sprite's name into a number by its last digit, f2 into 2, so that pictures
        // compare like the other values; no picture gives -1.
        return p ? static_cast<float>(p->name.back() - '0') : -1.0f;
    };
    std::vector<Case> cases = {
        {"position", Clip("c").length(0.5f).move("", {0, -2}, {0, 0}),
         [](Stage& s) { return s.o.localPosition.y; }, [](Stage& s) { s.o.localPosition.y = 7; }, 0},
        {"held position", Clip("c").length(0.5f).loop(Loop::Hold).move("", {0, -2}, {0, 3}),
         [](Stage& s) { return s.o.localPosition.y; }, [](Stage& s) { s.o.localPosition.y = 7; }, 3},
        {"alpha", Clip("c").length(0.5f).fade("", 1, 0.25f),
         [](Stage& s) { return s.o.get<Swatch>().colour.a; },
         [](Stage& s) { s.o.get<Swatch>().colour.a = 7; }, 0.25f},
        {"sprite", Clip("c").length(0.3f).flipbook("", {"f0", "f1", "f2"}, 10), spriteIndex,
         [](Stage& s) { s.o.get<Swatch>().picture = spriteNamed("f7"); }, 2},
    };
    for (auto& c : cases) {
        Stage s;
        s.o.add<Swatch>();
        // Has to be read before the clip is moved from on the next line.
        bool holds = c.clip.loop() == Loop::Hold;
        auto& a = s.animation(std::move(c.clip));
        a.play("c");
        // 0.8 s, longer than the longest clip here.
        s.run(8);
        EXPECT_NEAR(c.read(s), c.last, 1e-4f) << c.what;
        // A held clip still counts as playing after its end, yet it must leave the object alone
        // just like the others.
        EXPECT_EQ(a.isPlaying(), holds) << c.what;
        c.disturb(s);
        s.run(5);
        EXPECT_NEAR(c.read(s), 7, 1e-4f) << c.what << " was written again after its end";
    }
}

TEST(EngineAnimation, EventsSkippedByLongFramesFireOnceEachInOrder) {
    Stage s;
    int direct = 0;
    Clip clip("ring");
    // Added out of time order, with two events at 0.3, so the test covers both sorting by time and
    // keeping the order of adding for equal times.
    clip.length(1).event(0.5f, "half").event(0, "start").event(0.2f, "b").event(0.1f, "a").event(0.3f, "c");
    clip.event(1.0f, "end").event(0.3f, [&] { s.fired.push_back("direct"), ++direct; });
    auto& a = s.animation(clip);
    s.listen(a, {"start", "a", "b", "c", "half", "end"});
    a.speed = 4; // 0.4 s of clip a frame
    a.play("ring");
    s.run();
    // The first frame covers 0 to 0.4 s, both the event at 0 and the four after it; half, at 0.5,
    // has to wait for the next.
    EXPECT_EQ(s.fired, (Names{"start", "a", "b", "c", "direct"}));
    s.run(5);
    // The event at 1.0 lies exactly on the clip's length and must still fire before the clip
    // stops.
    EXPECT_EQ(s.fired, (Names{"start", "a", "b", "c", "direct", "half", "end"}));
    EXPECT_EQ(direct, 1);
    EXPECT_FALSE(a.isPlaying());
}

TEST(EngineAnimation, LoopsFireTheirEventsOnEveryPass) {
    struct Case {
        Loop mode;
        Names expected; ///< after 2.5 s of clip in one frame
        float x;        ///< where the move track leaves the object
    };
    // 2.5 s is two whole passes and a half, so both modes end at x = 5. Looping runs forward three
    // times. Ping-pong runs forward, back and forward: mid comes twice in a row around the far
    // end, and start fires once, not twice, at the turn at 2 s.
    for (const Case& c : {Case{Loop::Loop, {"start", "mid", "start", "mid", "start", "mid"}, 5},
                          Case{Loop::PingPong, {"start", "mid", "mid", "start", "mid"}, 5}}) {
        Stage s;
        auto& a = s.animation(Clip("spin")
                                  .length(1)
                                  .loop(c.mode)
                                  .move("", {0, 0}, {10, 0})
                                  .event(0, "start")
                                  .event(0.5f, "mid"));
        s.listen(a, {"start", "mid"});
        a.speed = 25;
        a.play("spin");
        s.run();
        EXPECT_EQ(s.fired, c.expected);
        EXPECT_NEAR(s.o.localPosition.x, c.x, 1e-3f);
        EXPECT_TRUE(a.isPlaying());
    }

    // Frame by frame, a wrap fires the start again.
    Stage s;
    auto& a = s.animation(Clip("spin").length(1).loop(Loop::Loop).event(0, "start").event(0.5f, "mid"));
    s.listen(a, {"start", "mid"});
    // 0.3 s of clip a frame: the frames end at 0.3, 0.6, 0.9 and 1.2 s, so they fire start, mid,
    // nothing, and start again after the wrap.
    a.speed = 3;
    a.play("spin");
    Names seen;
    for (int i = 0; i < 4; ++i) {
        s.run();
        seen.push_back(std::to_string(s.fired.size()));
    }
    EXPECT_EQ(s.fired, (Names{"start", "mid", "start"}));
    EXPECT_EQ(seen, (Names{"1", "2", "2", "3"}));
}

// Two tracks fail in different ways: Handle does not exist, and Lid exists but has no colour to
// fade. The rotation of Lid must work all the same.
TEST(EngineAnimation, TrackWithMissingTargetIsSkippedAndReportedOnce) {
    Stage s;
    s.o.addChild("Lid");
    auto& a = s.animation(Clip("open")
                              .length(0.5f)
                              .move("Handle", {0, 0}, {1, 1})
                              .fade("Lid", 1, 0) // the lid draws nothing
                              .rotate("Lid", 0, 90));
    a.play("open");
    s.run(10);
    // A second playing must not report the same tracks again.
    a.play("open");
    s.run(10);
    EXPECT_NEAR(s.o.child("Lid").localRotation, 90, 1e-4f);
    auto& entries = s.w.errors().entries;
    auto about = [&](const char* what) {
        return std::count_if(entries.begin(), entries.end(),
                             [&](const std::string& e) { return e.find(what) != std::string::npos; });
    };
    EXPECT_EQ(about("Handle"), 1);
    EXPECT_EQ(about("Lid colour"), 1);
    EXPECT_EQ(entries.size(), 2u);
}

TEST(EngineAnimation, DisablingPausesAndEnablingCarriesOn) {
    Stage s;
    auto& a = s.animation(Clip("slide").length(1).move("", {0, 0}, {10, 0}));
    s.run(3); // played by itself, as the default clip
    EXPECT_NEAR(s.o.localPosition.x, 3, 1e-3f);
    a.setEnabled(false);
    s.run(3);
    EXPECT_NEAR(s.o.localPosition.x, 3, 1e-3f);
    a.setEnabled(true);
    s.run();
    // The three disabled frames do not count: x goes on from 3 to 4 and does not jump to 7.
    EXPECT_NEAR(s.o.localPosition.x, 4, 1e-3f);
}

TEST(EngineAnimation, AnimatorMovesOnWhenAStateEnds) {
    Stage s;
    auto& an = s.o.add<Animator>();
    an.state("open", Clip("open").length(0.2f).move("", {0, 0}, {0, 2}))
        .state("idle", Clip("idle").length(1).loop(Loop::Loop).rotate("", 0, 360))
        .then("open", "idle");
    an.play("open");
    s.run();
    EXPECT_EQ(an.currentState(), "open");
    EXPECT_NEAR(an.normalizedTime(), 0.5f, 1e-4f);
    // The second frame reaches the end of open at 0.2 s, and the change to idle happens within
    // that same frame.
    s.run();
    EXPECT_EQ(an.currentState(), "idle");
    // Idle only rotates, so the height that open ended on stays.
    EXPECT_NEAR(s.o.localPosition.y, 2, 1e-4f);
    an.speed = 2;
    s.run(2);
    // Two frames at double speed are 0.4 s of a 1 s clip, and 0.4 of 360 degrees is 144. Both hold
    // only if idle began at its start.
    EXPECT_NEAR(an.normalizedTime(), 0.4f, 1e-4f);
    EXPECT_NEAR(s.o.localRotation, 144, 1e-2f);
}

} // namespace
