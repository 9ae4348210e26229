/*
 * Builds a window from a backdrop and a panel that share one close closure, which reaches the
 * window through a Ref and checks it before hiding.
 */
#include "widgets/modal.h"

#include "engine/ui/button.h"
#include "widgets/parts.h"
#include "widgets/theme.h"

namespace widgets {

namespace ui = engine::ui;

ui::Image& backdrop(engine::Object& parent, std::function<void()> onTap) {
    const Theme& t = theme();
    auto& dim = addImage(parent, "Backdrop", "");
    dim.color = {t.ink.r, t.ink.g, t.ink.b, 0.35f};
    stretch(dim.object(), 0, 0, 0, 0);
    auto& button = dim.object().add<ui::Button>();
    button.pressedScale = 1;
    button.onClick.add(std::move(onTap));
    return dim;
}

Modal modal(engine::Object& parent, const ModalOptions& o) {
    auto& root = parent.addChild(o.name);
    stretch(root, 0, 0, 0, 0);
    engine::Ref<engine::Object> self(root);
    auto close = [self, onClosed = o.onClosed] {
        // Only the hiding depends on the Ref: onClosed still runs when the object is gone, and
        // runs again on each further call.
        if (auto* r = self.tryGet()) r->setActive(false);
        if (onClosed) onClosed();
    };
    backdrop(root, close);
    auto sheet = panel(root, {.title = o.title, .onClose = close, .sprig = o.sprig});
    // Replaces the name that panel derived from the title.
    sheet.root->name = o.sheet;
    place(*sheet.root, {0.5f, 0.5f}, o.offset, o.size);
    return {self, sheet, close};
}

} // namespace widgets
