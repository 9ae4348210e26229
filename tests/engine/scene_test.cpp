// The rules of the object tree that are easy to get wrong: callback order, checked references,
// routines and delayed calls.
#include "engine/engine.h"
#include "engine/scene/signal.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

// Pins down the order and lifetime rules of the object tree by stepping small worlds and looking
// at what their components recorded. Frame owns an engine and steps it a number of frames;
// Recorder writes its callbacks into this journal, while Counter and Caller count the steps of
// routines and delayed calls. The journal is shared by all the tests here, so a test that reads it
// clears it first, and clears it again to see one phase alone. Errors thrown in updates, routines
// and signal handlers land in the world's error list, where the tests look for them.
std::vector<std::string> journal;

/// Writes every callback it gets into the journal, prefixed with its object's name.
class Recorder : public Component {
public:
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    // The name is read at the moment of the callback, so object() must still be usable inside
    // onDestroy().
    void note(const char* what) { journal.push_back(object().name + "." + what); }
};

struct Frame {
    Engine engine;
    World& w = engine.world();
    // Time moves only by dt, never by the clock, so waits in seconds turn into a known number of
    // frames: 0.25 s is 15 frames at the default.
    void run(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engine.step(dt);
    }
};

TEST(EngineScene, LoadWakesAndEnablesEveryObjectBeforeAnyStarts) {
    journal.clear();
    Frame f;
    f.w.addScene("S", [](Scene& s) {
        auto& a = s.create("A");
        a.add<Recorder>();
        auto& b = a.addChild("B");
        b.add<Recorder>();
        auto& hidden = s.create("H");
        hidden.add<Recorder>();
        // Hidden only after its Recorder was added, yet H leaves no entry: components wake after
        // the whole builder has run, not as they are added.
        hidden.setActive(false);
    });
    // Waking and enabling happen inside this call, parent before child. The starts wait for the
    // next step.
    f.w.loadNow("S");
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable", "B.awake", "B.enable"}));
    f.run();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.enable", "B.awake", "B.enable", "A.start",
                                                 "B.start", "A.update", "B.update"}));

    // A hidden object's components wake when it is first shown, at once, and start before updating.
    journal.clear();
    // Hiding a parent disables the components of its children too, though B itself was never
    // switched off.
    f.w.find("A")->setActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.disable", "B.disable"}));
    journal.clear();
    Object* h = nullptr;
    // H is looked for among the roots because find() passes over hidden objects.
    for (Object* r : f.w.roots())
        if (r->name == "H") h = r;
    ASSERT_NE(h, nullptr);
    h->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"H.awake", "H.enable"}));
    f.run();
    EXPECT_EQ(journal, (std::vector<std::string>{"H.awake", "H.enable", "H.start", "H.update"}));
}

TEST(EngineScene, DisabledComponentKeepsItsObjectAndSkipsUpdates) {
    journal.clear();
    Frame f;
    auto& o = f.w.create("O");
    auto& r = o.add<Recorder>();
    f.run();
    r.setEnabled(false);
    // Cleared after the disabling, so that only an update that should not have come could fill the
    // journal.
    journal.clear();
    f.run();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(o.activeInHierarchy());
    r.setEnabled(true);
    f.run();
    // No second O.start: a component starts once, however often it is enabled again.
    EXPECT_EQ(journal, (std::vector<std::string>{"O.enable", "O.update"}));
}

TEST(EngineScene, ReferencesTestFalseAndThrowOnceTheTargetIsGone) {
    Frame f;
    auto& o = f.w.create("Gone");
    auto& c = o.add<Recorder>();
    Ref<Object> ro(o);
    Ref<Recorder> rc(c);
    o.destroy();
    EXPECT_TRUE(ro) << "destruction waits for the end of the frame";
    f.run();
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_THROW(ro->setActive(true), MissingReference);
    EXPECT_THROW(rc->setEnabled(false), MissingReference);
    // tryGet() asks without risk of an exception: null where the arrow would throw.
    EXPECT_EQ(rc.tryGet(), nullptr);

    // A new object never takes the identity of a destroyed one.
    auto& again = f.w.create("Gone");
    Ref<Object> r2(again);
    // The same name is no match. Were ids reused, the old reference would come alive again and
    // point at a stranger.
    EXPECT_NE(r2.id(), ro.id());
    EXPECT_FALSE(ro);
}

