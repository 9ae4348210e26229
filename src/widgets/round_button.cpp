/*
 * Stacks a face, a button and an icon on one square object whose side is settled first, because
 * the icon's size and offset are fractions of it.
 */
#include "widgets/round_button.h"

#include "engine/render/assets.h"
#include "widgets/parts.h"
#include "widgets/press_feedback.h"
#include "widgets/theme.h"

#include <algorithm>

namespace widgets {

namespace ui = engine::ui;

RoundButton roundButton(engine::Object& parent, const RoundOptions& o) {
    // A size of 0 or less takes the theme's, and the result is then raised to minTouch: with a
    // minTouch of 88, asking for 60 gives 88.
    float size = std::max(o.size > 0 ? o.size : theme().roundButtonSize, theme().minTouch);
    auto& root = parent.addChild("Round " + o.icon);
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, {size, size});
    auto& face = root.add<ui::Image>();
    face.setSprite(engine::render::assets().sprite("ui/round_button"));
    face.preserveAspect = true;
    auto& button = root.add<ui::Button>();
    givePressFeedback(button);
    if (o.onClick) button.onClick.add(o.onClick);

    auto& icon = addImage(root, "Icon", o.icon);
    icon.preserveAspect = true;
    icon.takesTouches = false;
    // The disc's face sits a little above its shadow.
    place(icon.object(), {0.5f, 0.5f}, {0, size * 0.03f}, {size * 0.52f, size * 0.52f});
    return {root, rect, button, face, icon};
}

} // namespace widgets
