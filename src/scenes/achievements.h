#pragma once
/// The achievements screen: the 75 tiers as store cards, each with the picture of the item it gives,
/// what it asks for and how far the player has come. A tier not reached yet lies under a veil with a
/// lock and its progress; a reached one offers its item ("Claim"); a claimed one shows its check on its
/// location's colour. The screen is made anew each time it opens, since its cards write their counts
/// once, and goes when it is closed.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace scenes {

/// Opens the screen under `canvas`, hiding `hud` until it is closed; returns its root ("Achievement list").
engine::Object& openAchievements(engine::Object& canvas, engine::Ref<engine::Object> hud);

} // namespace scenes