TEST(EngineScene, MissingChildOrComponentThrows) {
    Frame f;
    auto& o = f.w.create("Parent");
    o.addChild("Kid");
    EXPECT_EQ(&o.child(0), &o.child("Kid"));
    EXPECT_THROW(o.child(1), MissingReference);
    EXPECT_THROW(o.child("Nobody"), MissingReference);
    EXPECT_THROW(o.get<Recorder>(), MissingReference);
    // get() is for components that must be there and throws; find() is for those that may be
    // missing and gives null.
    EXPECT_EQ(o.find<Recorder>(), nullptr);
}

TEST(EngineScene, UncaughtErrorEndsOnlyThatCallbackAndIsRecorded) {
    struct Faulty : Component {
        int before = 0, after = 0;
        // The count goes up before the throw, so it tells how often the update was entered.
        void update() override {
            ++before;
            throw MissingReference("nothing there");
        }
    };
    struct Fine : Component {
        int updates = 0;
        void update() override { ++updates; }
    };
    Frame f;
    auto& o = f.w.create("O");
    auto& bad = o.add<Faulty>();
    auto& good = o.add<Fine>();
    f.run(3);
    EXPECT_EQ(bad.before, 3);
    EXPECT_EQ(good.updates, 3);
    // One entry for each throw, three frames giving three. The faulty component is neither
    // switched off after its first error nor does it hold up its neighbour.
    EXPECT_EQ(f.w.errors().entries.size(), 3u);
}

// ---- routines ------------------------------------------------------------------------------

struct Counter : Component {
    int steps = 0;
    bool finished = false;
    // With n = 3, the first step is taken as the routine starts, the second and third in the next
    // two frames, and finished is set in the frame after those.
    Routine count(int n) {
        for (int i = 0; i < n; ++i) {
            ++steps;
            co_await nextFrame();
        }
        finished = true;
    }
    // steps ends at 2. The third increment is never reached, even if the object is shown again
    // before the next frame.
    Routine hideSelfThenGoOn() {
        ++steps;
        object().setActive(false);
        ++steps; // runs on: the routine ends at its next wait
        co_await nextFrame();
        ++steps;
    }
    Routine waitThenThrow() {
        co_await seconds(0.05f);
        throw MissingReference("gone");
    }
    // Adds 1 itself, waits while count(2) adds 2, then adds 100, so 103 in the end shows that the
    // inner routine ran to its end first.
    Routine outer() {
        ++steps;
        co_await count(2);
        steps += 100;
    }
    Routine outerCatches() {
        try {
            // An error in the awaited routine comes out at this co_await, so an ordinary try block
            // round it is enough.
            co_await waitThenThrow();
        } catch (const MissingReference&) {
            finished = true;
        }
    }
};

TEST(EngineRoutine, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
    Frame f;
    auto& c = f.w.create("O").add<Counter>();
    c.run(c.count(3));
    EXPECT_EQ(c.steps, 1);
    f.run();
    EXPECT_EQ(c.steps, 2);
    f.run(5);
    EXPECT_EQ(c.steps, 3);
    EXPECT_TRUE(c.finished);
    // Finished routines are dropped from the world's count rather than kept until their component
    // goes.
    EXPECT_EQ(f.w.routineCount(), 0u);
}

TEST(EngineRoutine, EndsWhenItHidesItsOwnObject) {
    Frame f;
    auto& c = f.w.create("O").add<Counter>();
    c.run(c.hideSelfThenGoOn());
    EXPECT_EQ(c.steps, 2);
    // Shown again with no frame in between: hiding has already ended the routine, and showing does
    // not revive it.
    c.object().setActive(true);
    f.run(3);
    EXPECT_EQ(c.steps, 2);
}

TEST(EngineRoutine, SurvivesDisablingButNotHidingOrDestroying) {
    Frame f;
    auto& c = f.w.create("O").add<Counter>();
    c.run(c.count(100));
    c.setEnabled(false);
    f.run(2);
    // One step at the start and one in each of the two frames.
    EXPECT_EQ(c.steps, 3) << "a disabled component's routine goes on";
    // Hidden and shown between two frames, which is enough to end the routine, so steps stays at
    // 3.
    c.object().setActive(false);
    c.object().setActive(true);
    f.run(2);
    EXPECT_EQ(c.steps, 3);

    c.run(c.count(100));
    c.object().destroy();
    f.run(3);
    EXPECT_EQ(f.w.routineCount(), 0u);
}

TEST(EngineRoutine, StartedOnHiddenObjectIsIgnored) {
    Frame f;
    auto& o = f.w.create("O");
    auto& c = o.add<Counter>();
    o.setActive(false);
    c.run(c.count(3));
    // Not even the part before the first wait has run, and the request is not kept for later:
    // showing the object below starts nothing.
    EXPECT_EQ(c.steps, 0);
    o.setActive(true);
    f.run(3);
    EXPECT_EQ(c.steps, 0);
}

