#pragma once
/// Scrolling lists and grids on the engine's scroll view: a clipped viewport and a content that grows
/// with what is put in it. Put the rows or cards under `content`.

#include "engine/scene/ref.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace widgets {

struct ScrollParts {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::ScrollView> view;
    engine::Ref<engine::Object> content;
};

struct ListOptions {
    float spacing = 0;  ///< 0: the theme's gap
    float padding = -1; ///< around the rows; below 0: the theme's gap
};

struct GridOptions {
    engine::Vec2 cellSize{0, 0}; ///< 0: the theme's card size
    float spacing = 0;           ///< 0: the theme's padding
    int columns = 0;             ///< 0: as many as fit
    float padding = -1;          ///< below 0: the theme's gap
};

/// A column of rows that scrolls up and down, filling `parent` until the caller places `rect`.
ScrollParts scrollList(engine::Object& parent, const ListOptions& options = {});
/// Cards in rows, centred, that scroll up and down, filling `parent` until the caller places `rect`.
ScrollParts grid(engine::Object& parent, const GridOptions& options = {});

} // namespace widgets
