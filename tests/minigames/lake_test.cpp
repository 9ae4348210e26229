// The lake game on its real scene: sorting by box, the fly-back from the banks, the hearts and the
// end of an attempt (a won lake stays won, a lost one stays lost, every visit starts afresh), the
// scatter, and the home lake's fish, decorations, menu and fish looks.
#include "../shell/shell_fixture.h"
#include "engine/input/touch.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "minigames/cooldown.h"
#include "minigames/lake/fish_game_interier_objects.h"
#include "minigames/lake/fish_health.h"
#include "minigames/lake/fish_skin.h"
#include "minigames/lake/fishes_in_game.h"
#include "minigames/lake/item_pool_lake_game.h"
#include "minigames/lake/lake_manager.h"
#include "minigames/lake/move_trash.h"
#include "minigames/lake/trash.h"
#include "minigames/lake/trash_logic.h"
#include "platform/clock.h"
#include "platform/store.h"
#include "scenes/lake_scene.h"
#include "scenes/lake_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using platform::Ticks;
namespace ticks = platform::ticks;

// The moment the simulated clock is set to. The stored times in the home lake's test are counted
// from it, so they do not depend on the day the tests run.
const Ticks noon = *platform::fromCivil(2026, 12, 26, 12, 0, 0);

// The tests call the handlers of the components directly instead of sending touches through the
// input, so what a handler needs beforehand, such as a static flag or a physics frame, has to be
// arranged by the test.
struct Lake : ::testing::Test {
    shell::testing::ShellHost game;
    Object* root = nullptr;

    void SetUp() override {
        game.linkData({"items", "art", "Items", "Localization", "sound"});
        platform::clock().simulate(noon);
    }
    platform::Store& store() { return game.host->store(); }
    // Opening again builds the scene anew, so root is looked up each time, and references to
    // pieces or fish taken before the call must not be used after it.
    void open() {
        game.show(scenes::buildLakeScene);
        root = game.host->world().find("Lake");
        ASSERT_NE(root, nullptr);
    }
    // Counts 60 frames to a second and adds one, so that rounding down cannot cut the wait short:
    // half a second is 31 frames.
    void wait(float seconds) { game.frames(static_cast<int>(seconds * 60) + 1); }

    Object& litter() { return *root->findChild("Litter"); }
    // n counts from 1. The children of Litter are holders, and the piece itself is the first child
    // of its holder.
    Object& piece(int n) { return litter().child(n - 1).child(0); }
    Object& box(const char* kind) { return *root->findPath(std::string("Boxes/") + kind); }
    Object& fish(int n) { return *root->findPath("Fish/Fish " + std::to_string(n)); }
    Object& panel(const char* name) { return *game.host->world().find("Lake Canvas")->findChild(name); }
    // A heart counts as full while its first child is switched on.
    int fullHearts() {
        int n = 0;
        for (auto& heart : game.host->world().find("Lake Canvas")->findChild("Hearts")->children())
            n += heart->child(0).activeSelf() ? 1 : 0;
        return n;
    }

    /// Carries `p` to the world point `to` and lets go, with the physics seeing it there first.
    void carry(Object& p, Vec2 to) {
        engine::Touch t;
        t.world = p.position();
        p.get<MoveTrash>().onPress(t);
        t.world = {to.x, to.y, 0};
        p.get<MoveTrash>().onDrag(t);
        game.frames(3);
        p.get<MoveTrash>().onRelease(t);
        // MoveTrash and TrashLogic sit on the same piece and both handle the release. As the
        // handlers are called by hand, leaving one out would leave half of the release undone.
        p.get<TrashLogic>().onRelease(t);
        game.frames(1);
    }
    Vec2 over(Object& o) { return {o.position().x, o.position().y + 0.9f}; }
    // Goes straight to the handler, past the fish's touch area and without the held finger that a
    // slide needs.
    void poke(Object& f) { f.get<FishHealth>().onPress(engine::Touch{}); }
    void sortAll() {
        // A piece bears the name of its kind, which is also the name of its box, so the name finds
        // the way. Pieces already sorted are switched off and are left out.
        for (int n = 1; n <= litter().childCount(); ++n)
            if (piece(n).activeSelf()) carry(piece(n), over(box(piece(n).name.c_str())));
    }
};