TEST(EngineRoutine, NestedRoutineRunsFirstAndPassesItsErrorUp) {
    Frame f;
    auto& c = f.w.create("O").add<Counter>();
    c.run(c.outer());
    EXPECT_EQ(c.steps, 2); // the outer step and the inner one's first
    f.run(3);
    EXPECT_EQ(c.steps, 103);

    c.run(c.outerCatches());
    f.run(10);
    EXPECT_TRUE(c.finished);
    // A caught error is not recorded. The same error thrown below with nobody to catch it gives
    // one entry, which holds its message.
    EXPECT_TRUE(f.w.errors().entries.empty());

    c.run(c.waitThenThrow());
    f.run(10);
    ASSERT_EQ(f.w.errors().entries.size(), 1u);
    EXPECT_NE(f.w.errors().entries[0].find("gone"), std::string::npos);
}

TEST(EngineRoutine, SecondsAndConditionsWait) {
    struct Waiter : Component {
        bool gate = false;
        int stage = 0;
        Routine go() {
            co_await seconds(0.25f);
            stage = 1;
            co_await until([this] { return gate; });
            stage = 2;
        }
    };
    Frame f;
    auto& w = f.w.create("O").add<Waiter>();
    w.run(w.go());
    f.run(14); // 0.233 s
    EXPECT_EQ(w.stage, 0);
    // Now 16 frames, 0.267 s. The test looks one frame before and one after the 0.25 s mark, so
    // rounding in the summed time cannot decide it.
    f.run(2);
    EXPECT_EQ(w.stage, 1);
    f.run(5);
    EXPECT_EQ(w.stage, 1);
    w.gate = true;
    // The condition is tested as frames go by, so a gate opened between two steps is noticed in
    // the next one.
    f.run();
    EXPECT_EQ(w.stage, 2);
}

// ---- delayed calls ---------------------------------------------------------------------------

struct Caller : Component {
    int hits = 0;
    int ticks = 0;
    void Hit() { ++hits; }
    void Tick() { ++ticks; }
    void TickAndStop() {
        ++ticks;
        // Cancels the very call that is running. The method pointer names what to cancel, so it
        // must be the one given to invokeRepeating().
        if (ticks == 3) cancelInvoke(&Caller::TickAndStop);
    }
};

TEST(EngineDelayedCall, RunsAfterItsDelayStacksAndGoesOnWhileHidden) {
    Frame f;
    auto& c = f.w.create("O").add<Caller>();
    c.invoke(&Caller::Hit, 0.25f);
    // A second request for the same method does not replace the first: both are kept, and hits
    // goes up by 2.
    c.invoke(&Caller::Hit, 0.25f);
    EXPECT_TRUE(c.isInvoking(&Caller::Hit));
    EXPECT_FALSE(c.isInvoking(&Caller::Tick));
    // Unlike routines, delayed calls are not ended by hiding the object.
    c.object().setActive(false);
    f.run(14);
    EXPECT_EQ(c.hits, 0);
    f.run(2);
    EXPECT_EQ(c.hits, 2);
    EXPECT_FALSE(c.isInvoking(&Caller::Hit));
}

TEST(EngineDelayedCall, RepeatingCatchesUpAndCancelsFromInside) {
    Frame f;
    auto& c = f.w.create("O").add<Caller>();
    c.invokeRepeating(&Caller::Tick, 0, 0.01f);
    f.run(1, 0.05f); // five periods in one frame
    // Only a lower bound, since the first call comes with no delay and may add one to the five
    // periods.
    EXPECT_GE(c.ticks, 5);
    c.cancelInvoke(&Caller::Tick);
    int before = c.ticks;
    f.run(3);
    EXPECT_EQ(c.ticks, before);

    auto& d = f.w.create("P").add<Caller>();
    d.invokeRepeating(&Caller::TickAndStop, 0, 0.01f);
    // Ten periods fit in this frame, yet only three calls are made: a cancel from inside takes
    // effect between the calls that catch up, not just in the next frame.
    f.run(1, 0.1f);
    EXPECT_EQ(d.ticks, 3);
    f.run(5);
    EXPECT_EQ(d.ticks, 3);
}

TEST(EngineDelayedCall, CancelAllAndDestroyedOwner) {
    Frame f;
    auto& c = f.w.create("O").add<Caller>();
    c.invoke(&Caller::Hit, 0.1f);
    c.invoke(&Caller::Tick, 0.1f);
    // Drops the waiting calls of every method of this component, where cancelInvoke() takes a
    // single one.
    c.cancelInvokes();
    f.run(10);
    EXPECT_EQ(c.hits + c.ticks, 0);
    c.invoke(&Caller::Hit, 0.05f);
    c.object().destroy();
    f.run(10); // must not touch the destroyed component
    EXPECT_TRUE(f.w.errors().entries.empty());
}

