#include "widgets/pill_button.h"

#include "engine/render/assets.h"
#include "widgets/parts.h"
#include "widgets/press_feedback.h"
#include "widgets/theme.h"

#include <algorithm>

namespace widgets {

namespace ui = engine::ui;
using engine::Vec2;

const char* pillSprite(PillLook look) { return look == PillLook::Gold ? "ui/pill_gold" : "ui/pill_paper"; }

PillButton pillButton(engine::Object& parent, const PillOptions& o) {
    const Theme& t = theme();
    float h = t.pillHeight;
    // The pill's face sits above its shadow: its middle is a little above the rectangle's.
    float lift = 6;
    float iconSize = o.icon.empty() ? 0 : 56;
    float iconRoom = iconSize > 0 ? iconSize + t.gap * 0.75f : 0;
    float textWidth = measureText(o.text, t.button).x;
    float width = o.width > 0 ? o.width
                              : std::max(o.minWidth > 0 ? o.minWidth : t.minTouch * 1.6f,
                                         std::ceil(textWidth + iconRoom + 2 * t.labelInset));

    auto& root = parent.addChild("Pill " + o.text);
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, {width, h});
    auto& face = root.add<ui::Image>();
    face.setSprite(engine::render::assets().sprite(pillSprite(o.look)));
    face.type = ui::Image::Type::Sliced;
    auto& button = root.add<ui::Button>();
    givePressFeedback(button);
    if (o.onClick) button.onClick.add(o.onClick);

    PillButton p{root, rect, button, face, nullptr, nullptr};
    // The icon and the label as one block, centred; the label takes what is left when it is fitted.
    // A pill of a given width without an icon keeps its whole inside for the label, so that a text
    // set later (another language) has room.
    float inner = width - 2 * t.labelInset;
    float block = o.width > 0 && iconSize == 0 ? inner : std::min(inner, iconRoom + textWidth);
    float left = t.labelInset + (inner - block) * 0.5f;
    if (iconSize > 0) {
        auto& icon = addImage(root, "Icon", o.icon);
        icon.preserveAspect = true;
        icon.takesTouches = false;
        place(icon.object(), {0, 0.5f}, {left, lift}, {iconSize, iconSize});
        p.icon = icon;
    }
    auto& label = addLabel(root, "Label", o.text, t.button);
    stretch(label.object(), left + iconRoom, 12 + lift, width - left - block, 12 - lift);
    fitWithin(label);
    p.label = label;
    return p;
}

void setPillLook(const PillButton& pill, PillLook look) {
    pill.face->setSprite(engine::render::assets().sprite(pillSprite(look)));
}

} // namespace widgets