TEST_F(Lake, APieceCountsOnlyInTheBoxOfItsKind) {
    open();
    Object& bottle = piece(1);
    // The rest of the test relies on the first piece being a bottle, so a changed order of the
    // litter stops it here and not at a puzzling count.
    ASSERT_EQ(bottle.name, "bottle");

    // Over the can box: nothing happens, it stays where it was let go.
    carry(bottle, over(box("can")));
    EXPECT_TRUE(bottle.activeSelf());
    EXPECT_EQ(LakeManager::count, 0);
    EXPECT_NEAR(bottle.position().x, box("can").position().x, 0.01f);

    // Onto another bottle lying on the water: still nothing, only a box takes litter.
    Object& other = piece(4);
    ASSERT_EQ(other.name, "bottle");
    carry(bottle, {other.position().x, other.position().y});
    EXPECT_TRUE(bottle.activeSelf());
    EXPECT_EQ(LakeManager::count, 0);

    // The same piece after two drops that did not count: a wrong place must not spoil it for the
    // right box.
    carry(bottle, over(box("bottle")));
    EXPECT_FALSE(bottle.activeSelf());
    EXPECT_EQ(LakeManager::count, 1);
}

TEST_F(Lake, APieceLetGoOverABankFliesBackToWhereItWasPickedUp) {
    open();
    for (const char* bank : {"leaf", "forest", "feather"}) {
        Object& p = piece(2);
        // A copy taken before the piece moves. It is read anew for each bank, since the same piece
        // is used three times.
        Vec3 from = p.position();
        Object& area = *root->findPath(std::string("Banks/") + bank);
        // A tenth of the way in from the centre of the bank towards the middle of the lake.
        carry(p, {area.position().x * 0.9f, area.position().y});
        wait(1.5f);
        EXPECT_NEAR(p.position().x, from.x, 0.01f) << bank;
        EXPECT_NEAR(p.position().y, from.y, 0.01f) << bank;
        EXPECT_TRUE(p.activeSelf());
    }
    // Dragged back off the bank onto the water, it stays there.
    Object& p = piece(2);
    engine::Touch t;
    t.world = p.position();
    p.get<MoveTrash>().onPress(t);
    t.world = {11, 0, 0};
    p.get<MoveTrash>().onDrag(t);
    // These frames let the physics see the piece on the bank before it is dragged off again;
    // without them it would go straight to the water and the leaving would not be tested.
    game.frames(3);
    t.world = {0, 0.5f, 0};
    p.get<MoveTrash>().onDrag(t);
    game.frames(3);
    p.get<MoveTrash>().onRelease(t);
    // As long as the wait that lets a piece fly back above, so a return wrongly begun would have
    // happened by the check.
    wait(1.5f);
    EXPECT_NEAR(p.position().x, 0, 0.6f);
}

TEST_F(Lake, TheLastPieceOpensTheSuccessPanelAndNoFishCostsAHeartAfterIt) {
    open();
    poke(fish(1));
    wait(0.4f);
    poke(fish(2));
    // One heart must be left, so that a touch wrongly counted after the win would take the last
    // one and show.
    ASSERT_EQ(fullHearts(), 1);
    sortAll();
    EXPECT_TRUE(LakeManager::cleaned);
    // The third touch, before and after the panel shows, changes nothing.
    wait(0.4f);
    poke(fish(3));
    EXPECT_EQ(fullHearts(), 1);
    // About 0.4 s after the last piece the panel is still closed, so the touch before it falls
    // between the win and its panel. The wait below brings the total to about a second and a half,
    // when the panel must be open.
    EXPECT_FALSE(panel("Payout").activeSelf());
    wait(1.1f);
    poke(fish(4));
    EXPECT_TRUE(panel("Payout").activeSelf());
    EXPECT_FALSE(panel("Failure").activeSelf());
    EXPECT_EQ(fullHearts(), 1);

    // The doubled payout readies the lake for the next visit; a fish touched on the way out still
    // costs nothing.
    game.host->world().find("PayoutDouble")->get<engine::ui::Button>().click();
    // incHealth counts the hearts lost, two until the payout. It has to be back at 0 here, or the
    // check after the next touch would prove nothing.
    ASSERT_EQ(FishHealth::incHealth, 0);
    poke(fish(4));
    EXPECT_EQ(FishHealth::incHealth, 0) << "no heart lost on the way out";
}

