// The hints of the first days: a bubble's series (one message per time or per tap, the ring, the end
// for good, the days after which it never shows, a text that cannot be read), the marks that follow
// it, the slides of a first visit with the lock under them, and a help button's first opening.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/localization_manager.h"
#include "shell/pool_object.h"
#include "shell/stat.h"
#include "story/check_firs_tutor.h"
#include "story/close_open_tutor.h"
#include "story/exclamation_message.h"
#include "story/exclamation_point.h"
#include "story/first_tutor_on_location.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Scene;
using shell::testing::ShellHost;

// Seconds of game time per frame in `run()`. With messages of 2 s, one frame drains 0.05 / 2 =
// 0.025 of the ring, which is why the ring is compared with a tolerance.
constexpr float step = 0.05f;

struct Hints : ::testing::Test {
    ShellHost game;
    platform::Store& store = game.host->store();
    // These pointers go into the scene built last, so they are valid until the next `open()` and
    // are assigned again there.
    ExclamationMessage* hint = nullptr;
    Object* bubble = nullptr;
    engine::ui::Label* text = nullptr;
    engine::ui::Image* ring = nullptr;
    Object* mark = nullptr;  ///< the same name's mark
    Object* other = nullptr; ///< a mark no bubble speaks for

    Hints() {
        game.writeData("Localization/en_US.json", R"({"items":[{"k":"A0","v":"first"},{"k":"A1","v":"second"},
                                                               {"k":"A2","v":"third"}]})");
    }

    /// A scene with the bubble "Cafe" of `keys`, 2 s a message, and two marks.
    void open(std::vector<std::string> keys = {"A0", "A1", "A2"}) {
        // A second call replaces the scene but keeps the store, which is how the tests tell what
        // is remembered from what starts over.
        game.show([&](Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            auto& root = s.create("Hint");
            bubble = &root.addChild("Bubble");
            text = &bubble->addChild("Text").add<engine::ui::Label>();
            ring = &bubble->addChild("Ring").add<engine::ui::Image>();
            hint = &root.add<ExclamationMessage>();
            // The name forms the stored keys, "ExclamationMessageCafe" and "ExclamationPointCafe",
            // and ties the bubble to the mark with the same name.
            hint->nameActions = "Cafe";
            hint->messageKeys = keys;
            hint->timeToClose = 2;
            hint->text = *text;
            hint->timer = *ring;
            mark = &s.create("Mark");
            mark->add<ExclamationPoint>().nameActions = "Cafe";
            other = &s.create("Other mark");
            other->add<ExclamationPoint>().nameActions = "Garden";
        });
    }
    // Rounds to the nearest frame. 1.1 / 0.05 should be 22, but a float result may fall just under
    // it, and plain truncation would then lose a frame.
    void run(float seconds) { game.frames(static_cast<int>(std::lround(seconds / step)), step); }
    std::int64_t flag(const std::string& key) { return store.getInt(key, 0); }
    // A finished series sets two flags, one for the bubble and one for its mark; both have to be
    // there.
    bool over() { return flag("ExclamationMessageCafe") == 1 && flag("ExclamationPointCafe") == 1; }
};

TEST_F(Hints, ASeriesShowsOneMessageEachTimeThenEndsForGood) {
    open();
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(text->text, "first");
    // Half of the message's 2 s has passed, so the ring stands at half.
    run(1);
    EXPECT_NEAR(ring->fillAmount, 0.5f, 0.05f);
    // Now at 2.1 s: the first message has ended and the ring has restarted, with about 0.1 s gone
    // from it.
    run(1.1f);
    EXPECT_EQ(text->text, "second");
    EXPECT_GT(ring->fillAmount, 0.9f);
    run(2);
    EXPECT_EQ(text->text, "third");
    // Showing the third message does not end the series; that message still has its own 2 s to
    // run, until about 6.1 s in all.
    EXPECT_FALSE(over());
    EXPECT_TRUE(mark->activeSelf());
    run(2);
    EXPECT_TRUE(over());
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_TRUE(other->activeSelf());

    // The same store with a new scene: the flags are found set, so the bubble hides and its label
    // is never written.
    open();
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_EQ(text->text, "");
}

