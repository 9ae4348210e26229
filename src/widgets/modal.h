#pragma once
/// A window over the whole screen: a dimmed backdrop and a panel centred on it. Tapping the backdrop
/// closes the window as the panel's close button does.

#include "engine/scene/math.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "widgets/panel.h"

#include <functional>
#include <string>

namespace widgets {

/// A dimmed child filling `parent`; a tap on it runs `onTap` (and never squashes it).
engine::ui::Image& backdrop(engine::Object& parent, std::function<void()> onTap);

struct ModalOptions {
    std::string name;               ///< the window's object under the parent
    std::string sheet = "Sheet";    ///< the panel's object under the window
    std::string title;              ///< the panel's title line; none: no title
    engine::Vec2 size{};            ///< the panel's
    engine::Vec2 offset{};          ///< the panel's, from the middle of the window
    bool sprig = true;              ///< as the panel's
    std::function<void()> onClosed; ///< run once the window is hidden
};

struct Modal {
    engine::Ref<engine::Object> root; ///< stretched over the parent, shown
    Panel sheet;
    std::function<void()> close; ///< hides the window, then runs `onClosed`
};

/// A window under `parent`: its backdrop, then its panel.
Modal modal(engine::Object& parent, const ModalOptions& options);

} // namespace widgets