TEST_F(Lake, ThreeHeartsLostOpenTheFailurePanelAndLaterPiecesDoNotCount) {
    open();
    poke(fish(1));
    poke(fish(1)); // a direct press costs a heart each time
    EXPECT_EQ(fullHearts(), 1);
    poke(fish(2));
    EXPECT_EQ(fullHearts(), 0);
    wait(0.5f);
    EXPECT_FALSE(panel("Failure").activeSelf()) << "a second after the last heart";
    // Carries all the litter into its boxes after the last heart has gone; the attempt is over, so
    // even a full set must not make the lake cleaned.
    sortAll();
    EXPECT_FALSE(LakeManager::cleaned);
    // The first wait was 31 frames, the sorting takes four for each of twelve pieces, and this
    // adds 37: 116 in all, nearly two seconds, well past the second the panel waits.
    wait(0.6f);
    EXPECT_TRUE(panel("Failure").activeSelf());
    EXPECT_FALSE(panel("Payout").activeSelf());
}

TEST_F(Lake, ASlideAcrossAFishCostsAtMostOneHeartInAThirdOfASecond) {
    open();
    // Sliding onto a fish counts only while the finger holds the lake.
    fish(1).get<FishHealth>().onEnter(engine::Touch{});
    EXPECT_EQ(fullHearts(), 3);
    // Stands in for a finger held down on the lake. The flag is static, and the same onEnter that
    // cost nothing above now takes a heart.
    FishHealth::checkPress = true;
    fish(1).get<FishHealth>().onEnter(engine::Touch{});
    // No frame passes between the two fish, so the second falls within the pause after the first
    // and the pair costs one heart, from 3 to 2.
    fish(2).get<FishHealth>().onEnter(engine::Touch{});
    EXPECT_EQ(fullHearts(), 2);
    // 22 frames, about 0.37 s: just past the third of a second, so the next fish counts again.
    wait(0.35f);
    fish(2).get<FishHealth>().onEnter(engine::Touch{});
    EXPECT_EQ(fullHearts(), 1);
}

TEST_F(Lake, EveryVisitStartsWithEveryPieceAndEveryHeart) {
    open();
    carry(piece(1), over(box("bottle")));
    poke(fish(1));
    poke(fish(2));
    // However the last visit was left, the next load of the scene is a fresh attempt.
    open();
    EXPECT_EQ(LakeManager::count, 0);
    EXPECT_EQ(fullHearts(), 3);
    EXPECT_EQ(FishHealth::incHealth, 0);
    for (int n = 1; n <= 12; ++n) EXPECT_TRUE(piece(n).activeSelf());
    // Two hearts are lost again on purpose. Had the two from the first visit been kept, the first
    // of these touches would end the attempt; started afresh, it leaves one heart and can still be
    // won.
    poke(fish(1));
    poke(fish(2));
    EXPECT_EQ(fullHearts(), 1);
    sortAll();
    wait(1.1f);
    EXPECT_TRUE(panel("Payout").activeSelf());
}

