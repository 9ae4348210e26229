/*
 * Pays out a won game, in coins or in season points as _isSeason tells. MoneyAddx1 and
 * MoneyX3Bonus pay at once and end in SetTime, which starts the wait and raises the counters;
 * MoneyAddx2 only fills PlayAdd's shared fields and leaves the payment to the code that takes up
 * the request.
 */
#include "minigames/timed/money_success_game.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "minigames/cooldown.h"
#include "platform/store.h"
#include "progress/achivment_manager.h"
#include "seasons/load_seasons_scene.h"
#include "services/play_add.h"

namespace {

platform::Store& prefs() { return engine::host().store(); }

void addMoney(int coins) {
    prefs().setInt("Money", prefs().getInt("Money", 0) + coins);
    LoginTimeTracker::TrackMoney();
}

} // namespace

void MoneySuccessGame::MoneyAddx1() {
    // A season win makes two AddPoint calls, one with money and one with 1 from SetTime, and
    // starts two waits: the season key's and the plain name's.
    if (_isSeason) {
        SetSeasonInfo();
        LoadSeasonsScene::AddPoint(money);
    } else {
        addMoney(money);
    }
    SetTime();
}

void MoneySuccessGame::MoneyAddx2(int kind) {
    if (_isSeason) SetSeasonInfo();
    // A season win asks for 0 coins here; its wait has already been started above.
    PlayAdd::coin = _isSeason ? 0 : 2 * money;
    PlayAdd::sceneIndex = kind;
    PlayAdd::nameGame = nameGame;
    PlayAdd::time = time;
    // Set last, so the request's other fields are filled by the time it is flagged.
    PlayAdd::check = true;
    LoginTimeTracker::TrackAd(nameGame);
}

void MoneySuccessGame::MoneyX3Bonus(int kind) {
    if (_isSeason) {
        SetSeasonInfo();
        LoadSeasonsScene::AddPoint(2 * money);
    } else {
        addMoney(2 * money);
        switch (kind) {
        case PlayAdd::lakeKind:
            AchivmentManager::Raise("CountFishAd");
            break;
        case PlayAdd::coffeeKind:
            AchivmentManager::Raise("CountCofeAd");
            break;
        case PlayAdd::potsKind:
            AchivmentManager::Raise("CountGorshock1Ad");
            break;
        case PlayAdd::potsBonusKind:
            AchivmentManager::Raise("CountGorshock2Ad");
            break;
        default:
            break;
        }
    }
    SetTime();
}

void MoneySuccessGame::MoneyAddx2FREE(int coins) {
    // SetTime is left out on purpose of the free offer: no waiting time starts here.
    LoadSeasonsScene::AddPoint(3);
    AchivmentManager::Raise("CountGrowFlowers");
    addMoney(coins);
}

void MoneySuccessGame::SetTime() {
    LoadSeasonsScene::AddPoint(1);
    minigames::setWaitHours(nameGame, time);
    if (nameGame == "LakeMiniGame") {
        AchivmentManager::Raise("CountLake");
    } else if (nameGame == "CofeMashineGame") {
        AchivmentManager::Raise("CountMadeCofe");
    } else if (nameGame == "GorshockGame") {
        // TimeMiniGameController hides the pots sign's skip button while this value is 1, so
        // clearing it brings the button back for the new wait.
        prefs().setInt("GorshockGameScipWitjAdd", 0);
    } else if (nameGame == "YogurtGame") {
        prefs().setInt("YogurtGameScipWitjAdd", 0);
        prefs().setInt("CountMadeCoctail", prefs().getInt("CountMadeCoctail", 0) + 5);
        prefs().setInt("CountCoctailIncIteration", prefs().getInt("CountCoctailIncIteration", 0) + 1);
    }
}

// Builds the same key as Timer2048Game::key; the two must stay equal, or the gate would not see
// this wait.
void MoneySuccessGame::SetSeasonInfo() { minigames::setWaitHours("Timer" + nameGame + "Game", time); }

void MoneySuccessGame::onEnable() {
    if (auto* e = _exite.tryGet()) e->setActive(false);
}

void MoneySuccessGame::onDisable() {
    if (auto* e = _exite.tryGet()) e->setActive(true);
}

void MoneySuccessGame::start() {
    if (auto* p = object().parent()) ConvasGame = engine::Ref<engine::Object>(*p);
}

void MoneySuccessGame::update() {
    // Copied each frame, so a change to the shared message reaches the label without any notice.
    if (auto* label = text.tryGet()) label->text = texts;
}
