/*
 * Saving and loading are the same copy between store keys, run in opposite directions for two
 * lists.
 */
#include "shell/save_game.h"

#include "engine/app/host.h"
#include "platform/store.h"

namespace shell {

namespace {

void copy(const char* from, const char* to) {
    auto& store = engine::host().store();
    // The check keeps a missing source from overwriting the target.
    if (store.has(from)) store.setString(to, store.getString(from));
}

} // namespace

void SaveGame::Save() {
    copy("allIndexOfBuyedProduct", "SaveAll");
    copy("indToAdder", "SaveAllIn");
}

void SaveGame::Load() {
    copy("SaveAll", "allIndexOfBuyedProduct");
    copy("SaveAllIn", "indToAdder");
}

} // namespace shell
