#pragma once
/// The cream panel behind every window: a sliced paper sheet with an ink outline and a soft shadow,
/// an optional title along its top, and a close button in its corner (every panel has a visible way
/// out). Callers put their parts under `content`, which keeps clear of the edge, the title and the
/// close button.

#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

#include <functional>
#include <string>

namespace widgets {

struct PanelOptions {
    std::string title;    ///< none: no title line
    bool closable = true; ///< a panel without a close button must offer another way out (a back button)
    /// Run by the close button; by default it hides the panel.
    std::function<void()> onClose;
    bool sprig = false; ///< a sprig of leaves on its top left corner
};

struct Panel {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Image> sheet;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::ui::Label> title;  ///< null without a title
    engine::Ref<engine::ui::Button> close; ///< null when not closable
};

/// A panel filling `parent` until the caller places `rect`.
Panel panel(engine::Object& parent, const PanelOptions& options);

/// A screen of its own (the store, the album): a backdrop that covers it all and keeps touches from
/// what lies behind, and the sheet of paper the screen's parts go on.
struct Page {
    engine::Ref<engine::ui::Image> backdrop;
    engine::Ref<engine::Object> sheet; ///< its paper is its first child, "Frame"
};

/// A page under `parent`: "Backdrop" in `colour` over all of it, then "Sheet", inset from its edges.
Page page(engine::Object& parent, engine::Color colour, float left, float bottom, float right, float top);

} // namespace widgets
