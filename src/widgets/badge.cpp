/*
 * Builds a mark in its parent's top right corner and, for a count, a label whose measured text
 * sets the mark's width. badge creates the parts and passes the first number through
 * setBadgeCount, the same path later changes take.
 */
#include "widgets/badge.h"

#include "engine/scene/object.h"
#include "widgets/parts.h"
#include "widgets/theme.h"

#include <algorithm>
#include <string>

namespace widgets {

Badge badge(engine::Object& parent, BadgeKind kind, int count) {
    const Theme& t = theme();
    float size = kind == BadgeKind::Count ? t.badgeSize + 8 : t.badgeSize;
    auto& mark =
        addImage(parent, "Badge", kind == BadgeKind::Check ? "ui/check_badge" : "ui/notification_dot");
    // The mark lies over its parent, so it must let touches through to it.
    mark.takesTouches = false;
    auto& rect = place(mark.object(), {1, 1}, {0, 0}, {size, size});
    Badge b{mark.object(), rect, mark, nullptr};
    if (kind == BadgeKind::Count) {
        auto& label = addLabel(mark.object(), "Count", "", t.caption);
        label.style.size = t.minTextSize;
        label.style.wrap = false;
        label.color = t.paper.light;
        b.count = label;
        setBadgeCount(b, count);
    }
    return b;
}

void setBadgeCount(const Badge& b, int count) {
    // Dots and checks have no label, so for them the call does nothing.
    if (!b.count) return;
    // Negative counts show as "0"; 99 is the last number written out.
    std::string text = count > 99 ? "99+" : std::to_string(std::max(count, 0));
    b.count->text = text;
    float w = std::max(theme().badgeSize + 8, measureText(text, b.count->style).x + 24);
    b.rect->sizeDelta.x = w;
    // The centre sits half a width left of the corner, so a longer number widens the mark inwards.
    b.rect->anchoredPosition.x = -w * 0.5f;
    b.mark->type = engine::ui::Image::Type::Sliced;
}

} // namespace widgets
