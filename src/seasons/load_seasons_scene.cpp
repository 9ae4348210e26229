/*
 * Adds to a stored counter whose key carries the season's number, so each season counts
 * separately.
 */
#include "seasons/load_seasons_scene.h"

#include "engine/app/host.h"
#include "platform/store.h"
#include "seasons/last_season_table.h"

void LoadSeasonsScene::AddPoint(int count) {
    auto& store = engine::host().store();
    std::string key = LastSeasonTable::key("pointsSeasons");
    store.setInt(key, store.getInt(key) + count);
}