// ---- loads, copies, order --------------------------------------------------------------------

TEST(EngineScene, PlainLoadHappensAtEndOfFrameAndKeptObjectsSurvive) {
    journal.clear();
    Frame f;
    f.w.addScene("One", [](Scene& s) { s.create("First").add<Recorder>(); });
    f.w.addScene("Two", [](Scene& s) { s.create("Second").add<Recorder>(); });
    f.w.loadNow("One");
    auto& keeper = f.w.create("Keeper");
    // Without this the load below would take the keeper away with the rest of the scene.
    f.w.keep(keeper);
    f.run();
    journal.clear();
    f.w.load("Two");
    // load() only makes a request. The old scene stays active and gets one more update before it
    // goes.
    EXPECT_EQ(f.w.activeSceneName(), "One");
    // This single step holds the last update of the old scene, its unloading and the waking of the
    // new one. Second has no start entry yet, as that waits for the following step.
    f.run();
    EXPECT_EQ(f.w.activeSceneName(), "Two");
    // The old objects are disabled and destroyed before the new ones wake.
    EXPECT_EQ(journal, (std::vector<std::string>{"First.update", "First.disable", "First.destroy",
                                                 "Second.awake", "Second.enable"}));
    EXPECT_NE(f.w.find("Keeper"), nullptr);
}

TEST(EngineScene, AnObjectKeptWhileItsSceneIsBuiltWakesWithTheScene) {
    journal.clear();
    Frame f;
    f.w.addScene("One", [](Scene& s) {
        auto& kept = s.create("Kept");
        kept.add<Recorder>();
        // Kept before it has woken, so it must not miss the waking that the rest of its scene gets
        // once the builder returns.
        s.world->keep(kept);
        s.create("Plain").add<Recorder>();
    });
    f.w.loadNow("One");
    f.run();
    // Asks for exactly one entry, so an object woken twice, once as kept and once with its scene,
    // would fail as well.
    auto has = [](const char* entry) { return std::count(journal.begin(), journal.end(), entry) == 1; };
    EXPECT_TRUE(has("Kept.awake"));
    EXPECT_TRUE(has("Kept.update"));
    EXPECT_TRUE(has("Plain.update"));
}

TEST(EngineScene, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    Frame f;
    f.w.addScene("A", [](Scene& s) { s.create("a"); });
    f.w.addScene("B", [](Scene& s) { s.create("b"); });
    f.w.loadNow("A");
    auto op = f.w.loadAsync("B");
    // Set before the first step, so that the load has no chance to finish by itself.
    op->allowActivation = false;
    f.run(5);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->done());
    EXPECT_EQ(f.w.activeSceneName(), "A");
    op->allowActivation = true;
    // One frame after the permission is enough for the new scene to take over.
    f.run();
    EXPECT_TRUE(op->done());
    EXPECT_EQ(f.w.activeSceneName(), "B");
}

TEST(EngineScene, CopyRedirectsInnerReferencesAndKeepsOuterOnes) {
    // Holds the three kinds of reference a copy has to tell apart: to something inside the copied
    // tree, to something outside it, and to the component itself.
    struct Link : Component {
        Ref<Object> inner;
        Ref<Object> outer;
        Ref<Link> self;
    };
    Frame f;
    auto& outside = f.w.create("Outside");
    auto& tmpl = f.w.create("Card");
    auto& label = tmpl.addChild("Label");
    auto& link = tmpl.add<Link>();
    link.inner = label;
    link.outer = outside;
    link.self = link;
    tmpl.setActive(false);

    // The outside object is also the parent of the copy. That does not make it part of the copied
    // tree, so the reference to it stays as it was.
    auto& copy = f.w.instantiate(tmpl, &outside);
    EXPECT_EQ(copy.name, "Card(Clone)");
    auto& cl = copy.get<Link>();
    EXPECT_EQ(cl.inner.get(), &copy.child("Label"));
    EXPECT_EQ(cl.outer.get(), &outside);
    EXPECT_EQ(cl.self.get(), &cl);
    // The copy takes over the hidden state of its template, so it has to be shown by hand.
    EXPECT_FALSE(copy.activeSelf());
}

