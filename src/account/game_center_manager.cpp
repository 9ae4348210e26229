/*
 * Passes the buttons' requests to the platform's game service and logs the answers, keeping no
 * state of its own.
 */
#include "account/game_center_manager.h"

#include "engine/scene/object.h"
#include "platform/game_service.h"
#include "platform/log.h"

namespace {

const platform::Log gameServiceLog{"GameCenterManager"};

// The answer arrives in a callback, and the player's name is read only after a success.
void askWithPlayerLine() {
    platform::GameService::signIn([](bool ok) {
        if (!ok) {
            gameServiceLog.error("Ошибка входа в игровой сервис");
            return;
        }
        gameServiceLog.info("Вход в игровой сервис выполнен");
        gameServiceLog.info("Игрок: {}", platform::GameService::playerName());
    });
}

} // namespace

void GameCenterManager::SignIn() {
    platform::GameService::signIn(
        [](bool ok) { gameServiceLog.info("{}", ok ? "Player signed in" : "Sign-in failed"); });
}

void GameCenterManager::AuthenticateGameCenter() {
    // Asks the service itself whether the player is signed in, so repeated presses cause no
    // further request once that is so.
    if (platform::GameService::signedIn()) return;
    askWithPlayerLine();
}

void GameCenterManager::AuthenticateAndroidGameService() { askWithPlayerLine(); }

void GameCenterManager::ShowUi() { platform::GameService::showAchievements(); }

void ButtonOutSaveGame::onEnable() {
    if (auto* o = obj.tryGet()) o->setActive(true);
}
