/*
 * Polls for Escape every frame and passes it to `CloseGame::Close`, the same path the bound
 * control takes.
 */
#include "shell/close_game_button.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "shell/close_game.h"

void CloseGameButton::update() {
    auto* input = engine::engineInstance().find<engine::Input>();
    if (input && input->keyDown("Escape")) CloseGame::Close();
}

void CloseGameButton::Out() { CloseGame::Close(); }
