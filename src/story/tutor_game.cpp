/*
 * Defines the tutorial's step call, which returns at once and changes no state.
 */
#include "story/tutor_game.h"

void TutorGame::Play() {}
