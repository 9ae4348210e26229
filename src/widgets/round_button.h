#pragma once
/// The round button: a paper disc with an icon (back, close, map, shop), the size of a comfortable
/// touch or larger.

#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

#include <functional>
#include <string>

namespace widgets {

struct RoundOptions {
    std::string icon; ///< a sprite name ("ui/icon_back")
    float size = 0;   ///< 0: the theme's
    std::function<void()> onClick;
};

struct RoundButton {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::ui::Image> icon;
};

/// A round button under `parent`, centred on it until the caller places `rect`.
RoundButton roundButton(engine::Object& parent, const RoundOptions& options);

} // namespace widgets
