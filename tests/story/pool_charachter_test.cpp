// The visitors' presence rules: who is shown in which outfit, what each stores as its presence flag,
// and what is left stored when a rule cannot finish.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "garden/fluer.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "shell/save_system.h"
#include "story/pool_charachter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using shell::testing::ShellHost;

/// A scene with a registry of all sixteen visitors, each with three hidden outfits, all hidden.
struct Visitors {
    // Members are initialised in declaration order, and `store` is bound through `game.host`, so
    // `game` has to stay above it.
    ShellHost game;
    platform::Store& store = game.host->store();

    Visitors() {
        shell::SaveSystem::Load(); // the care times of the save just made: none
        game.show([](engine::Scene& s) {
            auto& pool = s.create("Visitors").add<PoolCharachter>();
            for (int n = 1; n <= PoolCharachter::visitorCount; ++n) {
                auto& o = s.create("Ch" + std::to_string(n));
                // All outfits start switched off and are named 0 to 2, so an active child after a
                // rule is one the rule switched on. An outfit number such as 7 has no child behind
                // it, which the failing cases use.
                for (int k = 0; k < 3; ++k) o.addChild(std::to_string(k)).setActive(false);
                o.setActive(false);
                pool.field(n) = engine::Ref<engine::Object>(o);
            }
        });
    }

    /// The outfit visitor `n` shows, -1 when hidden, -2 when shown with no outfit.
    int shown(int n) const {
        // The visitor's own switch is read first, so an outfit left on under a hidden visitor
        // still gives -1. With several outfits on, the lowest index is returned.
        const auto& o = PoolCharachter::registered(n);
        if (!o->activeSelf()) return -1;
        for (int k = 0; k < o->childCount(); ++k)
            if (o->child(k).activeSelf()) return k;
        // Reached when a rule switched the visitor on and then failed to find the outfit, as with
        // outfit 7.
        return -2;
    }
    /// The stored flag of visitor `n`, nullopt when never stored.
    std::optional<std::int64_t> flag(int n) const {
        std::string key = "Ch" + std::to_string(n) + "Enable";
        // A missing key and a stored 0 are different results: Ch8 with nothing placed must leave
        // no key, while Ch8 with a damaged part must leave 0.
        if (!store.has(key)) return std::nullopt;
        return store.getInt(key);
    }
    // The time is kept in the store as decimal text. A negative `by` gives a moment already past,
    // and the clock is read when the case runs, not when the table is built.
    std::string ticksFromNow(platform::Ticks by) const {
        return std::to_string(platform::clock().nowLocal() + by);
    }
    // Sets when the care of pot `pot` ends: a positive `by` leaves it cared for, a negative one
    // makes it dry. The constructor has already called `Load` by then, so the time is added on top
    // of the loaded ones.
    void cared(int pot, platform::Ticks by) {
        Fluer::SaveDateTime(std::to_string(pot), platform::clock().nowLocal() + by);
    }
};

// An hour is far longer than a case takes to run, so a time set this far from now cannot change
// sides before the rule reads it.
constexpr platform::Ticks hour = platform::ticks::perHour;

TEST(StoryPoolCharachter, TheRegistryCopiesOnlyTheVisitorsItsSceneHas) {
    Visitors v;
    v.game.show([](engine::Scene& s) {
        // The statics outlive the first scene. This second pool fills only `Ch5`, so `Ch5S` must
        // move to the new object while `Ch3S` keeps a reference to a destroyed one, which tests as
        // false.
        auto& pool = s.create("Visitors").add<PoolCharachter>();
        pool.Ch5 = engine::Ref<engine::Object>(s.create("Ch5"));
    });
    EXPECT_EQ(PoolCharachter::Ch5S->name, "Ch5");
    EXPECT_FALSE(PoolCharachter::Ch3S) << "an empty field leaves its static, whose scene is gone";
}

struct RuleCase {
    const char* what;
    // May be empty, written `{}` in the table. Calling an empty `std::function` throws, so the
    // loop tests it first.
    std::function<void(Visitors&)> given;
    std::function<void()> rule;
    int visitor;
    int outfit;                         ///< shown, or -1 hidden
    std::optional<std::int64_t> stored; ///< the visitor's flag after the rule
    // A failing rule still has its `outfit` and `stored` checked, so such a row describes the
    // state left behind by the exception.
    bool fails = false;
};

