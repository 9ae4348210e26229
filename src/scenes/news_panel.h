#pragma once
/// The news panel: the page the studio publishes, scrolled inside a paper sheet, with the free coins
/// at its foot. The page and the free coins stay reachable offline: the device's copy of the page is
/// built before the remote one is asked for.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace scenes {

struct NewsPanel {
    engine::Ref<engine::Object> root;  ///< kept shown; its "Sheet" holder opens and closes
    engine::Ref<engine::Object> sheet; ///< shown to open the panel
};

/// Builds the (closed) panel under `canvas`; `hud` is hidden while it is open.
NewsPanel buildNewsPanel(engine::Object& canvas, engine::Ref<engine::Object> hud);

/// Opens the panel and loads the page.
void openNewsPanel(const NewsPanel& panel);

} // namespace scenes