TEST_F(Hints, ATapShowsTheNextMessageOnceAndTheOneAfterItAFullTimeLater) {
    open();
    run(1.5f);
    // The tap comes 0.5 s before the first message would have ended by itself.
    hint->Next();
    EXPECT_EQ(text->text, "second");
    // The count is the number of messages shown so far, which makes it the index of the next one
    // as well.
    EXPECT_EQ(hint->count, 2);
    run(0.05f);
    EXPECT_GT(ring->fillAmount, 0.9f);
    // The ring runs again from full, and the advance waits for it.
    run(1.8f);
    // 1.85 s after the tap, (2 - 1.85) / 2 leaves about 0.075 of the ring. Had the first message's
    // timer gone on, the third would have appeared 0.5 s after the tap.
    EXPECT_EQ(text->text, "second");
    EXPECT_NEAR(ring->fillAmount, 0.05f, 0.05f);
    run(0.3f);
    EXPECT_EQ(text->text, "third");
    EXPECT_GT(ring->fillAmount, 0.8f);
    // A tap on the last message ends the series at once, without waiting for its time.
    hint->Next();
    EXPECT_TRUE(over());
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(Hints, WhileTheBubbleIsFadedOutItsTimeStandsStill) {
    open();
    run(1);
    hint->Pause();
    const float held = ring->fillAmount;
    // Five seconds is more than two whole messages, so a timer that still ran would change both
    // the text and the ring.
    run(5);
    EXPECT_EQ(text->text, "first");
    EXPECT_FLOAT_EQ(ring->fillAmount, held);
    hint->Resume();
    // 1 s before the pause and 0.8 s after it make 1.8 s, still short of 2; the next 0.3 s brings
    // it to 2.1 s.
    run(0.8f);
    EXPECT_EQ(text->text, "first") << "the second it had left is not over yet";
    run(0.3f);
    EXPECT_EQ(text->text, "second");
}

TEST_F(Hints, ABubbleThatHasNothingToSayMarksItselfSeenAtOnce) {
    struct Case {
        const char* name;
        int day;
        std::vector<std::string> keys;
    } cases[] = {
        {"the third play day", 3, {"A0", "A1"}},
        {"no messages", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.setInt("CountDay", c.day);
        // The cases share one store, so the flags are cleared first. Otherwise the second case
        // would pass on what the first one wrote.
        store.setInt("ExclamationMessageCafe", 0);
        store.setInt("ExclamationPointCafe", 0);
        open(c.keys);
        EXPECT_TRUE(over());
        EXPECT_FALSE(bubble->activeSelf());
        // The marks are looked at after one frame, while the bubble's own flags are expected
        // straight after opening.
        run(step);
        EXPECT_FALSE(mark->activeSelf());
        EXPECT_TRUE(other->activeSelf());
    }
}

TEST_F(Hints, ATextThatCannotBeReadIsTriedAgainAndAReloadStartsOver) {
    open({"A0", "Missing", "A2"});
    // The advance due at 2 s finds no text for "Missing", so both the message and the count stay
    // as they are. Two seconds later it tries again with the same result: it neither skips to "A2"
    // nor ends the series.
    run(2.1f);
    EXPECT_EQ(text->text, "first");
    EXPECT_EQ(hint->count, 1);
    run(2);
    EXPECT_EQ(hint->count, 1);
    EXPECT_FALSE(over());

    open();
    run(2.1f);
    EXPECT_EQ(text->text, "second");
    // Left at its second message, the series begins again at the first: progress within it is not
    // remembered, just its end.
    open();
    EXPECT_EQ(text->text, "first");
}

struct Slides : ::testing::Test {
    ShellHost game;
    platform::Store& store = game.host->store();
    FirstTutorOnLocation* slides = nullptr;
    std::vector<Object*> shown; ///< the slides
    Object *menuButton = nullptr, *menu = nullptr, *storeMenu = nullptr, *achievements = nullptr;

    void open() {
        // The old entries point into the scene about to be replaced.
        shown.clear();
        game.show([&](Scene& s) {
            menuButton = &s.create("Map");
            menu = &s.create("Jump menu");
            menu->setActive(false); // closed, as it usually is
            storeMenu = &s.create("Store");
            achievements = &s.create("Achievements");
            // The slides reach the menus through these statics, so they are set before the
            // component is added.
            PoolObject::JumpMenueButtonStatic = *menuButton;
            PoolObject::JumpMenueStatic = *menu;
            PoolObject::StoreMenueStatic = *storeMenu;
            // The static holds the badge, but the tests watch its parent: it is the whole
            // "Achievements" object that has to go away and come back.
            PoolObject::AchivementFaviconStatic = achievements->addChild("Badge");
            // The root's name begins the stored key: "FirstVisitTent" gives
            // "FirstVisitTentTutorPlay".
            auto& root = s.create("FirstVisitTent");
            slides = &root.add<FirstTutorOnLocation>();
            for (int k = 0; k < 2; ++k) {
                auto& slide = root.addChild("Slide " + std::to_string(k));
                // The slides start hidden, so a visible one has been shown by the component. They
                // appear in the order in which they are listed.
                slide.setActive(false);
                shown.push_back(&slide);
                slides->slids.emplace_back(slide);
            }
        });
    }
    // The jump menu is left out because it was closed before the slides; the tests check it
    // separately.
    bool hudShown() const {
        return menuButton->activeSelf() && storeMenu->activeSelf() && achievements->activeSelf();
    }
};

TEST_F(Slides, AFirstVisitShowsEachSlideWithTheMenusAwayThenNeverAgain) {
    open();
    EXPECT_TRUE(shown[0]->activeSelf());
    EXPECT_FALSE(shown[1]->activeSelf());
    EXPECT_FALSE(menuButton->activeSelf() || storeMenu->activeSelf() || achievements->activeSelf());
    slides->SlashSlide();
    EXPECT_FALSE(shown[0]->activeSelf());
    EXPECT_TRUE(shown[1]->activeSelf());
    EXPECT_FALSE(hudShown());
    // The visit is recorded when the last slide is dismissed and not before, so one interrupted
    // here would show its slides again.
    EXPECT_EQ(store.getInt("FirstVisitTentTutorPlay", 0), 0);
    slides->SlashSlide();
    EXPECT_FALSE(shown[0]->activeSelf() || shown[1]->activeSelf());
    EXPECT_TRUE(hudShown());
    // The jump menu was closed before the slides, and stays so.
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(store.getInt("FirstVisitTentTutorPlay", 0), 1);

    open();
    EXPECT_FALSE(shown[0]->activeSelf());
    EXPECT_TRUE(hudShown());
}

TEST_F(Slides, SlidesLeftMidWayGiveTheMenusBack) {
    open();
    // Without this the test would prove nothing: menus that were never hidden would also count as
    // given back.
    ASSERT_FALSE(storeMenu->activeSelf());
    // The location goes while a slide shows; the HUD lives on in its own scene.
    slides->object().destroy();
    // The frame lets the destruction take effect. From here on `slides` and `shown` point to
    // destroyed objects and must not be used.
    game.frames(1);
    EXPECT_TRUE(hudShown());
    EXPECT_FALSE(menu->activeSelf());
    EXPECT_EQ(store.getInt("FirstVisitTentTutorPlay", 0), 0) << "the slides show again next time";
}

TEST(TutorialLock, AShownOverlayLocksTheHudAndEveryTaggedControlUntilItHides) {
    ShellHost game;
    std::vector<engine::ui::Button*> locked, free;
    engine::BoxCollider* listed = nullptr;
    Object* overlay = nullptr;
    game.show([&](Scene& s) {
        // The HUD's places by index: 0/2 the map, 1/0 and 1/1 places with their button on a child,
        // 3 the eye; 0/0 and 1/2 stay usable.
        auto& hud = s.create("HUD");
        Stat::panels = hud;
        auto& left = hud.addChild("Left");
        free.push_back(&left.addChild("Coins").add<engine::ui::Button>());
        // Has no button and is there for its position: it keeps "Map" at index 2 of the left
        // group.
        left.addChild("Tasks");
        locked.push_back(&left.addChild("Map").add<engine::ui::Button>());
        auto& right = hud.addChild("Right");
        for (const char* place : {"Store", "Inventory"}) {
            auto& p = right.addChild(place);
            // Takes index 0, so the place's button is its second child and neither the place
            // itself nor its first child carries one.
            p.addChild("Held").setActive(false);
            locked.push_back(&p.addChild("Button").add<engine::ui::Button>());
        }
        free.push_back(&right.addChild("Settings").add<engine::ui::Button>());
        // An empty place that keeps "Hide" at index 3 of the HUD.
        hud.addChild("Later");
        locked.push_back(&hud.addChild("Hide").add<engine::ui::Button>());
        auto& tagged = s.create("Sign");
        tagged.tag = CloserAllColider::buttonTag;
        locked.push_back(&tagged.add<engine::ui::Button>());
        // Neither tagged nor part of the HUD, so the overlay's own list of colliders is the one
        // way to it.
        listed = &s.create("Door").add<engine::BoxCollider>();
        overlay = &s.create("Overlay");
        // Hidden before the component is added, so nothing is locked until the test shows the
        // overlay.
        overlay->setActive(false);
        overlay->add<CloseOpenTutor>().colliders.emplace_back(*listed);
    });
    // Collects the buttons' states into one vector, so a failed comparison prints which positions
    // differ.
    auto enabled = [](const std::vector<engine::ui::Button*>& buttons) {
        std::vector<bool> on;
        for (auto* b : buttons) on.push_back(b->enabled());
        return on;
    };
    const std::vector<bool> none(locked.size(), false), all(locked.size(), true);
    overlay->setActive(true);
    EXPECT_EQ(enabled(locked), none);
    EXPECT_FALSE(listed->enabled());
    EXPECT_EQ(enabled(free), std::vector<bool>(free.size(), true));
    overlay->setActive(false);
    EXPECT_EQ(enabled(locked), all);
    EXPECT_TRUE(listed->enabled());
    // The static outlives this test, so it is cleared and does not go on referring to this HUD.
    Stat::panels = {};
}

TEST(HelpButton, OpensItselfOnceWithEverythingLockedAndItsCloseUnlocks) {
    ShellHost game;
    // Kept outside the scene, so the count goes on across both calls of `open`.
    int opened = 0;
    engine::ui::Button* help = nullptr;
    engine::ui::Button* other = nullptr;
    CheckFirsTutor* tutor = nullptr;
    auto open = [&] {
        game.show([&](Scene& s) {
            auto& o = s.create("Other");
            o.tag = "Button";
            other = &o.add<engine::ui::Button>();
            auto& button = s.create("LakeHelp");
            help = &button.add<engine::ui::Button>();
            // The listener is attached before the tutorial component is added, so an opening made
            // by the component itself is counted.
            help->onClick.add([&] { ++opened; });
            tutor = &button.add<CheckFirsTutor>();
        });
    };
    open();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(other->enabled());
    // Stands for closing the help: it releases what the automatic opening had locked.
    tutor->PlayTutorColiders();
    EXPECT_TRUE(other->enabled());
    // A tap after that plays the sound and opens it again; a missing sound does no harm.
    help->click();
    EXPECT_EQ(opened, 2);

    // A new scene with the same store: the first opening is remembered, so the count stays at 2
    // and the other button is not locked.
    open();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(other->enabled());
}

} // namespace
