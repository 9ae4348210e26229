/*
 * Grants the reward that `sceneIndex` names and, for most kinds, takes the player back to a scene
 * afterwards. ShowAd goes straight to Completed, which pays `coin`, counts the reward and may set
 * a game's wait; it then raises `check1`, and update makes the move. Except for the free coins,
 * whose kind and amount ShowAd sets itself, the fields have to be filled in before the reward is
 * asked for. PlayAddFromCollider works apart from this and sets a wait from a game's sign.
 */
#include "services/play_add.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "minigames/coffee/cup_logic.h"
#include "minigames/coffee/ofer_card.h"
#include "minigames/cooldown.h"
#include "minigames/lake/lake_manager.h"
#include "minigames/pots/gorshock.h"
#include "minigames/timed/time_mini_game_controller.h"
#include "platform/log.h"
#include "platform/store.h"
#include "progress/achivment_manager.h"
#include "seasons/load_seasons_scene.h"
#include "shell/closer_all_colider.h"
#include "shell/game_manager.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"

#include <algorithm>

namespace {

const platform::Log rewardLog{"PlayAdd"};

platform::Store& prefs() { return engine::host().store(); }

void addInt(const char* key, std::int64_t by) { prefs().setInt(key, prefs().getInt(key, 0) + by); }

/// A game's success panel and the holder of its exit control, where that game's scene is shown.
void hidePanel(const engine::Ref<engine::Object>& panel, const engine::Ref<engine::Object>& exit) {
    if (auto* p = panel.tryGet()) p->setActive(false);
    if (auto* e = exit.tryGet())
        if (auto* holder = e->parent()) holder->setActive(false);
}

/// The JumpTarget of the recorded return scene, in the order the return scene is tested.
int returnTarget() {
    const std::string& scene = ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index;
    // A location without a target gives 0, which is turned into -1 and then fails CameraMove's
    // test for 1 to 5.
    return SwitchZone::targetOfLocation(scene) ? SwitchZone::targetOfLocation(scene) : -1;
}

} // namespace

// ---- granting ------------------------------------------------------------------------------------

void PlayAdd::update() {
    // `check` is tested first, so a grant that raises `check1` is followed by the move in the same
    // update. Both flags are lowered before the call, so one request runs once.
    if (check) {
        check = false;
        ShowAd();
    }
    if (check1) {
        check1 = false;
        CameraMove(sceneIndex);
        sceneIndex = noKind;
    }
}

void PlayAdd::Completed() {
    LoadSeasonsScene::AddPoint(2);
    prefs().setInt("ShowRewardedVideo", prefs().getInt("ShowRewardedVideo", 0) + 1);
    LoginTimeTracker::TrackAdWatched(nameGame + "_watched");
    // All three games are tried whatever the kind was; references that hold no object are skipped.
    hidePanel(LakeManager::panels, LakeManager::OutButts);
    hidePanel(OferCard::panelSucceeds, OferCard::OutButs);
    hidePanel(Gorshock::succeedPanels, Gorshock::OutButs);
    addInt("Money", coin);
    LoginTimeTracker::TrackMoney();
    addInt("HowMatchAdvertiseWasSeed", 1);

    switch (sceneIndex) {
    case lakeKind:
        AchivmentManager::Raise("CountFishAd");
        break;
    case coffeeKind:
        AchivmentManager::Raise("CountCofeAd");
        break;
    case potsKind:
        addInt("CountGrowFlowersIncIteration", 1);
        addInt("GorshocCount", 1);
        AchivmentManager::Raise("CountGorshock1Ad");
        break;
    case blenderKind:
        addInt("CountYogurtAd", 1);
        addInt("CountMadeCoctail", 5);
        break;
    case seasonKind:
        // Comes on top of the 2 passed to AddPoint at the start of the grant, so this kind passes
        // 6 in all.
        LoadSeasonsScene::AddPoint(4);
        break;
    case potsBonusKind:
        AchivmentManager::Raise("CountGorshock2Ad");
        break;
    // The day's count stops at 11: a stored 10 becomes 11, and 11 is left as it is.
    case freeCoinsKind:
        // The count is read as the day's check reads it; a damaged value counts as none taken.
        if (auto taken = std::max<std::int64_t>(GameManager::storedInt("DayOfWathcingNewsCount"), 0);
            taken <= 10)
            prefs().setInt("DayOfWathcingNewsCount", taken + 1);
        AchivmentManager::Raise("CountNewsAd");
        coin = 0;
        sceneIndex = noKind;
        return; // the player stays on the screen that gave the coins
    case adventKind:
        return;
    case eventWaitKind:
        minigames::setWait("Timer" + nameGame + "Game", 0);
        return;
    default:
        break;
    }
    // Relies on the order of the kind constants: a kind placed between these two also gets a new
    // wait, and one moved outside them gets none.
    if (sceneIndex >= lakeKind && sceneIndex <= seasonKind) {
        SetTime();
        CloserAllColider::SetPosCollider();
    }
    // Cleared so that the next reward does not pay these coins again. The move therefore runs with
    // noKind, not with the kind just granted.
    coin = 0;
    sceneIndex = noKind;
    check1 = true;
}

