/*
 * Assembles the window sheet and the full-screen page from child objects laid out with stretch and
 * place. In panel, the title and the close button settle a running top inset, and the content is
 * stretched last with the final value, so those blocks must come before it. The optional parts
 * stay null in the returned struct unless their block runs.
 */
#include "widgets/panel.h"

#include "engine/render/assets.h"
#include "widgets/parts.h"
#include "widgets/round_button.h"
#include "widgets/theme.h"

namespace widgets {

namespace ui = engine::ui;

Panel panel(engine::Object& parent, const PanelOptions& o) {
    const Theme& t = theme();
    auto& root = parent.addChild(o.title.empty() ? "Panel" : "Panel " + o.title);
    auto& rect = stretch(root, 0, 0, 0, 0);
    auto& sheet = root.add<ui::Image>();
    sheet.setSprite(engine::render::assets().sprite("ui/panel"));
    sheet.type = ui::Image::Type::Sliced;

    Panel p{root, rect, sheet, nullptr, nullptr, nullptr};
    float top = t.padding;
    if (!o.title.empty()) {
        auto& bar = root.addChild("Title");
        auto& title = bar.add<ui::Label>();
        title.text = o.title;
        title.style = t.title;
        title.color = t.ink;
        float room = t.roundButtonSize + t.padding;
        // Equal room on both sides keeps the title centred on the panel although the button is
        // only on the right. stretch also sets the vertical fields, so the lines that pin the bar
        // to the top edge must follow it.
        stretch(bar, room, 0, room, t.padding * 0.6f);
        auto& r = ui::Rect::of(bar);
        r.anchorMin.y = 1;
        r.sizeDelta.y = t.title.size * 1.4f;
        // The pivot is in the middle, hence the half height. With padding 40 and a title size of
        // 50, the bar is 70 high and centred at -59, so it spans -24 to -94 and the content starts
        // a gap below 94.
        r.anchoredPosition.y = -t.padding * 0.6f - r.sizeDelta.y * 0.5f;
        fitWithin(title);
        p.title = title;
        top = t.padding * 0.6f + r.sizeDelta.y + t.gap;
    }
    if (o.closable) {
        engine::Ref<engine::Object> self(root);
        auto onClose = o.onClose ? o.onClose : [self] {
            if (auto* r = self.tryGet()) r->setActive(false);
        };
        auto close = roundButton(root, {.icon = "ui/icon_close", .size = t.minTouch, .onClick = onClose});
        close.root->name = "Close";
        place(*close.root, {1, 1}, {-t.gap, -t.gap}, {t.minTouch, t.minTouch});
        p.close = close.button;
        // Without a title the content has to clear the button itself: the gap above it, its height
        // and a gap below.
        if (o.title.empty()) top = t.minTouch + t.gap * 2;
    }
    if (o.sprig) {
        auto& sprig = addImage(root, "Sprig", "ui/sprig");
        sprig.takesTouches = false;
        sprig.preserveAspect = true;
        place(sprig.object(), {0, 1}, {4, -4}, {120, 104});
    }
    auto& content = root.addChild("Content");
    stretch(content, t.padding, t.padding + 10, t.padding, top);
    p.content = content;
    return p;
}

Page page(engine::Object& parent, engine::Color colour, float left, float bottom, float right, float top) {
    auto& backdrop = parent.addChild("Backdrop").add<ui::Image>();
    backdrop.color = colour;
    stretch(backdrop.object(), 0, 0, 0, 0);
    auto& sheet = parent.addChild("Sheet");
    stretch(sheet, left, bottom, right, top);
    auto& frame = sheet.addChild("Frame").add<ui::Image>();
    frame.setSprite(engine::render::assets().sprite("ui/panel"));
    frame.type = ui::Image::Type::Sliced;
    stretch(frame.object(), 0, 0, 0, 0);
    return {backdrop, sheet};
}

} // namespace widgets
