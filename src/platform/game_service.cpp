/*
 * Turns down each sign-in by calling the answer with false inside signIn, and counts the attempts
 * for requests().
 */
#include "platform/game_service.h"

namespace platform {

namespace {
int asked = 0;
}

void GameService::signIn(std::function<void(bool)> answer) {
    ++asked;
    if (answer) answer(false);
}

bool GameService::signedIn() { return false; }

std::string GameService::playerName() { return {}; }

void GameService::showAchievements() {}

int GameService::requests() { return asked; }

} // namespace platform
