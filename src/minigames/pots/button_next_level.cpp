/*
 * Changes only the stored level; Gorshock reads it in start, so a running game keeps its level.
 */
#include "minigames/pots/button_next_level.h"

#include "engine/app/host.h"
#include "platform/store.h"

void ButtonNextLevel::NextLevel() {
    auto& store = engine::host().store();
    store.setInt("GorshocCount", store.getInt("GorshocCount", 0) + 1);
}

void ButtonNextLevel::NextLevelLast() { engine::host().store().setInt("GorshocCount", 0); }
