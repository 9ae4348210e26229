#pragma once
/// A small mark on the corner of a button or card: a dot (something new waits behind it), a count on
/// the dot, or a check (done, owned).

#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace widgets {

enum class BadgeKind { Dot, Count, Check };

struct Badge {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Image> mark;
    engine::Ref<engine::ui::Label> count; ///< null unless a count
};

/// A badge in the top right corner of `parent`, inside its rectangle.
Badge badge(engine::Object& parent, BadgeKind kind, int count = 0);

/// Changes the number (a count over 99 shows as "99+").
void setBadgeCount(const Badge& badge, int count);

} // namespace widgets
