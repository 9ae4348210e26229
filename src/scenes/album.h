#pragma once
/// The album scene: a sheet of photo cards, one for each page of the visitors' stories, the home's
/// first day, the two locations to buy and the advent calendar's prize; a shared zoom view and its
/// dimmed backdrop; the way back to the location it was opened from.

#include "engine/scene/world.h"

#include <vector>

namespace scenes {

/// One card of the album: its object name (its page key is the name + "ComicPart") and its picture.
struct AlbumCard {
    const char* name;
    const char* picture;
    enum Kind { Story, AlwaysOpen, Location, Advent } kind = Story;
};

/// The cards in the album's order.
const std::vector<AlbumCard>& albumCards();

void buildAlbumScene(engine::Scene& scene);

} // namespace scenes