TEST(EngineScene, SiblingOrderAndSearchesSkipHidden) {
    Frame f;
    auto& p = f.w.create("P");
    auto& a = p.addChild("a");
    p.addChild("b");
    auto& c = p.addChild("c");
    c.setSiblingIndex(0);
    EXPECT_EQ(p.child(0).name, "c");
    // The order goes from a, b, c to c, a, b by the move above, and to c, b, a by this one.
    a.setAsLastSibling();
    EXPECT_EQ(p.child(2).name, "a");
    a.tag = "T";
    EXPECT_EQ(f.w.findWithTag("T"), &a);
    a.setActive(false);
    EXPECT_EQ(f.w.findWithTag("T"), nullptr);
    EXPECT_EQ(f.w.find("a"), nullptr);
}

TEST(EngineScene, ZeroScaleTransformsStayFinite) {
    Frame f;
    auto& p = f.w.create("P");
    p.localScale = {0, 1, 1};
    auto& c = p.addChild("c");
    // The parent's x scale of 0 has no inverse, and dividing by it would give infinity or NaN.
    // Only a finite result is asked for, not a certain value.
    c.setPosition({3, 4, 0});
    EXPECT_TRUE(std::isfinite(c.localPosition.x));
    Vec3 local = p.toLocal({1, 1, 0});
    EXPECT_TRUE(std::isfinite(local.x));
}

TEST(EngineRandom, IntegerDrawsExcludeTheTopRealDrawsIncludeBothEnds) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        int n = r.range(0, 3);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);
        // The bounds are given the wrong way round on purpose: the draw must still fall between
        // them.
        float v = r.range(2.0f, -2.0f);
        EXPECT_GE(v, -2.0f);
        EXPECT_LE(v, 2.0f);
    }
    // An empty range gives its bound back, though the top is otherwise left out.
    EXPECT_EQ(r.range(5, 5), 5);
}

} // namespace

TEST(EngineSignal, OwnedHandlersEndWithTheirComponentAndErrorsEndOnlyOneHandler) {
    Frame f;
    Signal<int> changed;
    std::vector<int> heard;
    auto& listener = f.w.create("Listener").add<Caller>();
    // Tied to the listener, so it goes when that component does. The two handlers below have no
    // owner and stay.
    changed.add(listener, [&](int v) { heard.push_back(v); });
    changed.add([&](int) { throw MissingReference("nothing there"); });
    changed.add([&](int v) { heard.push_back(v * 10); });
    changed(1);
    // The throw of the second handler is recorded and the third still runs: 1 from the first, 1 *
    // 10 from the third.
    EXPECT_EQ(heard, (std::vector<int>{1, 10}));
    EXPECT_EQ(f.w.errors().entries.size(), 1u);

    listener.object().destroy();
    f.run();
    changed(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 20}));
    // Only the owned handler is gone. The one that throws stays on the list, as an error does not
    // remove a handler.
    EXPECT_EQ(changed.size(), 2u);
}

TEST(EngineScene, HandlersThatCreateWhileTheirSceneGoesLeaveNothingBehind) {
    // A component that leaves something behind when it goes, and one that adds to its own object.
    struct LeavesCrumbs : Component {
        // Makes a new root object in the middle of the unload, when the scene's objects are
        // already being taken down.
        void onDisable() override { world().create("Crumb").add<Recorder>(); }
        void onDestroy() override {
            object().add<Recorder>();
            object().addChild("Late").add<Recorder>();
        }
    };
    journal.clear();
    Frame f;
    f.w.addScene("A", [](Scene& s) {
        for (int i = 0; i < 3; ++i) {
            auto& o = s.create("Leaver");
            o.add<LeavesCrumbs>();
            o.add<Recorder>();
        }
    });
    f.w.addScene("B", [](Scene& s) { s.create("Next"); });
    f.w.loadNow("A");
    f.run();
    f.w.load("B");
    f.run(3);
    EXPECT_EQ(f.w.activeSceneName(), "B");
    EXPECT_EQ(f.w.find("Crumb"), nullptr);
    // Scene B brings no components of its own, so zero shows that the leavers, their crumbs and
    // the late additions are all gone.
    EXPECT_EQ(f.w.liveComponentCount(), 0u) << "nothing made during the unload stays in the frame";
    EXPECT_TRUE(f.w.errors().entries.empty());

    // Destroying one object whose handler adds a component to it: the newcomer is never woken.
    auto& o = f.w.create("Single");
    o.add<LeavesCrumbs>();
    o.add<Recorder>();
    f.run();
    // Forgets the waking of the first Recorder on this object, so that any Single.awake counted
    // below could only come from the one added in onDestroy().
    journal.clear();
    o.destroy();
    f.run(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Single.awake"), 0);
}