TEST_F(Lake, TheLitterLiesOnTheWaterApartAndTilted) {
    open();
    auto& scatter = root->get<Trash>();
    std::vector<Vec3> at;
    for (int n = 1; n <= 12; ++n) {
        Object& p = piece(n);
        Vec3 w = p.position();
        // The water is not equally wide at each height, so the piece is held against the stretch
        // of water at its own y. The thousandth allowed below is for rounding.
        auto band = scatter.bandAt(w.y);
        EXPECT_TRUE(band.inside) << n;
        EXPECT_GE(w.x, band.from - 0.001f) << n;
        EXPECT_LE(w.x, band.to + 0.001f) << n;
        EXPECT_GE(p.localPosition.z, Trash::nearZ);
        EXPECT_LE(p.localPosition.z, Trash::farZ);
        EXPECT_FLOAT_EQ(p.localRotation, Trash::tilt);
        // Each piece is measured against those before it, which covers each pair once: 66 pairs
        // for twelve pieces.
        for (auto& o : at) EXPECT_GE(std::hypot(o.x - w.x, o.y - w.y), Trash::apart) << n;
        at.push_back(w);
    }
}

TEST_F(Lake, TheSecondFishLookIsOfferedOnceOwnedAndSwitchesBackAndForth) {
    open();
    auto& skin = game.host->world().find("Lake Canvas")->get<FishSkin>();
    EXPECT_FALSE(skin.bSwitch->activeSelf());
    EXPECT_TRUE(skin.polygonCollider0[0]->enabled());

    // Stored before the scene is opened again, because the looks owned are picked up when a visit
    // starts.
    store().setString("FishSkin", "1,2");
    open();
    // The canvas was built anew by open(), so the component is fetched again instead of using skin
    // from the first visit.
    auto& owned = game.host->world().find("Lake Canvas")->get<FishSkin>();
    EXPECT_TRUE(owned.bSwitch->activeSelf());
    // Worn from the start, with the touch area of its own shape.
    EXPECT_FALSE(owned.polygonCollider0[0]->enabled());
    EXPECT_TRUE(owned.polygonCollider1[0]->enabled());
    // The stored number tells which look is worn, 0 for the first and 1 for the second, and the
    // touch areas change with it so that a touch fits the shape on show.
    owned.SwitchFishSkin();
    EXPECT_EQ(store().getInt("FishSkinGeted"), 0);
    EXPECT_TRUE(owned.polygonCollider0[0]->enabled());
    EXPECT_FALSE(owned.polygonCollider1[0]->enabled());
    owned.SwitchFishSkin();
    EXPECT_EQ(store().getInt("FishSkinGeted"), 1);
    // Looks at the fifth fish this time, so a switch that changed just the first would fail.
    EXPECT_TRUE(owned.polygonCollider1[4]->enabled());
}

// ---- the home's lake ------------------------------------------------------------------------------

struct HomeLake : Lake {
    Object* view = nullptr;
    void openHome() {
        // Builds the home's lake alone under a bare object. root stays null here, so the helpers
        // for litter, boxes and fish that start from it cannot be used in these tests.
        game.show([](engine::Scene& s) { scenes::buildHomeLake(s.create("View")); });
        view = game.host->world().find("View");
    }
    Object& fishBySign() { return *view->findPath("Lake View/Lake Fish"); }
    Object& decoration(const char* name) {
        return *view->findPath(std::string("Lake View/Decorations/") + name);
    }
    Object& button(const char* name) {
        return *view->findPath(std::string("Lake View/Lake Decorations/Buttons/") + name);
    }
    Object& shell() { return *view->findPath("Lake View/Lake Decorations/Shell"); }
    float pictureAlpha(Object& b) { return b.child(0).get<engine::render::SpriteRenderer>().color.a; }
};

