/*
 * Closes an event game until its stored moment has passed. Repeat compares that moment with the
 * local clock every half second and switches panel and collider together; once time is up it
 * cancels itself. Between refreshes, update keeps the collider the opposite of the panel.
 */
#include "minigames/timed/timer_2048_game.h"

#include "minigames/cooldown.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "services/play_add.h"
#include "shell/pool_object.h"

namespace {
const platform::Log gateLog{"Timer2048Game"};
/// What a game never played reads: a moment long past.
const long long longPast = *platform::fromCivil(999, 4, 1, 13, 30, 22) + 5'000'000;
} // namespace

long long Timer2048Game::storedTime(const std::string& nameGame) {
    // The fallback lies before the present, so the time left comes out negative and a game without
    // a stored moment opens at the first check.
    return minigames::storedMoment(key(nameGame)).value_or(longPast);
}

void Timer2048Game::start() {
    units = minigames::CountdownUnits::translated(PoolObject::localizedText);
    currenttime = platform::clock().nowLocal();
    invokeRepeating(&Timer2048Game::Repeat, 0.01f, refreshSeconds);
}

void Timer2048Game::update() {
    // Overrides StopGame and PlayGame each frame: the panel's state decides, and a missing panel
    // counts as hidden.
    if (auto* c = boxCollider.tryGet()) c->setEnabled(!(_timerPanel && _timerPanel->activeSelf()));
}

void Timer2048Game::Repeat() {
    savedTime = storedTime(_nameGame);
    timeSpan = savedTime - platform::clock().nowLocal();
    if (timeSpan <= 0) {
        cancelInvoke(&Timer2048Game::Repeat);
        PlayGame();
        if (auto* p = _timerPanel.tryGet()) p->setActive(false);
    } else {
        StopGame();
        if (auto* p = _timerPanel.tryGet()) p->setActive(true);
    }
    // Clamped, so the refresh that opens the game writes zero and not a negative time.
    std::string text = countdown.next(timeSpan > 0 ? timeSpan : 0, units);
    if (auto* label = _timer.tryGet()) label->text = text;
}

void Timer2048Game::StopGame() {
    if (auto* c = boxCollider.tryGet())
        c->setEnabled(false);
    else
        gateLog.info("inputManager is not initialized");
}

void Timer2048Game::PlayGame() {
    if (auto* c = boxCollider.tryGet())
        c->setEnabled(true);
    else
        gateLog.info("inputManager is not initialized");
}

// Files a request with no coins and no new hours; ending the wait is left to the code that handles
// its kind.
void Timer2048Game::Add() {
    PlayAdd::coin = 0;
    PlayAdd::sceneIndex = PlayAdd::eventWaitKind;
    PlayAdd::nameGame = _nameGame;
    PlayAdd::time = 0;
    PlayAdd::check = true;
}
