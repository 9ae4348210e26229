#include "shell/scroll_bar_pos_start.h"

#include "platform/log.h"

namespace {
const platform::Log logger("ScrollBarPosStart");
}

void ScrollBarPosStart::awake() {
    _scrollbar = find<engine::ui::Scrollbar>();
    engine::Object& holder = object().child(0).child(0);
    Arrow0 = holder.child(0);
    Arrow1 = holder.child(1);
}

void ScrollBarPosStart::onEnable() {
    logger.debug("_scrollbar");
    _scrollbar->setValue(reverse ? 0 : 1);
    // The list lays itself out over the next frames and may move the bar: set the end again.
    auto settle = reverse ? &ScrollBarPosStart::Up : &ScrollBarPosStart::Down;
    invoke(settle, 0.05f);
    invoke(settle, 0.1f);
}

void ScrollBarPosStart::update() {
    if (_scrollbar->handleSize() < 0.11f) {
        Arrow0->setActive(false);
        Arrow1->setActive(false);
        return;
    }
    Arrow0->setActive(true);
    Arrow1->setActive(true);
    if (_scrollbar->value() > 0.99f) Arrow0->setActive(false);
    if (_scrollbar->value() < 0.01f) Arrow1->setActive(false);
}