TEST_F(HomeLake, TheFishBySignTellsHowTheLakeGameStands) {
    struct Case {
        const char* stored;
        bool waiting, free;
    };
    // The game's time is stored as a decimal count of ticks. These strings must outlive the loop,
    // as the cases keep pointers into them.
    std::string later = std::to_string(noon + ticks::perHour),
                earlier = std::to_string(noon - ticks::perHour);
    // A time still ahead shows the waiting sign and a time gone by the free one. Text that is no
    // number, "soon", counts as gone by, so a spoilt entry does not lock the game.
    for (auto c : {Case{nullptr, false, false}, Case{"", false, false}, Case{later.c_str(), true, false},
                   Case{earlier.c_str(), false, true}, Case{"soon", false, true}}) {
        if (c.stored)
            store().setString("LakeMiniGame", c.stored);
        else
            store().remove("LakeMiniGame");
        // Built again after the store has changed, so each case starts with its own stored time.
        openHome();
        Object& f = fishBySign();
        EXPECT_EQ(f.child(0).activeSelf(), c.waiting) << (c.stored ? c.stored : "none");
        EXPECT_EQ(f.child(1).activeSelf(), c.free) << (c.stored ? c.stored : "none");
        Vec3 home = f.get<FishesInGame>().StartPos;
        // A fish whose game is free keeps within 0.1 of its start; otherwise it may swim as far as
        // RADIUS. Each axis is checked by itself, so the bound is a square.
        float reach = c.free ? 0.1f : f.get<FishesInGame>().RADIUS;
        // Twenty looks a quarter of a second apart follow the fish for about five seconds, to
        // catch it straying on the way and not just at the end.
        for (int k = 0; k < 20; ++k) {
            wait(0.25f);
            EXPECT_LE(std::abs(f.localPosition.x - home.x), reach + 1e-4f);
            EXPECT_LE(std::abs(f.localPosition.y - home.y), reach + 1e-4f);
        }
    }
}

TEST_F(HomeLake, DecorationsShowWhenOwnedAndSwitchedOnAndTheirButtonsToggleThem) {
    store().setInt("FishGameObjCrab", 1);
    store().setInt("FishGameObjSnail", 1);
    // Owning and showing are stored under separate keys. The crab has no isActive entry and still
    // shows, so a missing one counts as switched on.
    store().setInt("FishGameObjSnailisActive", 0);
    openHome();
    EXPECT_FALSE(shell().activeSelf()) << "the menu waits for the stone";
    EXPECT_TRUE(decoration("Crab").activeSelf());
    EXPECT_FALSE(decoration("Snail").activeSelf()) << "owned, switched off";
    EXPECT_FALSE(decoration("Torch").activeSelf()) << "not owned";
    EXPECT_TRUE(button("Snail").activeSelf());
    EXPECT_FLOAT_EQ(pictureAlpha(button("Snail")), FishGameInterierObjects::offAlpha);
    EXPECT_FALSE(button("Torch").activeSelf());

    store().setInt("FishGameObjStone", 1);
    openHome();
    EXPECT_TRUE(shell().activeSelf());
    // SetPos opens the menu and, called again at the end of the test, closes it. The buttons grow
    // to scale 1 and shrink to 0 over time, hence the wait after each call.
    shell().get<ItemPoolLakeGame>().SetPos();
    wait(0.5f);
    EXPECT_NEAR(button("Crab").localScale.x, 1, 1e-4f);

    button("Crab").get<FishGameInterierObjects>().ReloadColor("Crab");
    // The switch is animated: the wait lets the decoration finish going before it is checked as
    // off, and below lets it grow back to full size.
    wait(0.5f);
    EXPECT_EQ(store().getInt("FishGameObjCrabisActive"), 0);
    EXPECT_FALSE(decoration("Crab").activeSelf());
    EXPECT_FLOAT_EQ(pictureAlpha(button("Crab")), FishGameInterierObjects::offAlpha);
    button("Crab").get<FishGameInterierObjects>().ReloadColor("Crab");
    wait(0.5f);
    EXPECT_TRUE(decoration("Crab").activeSelf());
    EXPECT_NEAR(decoration("Crab").localScale.x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(pictureAlpha(button("Crab")), 1);

    shell().get<ItemPoolLakeGame>().SetPos();
    wait(0.5f);
    EXPECT_NEAR(button("Crab").localScale.x, 0, 1e-4f);
}

} // namespace
