#pragma once
/// The seven-day calendar: a panel of seven day tiles over a dimmed screen, each showing its gift and
/// whether it waits (a lock), can be taken (gold, "Take") or was taken (a check). Day 7 is the big
/// tile, and claiming it opens the closing page.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class DailyRewardManager;

namespace scenes {

struct Calendar {
    engine::Ref<engine::Object> root; ///< shown to open the calendar; carries `RewardButtonManager`
    engine::Ref<engine::Object> lastPanel;
};

/// Builds the (hidden) calendar under `canvas`, claiming through `manager`.
Calendar buildCalendar(engine::Object& canvas, DailyRewardManager& manager);

} // namespace scenes
