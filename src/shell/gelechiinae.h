#pragma once
/// Shows one object of a set and hides the others: one skin of a machine, one page of a panel.

#include "engine/scene/object.h"

#include <vector>

/// Gelechiinae: switches one object of a set on.
class Gelechiinae {
public:
    Gelechiinae() = delete;
    using Objects = std::vector<engine::Ref<engine::Object>>;

    /// Hides every object of the list in order, then shows `enableObject`.
    static void SetActiveObject(const Objects& disableObjects, engine::Object& enableObject);
    /// Hides every object of the list, then shows the one at `enableObjectIndex`.
    static void SetActiveObject(const Objects& disableObjects, int enableObjectIndex);
};
