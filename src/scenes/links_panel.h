#pragma once
/// The supporters and links panel, opened from the settings: the supporters' names, the studio's
/// pages that suit the player's language, its support page and its mail. Every address is a setting
/// (the build's, which the remote settings may replace for the pages); a link without an address shows
/// no button. Over it waits the support card, which opens when nobody's name is there yet.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <functional>

class PatreonScroll;

namespace scenes {

struct LinksPanel {
    engine::Ref<engine::Object> root;      ///< shown to open the panel
    engine::Ref<PatreonScroll> supporters; ///< the names, refreshed at the game's start
};

/// Builds the (hidden) panel under `canvas`; closing it runs `onClose`.
LinksPanel buildLinksPanel(engine::Object& canvas, std::function<void()> onClose);
/// The names of the panel built last; null before one is built.
engine::Ref<PatreonScroll> supportersList();

} // namespace scenes