void PlayAdd::SetTime() {
    minigames::setWaitHours(nameGame, time);
    if (nameGame == "LakeMiniGame") {
        addInt("CountLakeIncIteration", 1);
        AchivmentManager::Raise("CountLake");
    } else if (nameGame == "CofeMashineGame") {
        addInt("CountMadeCofeIncIteration", 1);
        AchivmentManager::Raise("CountMadeCofe");
    } else if (nameGame == "GorshockGame") {
        // Lets the sign be skipped once more: PlayAddFromCollider::Skip refuses this game while
        // the value is not 0.
        prefs().setInt("GorshockGameScipWitjAdd", 0);
    } else if (nameGame == "YogurtGame") {
        prefs().setInt("YogurtGameScipWitjAdd", 0);
        addInt("CountCoctailIncIteration", 1);
    }
}

void PlayAdd::NewFreeCoinDay() {
    const auto today = GameManager::storedInt("CountDay");
    // Any difference between the two days starts a new count, a lower day number included; on the
    // same day the count is kept.
    if (GameManager::storedInt("DayOfWathcingNews") == today) return;
    prefs().setInt("DayOfWathcingNews", today);
    prefs().setInt("DayOfWathcingNewsCount", 0);
}

bool PlayAdd::ShowAd(int i) {
    // Has to run before the limit is tested, or the count of an earlier day could refuse the first
    // reward of a new one.
    NewFreeCoinDay();
    if (GameManager::storedInt("DayOfWathcingNewsCount") >= freeCoinsPerDay) return false;
    if (i == 1) {
        coin = freeCoins;
        sceneIndex = freeCoinsKind;
    }
    Completed();
    return true;
}

// ---- the way back --------------------------------------------------------------------------------

void PlayAdd::CameraMove(int a) {
    CupLogic::clear();
    if (a == -1) a = returnTarget();
    rewardLog.debug("CameraMove: {}", a);
    std::string scene = SwitchZone::sceneOfTarget(a);
    // Without a scene to go to, nothing is faded or loaded and the player stays where they are.
    if (a < 1 || a > 5 || scene.empty()) return;
    auto* cover = Stat::anims && Stat::anims->childCount() > 1 ? &Stat::anims->child(1) : nullptr;
    if (engine::scenes().isLoaded(scene)) {
        if (cover) shell::playClip(engine::Ref<engine::Object>(*cover), "DaedFon");
        invoke(&PlayAdd::SetBack, settleDelay);
        return;
    }
    // Kept in the shared field because WeitMethod runs only after settleDelay and reads the scene
    // from there.
    SwitchZone::nameScene = scene;
    shell::playClip(Stat::anims, "OutOfScene");
    if (cover) cover->setActive(false);
    invoke(&PlayAdd::WeitMethod, settleDelay);
}

void PlayAdd::SetBack() {
    if (auto* hud = Stat::panels.tryGet()) hud->setActive(true);
    if (Stat::anims && Stat::anims->childCount() > 1) Stat::anims->child(1).setActive(false);
}

void PlayAdd::WeitMethod() {
    if (!SwitchZone::nameScene.empty()) engine::scenes().load(SwitchZone::nameScene);
    shell::playClip(Stat::anims, "inOfScene");
    if (auto* hud = Stat::panels.tryGet()) hud->setActive(true);
}

// ---- the sign's skip button ----------------------------------------------------------------------

bool PlayAddFromCollider::Skip() {
    PoolObject::tableReminderStatic = tableReminderStatic;
    if (nameGame == "GorshockGame") {
        if (prefs().getInt("GorshockGameScipWitjAdd", 0) != 0) return false;
        minigames::setWait("GorshockGame", skipTicks);
        prefs().setInt("GorshockGameScipWitjAdd", 1);
        AchivmentManager::Raise("CountGorshock2Ad");
    } else if (nameGame == "LakeGame") {
        // The sign's name differs from the key of the wait: "LakeGame" here, "LakeMiniGame" in the
        // store of waits and in SetTime.
        minigames::setWait("LakeMiniGame", skipTicks);
        rewardLog.debug("lake sign skipped: {}", tableReminderStatic ? tableReminderStatic->name : "");
    } else if (nameGame == "CofeMashineGame" || nameGame == "YogurtGame") {
        minigames::setWait(nameGame, skipTicks);
    } else {
        return false;
    }
    // Reached only when a wait was set; an unknown game or a skip already used returns earlier and
    // earns no point.
    LoadSeasonsScene::AddPoint(1);
    if (auto* sign = tableReminderStatic.tryGet())
        if (auto* controller = sign->find<TimeMiniGameController>()) controller->MouseUp();
    return true;
}