TEST(StoryPoolCharachter, EachRuleShowsItsVisitorWhenItsConditionHolds) {
    const RuleCase cases[] = {
        {"Ch1 with nothing placed", [](Visitors& v) { v.store.setInt("Ch1Enable", 1); },
         [] { PoolCharachter::RepeatCh1(0); }, 1, -1, 0},
        {"Ch1 by the music corner while coffee brews",
         [](Visitors& v) {
             v.store.setString("indToAdder", "I1000I1700");
             v.store.setString("CofeMashineGame", v.ticksFromNow(hour));
         },
         [] { PoolCharachter::RepeatCh1(2); }, 1, 2, 1},
        {"Ch1 after the coffee is done",
         [](Visitors& v) {
             v.store.setString("indToAdder", "I1700");
             v.store.setString("CofeMashineGame", v.ticksFromNow(-hour));
         },
         [] { PoolCharachter::RepeatCh1(0); }, 1, -1, 0},
        {"Ch1's item placed but the coffee game never played",
         [](Visitors& v) {
             // With the item found, the rule goes on to the coffee time, which is missing, and
             // throws before writing: the old flag 1 survives. With no item placed, as in the
             // first case, it stores 0 without needing that time.
             v.store.setString("indToAdder", "I1719");
             v.store.setInt("Ch1Enable", 1);
         },
         [] { PoolCharachter::RepeatCh1(0); }, 1, -1, 1, true},
        {"Ch4 with an unreadable waiting time",
         [](Visitors& v) {
             v.store.setString("CofeMashineGame", "soon");
             v.store.setInt("Ch4Enable", 1);
         },
         [] { PoolCharachter::RepeatCh4(0); }, 4, -1, 1, true},
        {"Ch4 while coffee brews",
         [](Visitors& v) { v.store.setString("CofeMashineGame", v.ticksFromNow(hour)); },
         [] { PoolCharachter::RepeatCh4(1); }, 4, 1, 1},
        {"Ch2 in a missing outfit keeps the flag it wrote first",
         {},
         [] { PoolCharachter::RepeatCh2(7); },
         2,
         -2,
         1,
         true},
        {"Ch4 in a missing outfit keeps its old flag",
         [](Visitors& v) {
             // Ch4 writes its flag only after dressing the visitor, so a failure at outfit 7
             // leaves the old 0, though the visitor is already switched on. Ch2 writes first and
             // therefore ends with 1.
             v.store.setString("CofeMashineGame", v.ticksFromNow(hour));
             v.store.setInt("Ch4Enable", 0);
         },
         [] { PoolCharachter::RepeatCh4(7); }, 4, -2, 0, true},
        {"Ch8 with nothing placed writes nothing",
         {},
         [] { PoolCharachter::RepeatCh8(0); },
         8,
         -1,
         std::nullopt},
        {"Ch8 on the window seat after another item",
         [](Visitors& v) { v.store.setString("indToAdder", "I3000I3085I3200"); },
         [] { PoolCharachter::RepeatCh8(1); }, 8, 1, 1},
        {"Ch8 with a damaged part ends the search",
         [](Visitors& v) { v.store.setString("indToAdder", "I3000IxI3085"); },
         [] { PoolCharachter::RepeatCh8(1); }, 8, -1, 0, true},
        {"Ch16 in the armchair of the list handed over",
         {},
         [] {
             PoolCharachter::RepeatCh16(0, {"", "4000", "4172"});
         },
         16,
         0,
         1},
        {"Ch16 never looks at the first part",
         {},
         [] {
             PoolCharachter::RepeatCh16(0, {"4170", "4000"});
         },
         16,
         -1,
         0},
        {"Ch15 with no film ever chosen", {}, [] { PoolCharachter::RepeatCh15(0); }, 15, -1, 0},
        {"Ch15 while a film runs", [](Visitors& v) { v.store.setInt("FilmNumber", 3); },
         [] { PoolCharachter::RepeatCh15(2); }, 15, 2, 1},
        {"Ch5 with no cared pot resets its flag", [](Visitors& v) { v.store.setInt("Ch5Enable", 1); },
         [] { PoolCharachter::RepeatCh5(0); }, 5, -1, 0},
        {"Ch5 with a dry pot and a cared one",
         [](Visitors& v) {
             // One dry pot does not settle the rule: 2340 ran out an hour ago, 2829 has an hour
             // left, and Ch5 is shown.
             v.cared(2340, -hour);
             v.cared(2829, hour);
         },
         [] { PoolCharachter::RepeatCh5(1); }, 5, 1, 1},
        {"Ch5 ignores a cared pot outside the beds", [](Visitors& v) { v.cared(2360, hour); },
         [] { PoolCharachter::RepeatCh5(1); }, 5, -1, 0},
        {"Ch3 by a cared café flower", [](Visitors& v) { v.cared(1601, hour); },
         [] { PoolCharachter::RepeatCh3(0); }, 3, 0, 1},
        {"Ch6 by a cared home flower", [](Visitors& v) { v.cared(284, hour); },
         [] { PoolCharachter::RepeatCh6(2); }, 6, 2, 1},
        {"Ch14 by the twice-listed pot", [](Visitors& v) { v.cared(4460, hour); },
         [] { PoolCharachter::RepeatCh14(0); }, 14, 0, 1},
        {"Ch7 always", {}, [] { PoolCharachter::RepeatCh7(0); }, 7, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so outfits and visitors are hidden again before `given`
        // prepares the store.
        Visitors v;
        if (c.given) c.given(v);
        if (c.fails)
            EXPECT_ANY_THROW(c.rule());
        else
            EXPECT_NO_THROW(c.rule());
        EXPECT_EQ(v.shown(c.visitor), c.outfit);
        EXPECT_EQ(v.flag(c.visitor), c.stored);
    }
}

TEST(StoryPoolCharachter, TaviBringsHerFamilyAndSpudComesAndGoesWithHisHeap) {
    Visitors v;
    PoolCharachter::RepeatCh10(1);
    EXPECT_EQ(v.shown(10), 1);
    // The rule for Ch10 also stores flag 1 for these three but leaves their objects switched off.
    for (int n : {11, 12, 13}) {
        EXPECT_EQ(v.flag(n), 1) << n;
        EXPECT_EQ(v.shown(n), -1) << "flagged, not dressed: " << n;
    }

    // Ch9 and Ch15 are the rules that hide their visitor again.
    PoolCharachter::Ch9S->setActive(true);
    // Ch9 was switched on by hand above because the fixture starts everybody hidden. With no item
    // placed the rule switches it off and writes no flag.
    PoolCharachter::RepeatCh9();
    EXPECT_EQ(v.shown(9), -1);
    EXPECT_EQ(v.flag(9), std::nullopt);
    v.store.setString("indToAdder", "I2000I2215");
    PoolCharachter::RepeatCh9();
    EXPECT_TRUE(PoolCharachter::Ch9S->activeSelf());

    v.store.setInt("FilmNumber", 0);
    PoolCharachter::RepeatCh15(1);
    v.store.setInt("FilmNumber", -1);
    PoolCharachter::RepeatCh15(1);
    EXPECT_EQ(v.shown(15), -1);
    // Looked up directly, because `shown` returns -1 for a hidden visitor whatever its outfits
    // are.
    EXPECT_FALSE(PoolCharachter::Ch15S->child(1).activeSelf());
}

TEST(StoryPoolCharachter, MarkersShowTheirObjectOnlyWithTheirItemPlaced) {
    // In the last row the unreadable part ends the search: 1700 stands before it and is found,
    // 3080 stands behind it and is not.
    for (auto [placed, music, seat] : {std::tuple{"", false, false},
                                       {"I1690I3099", true, true},
                                       {"I3080", false, true},
                                       {"I1700IxI3080", true, false}}) {
        SCOPED_TRACE(placed);
        ShellHost game;
        // An empty string is not stored at all, so the first row runs with the key absent.
        if (*placed) game.host->store().setString("indToAdder", placed);
        engine::Object *a = nullptr, *b = nullptr;
        game.show([&](engine::Scene& s) {
            a = &s.create("Music");
            a->add<Ch1>();
            b = &s.create("Seat");
            b->add<Ch5>();
        });
        EXPECT_EQ(a->activeSelf(), music);
        EXPECT_EQ(b->activeSelf(), seat);
    }
}

} // namespace
