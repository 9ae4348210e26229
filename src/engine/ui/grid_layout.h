#pragma once
/// A grid of equal cells, filled row by row from the top left: as many columns as fit, or exactly
/// `columns` when it is set. The cells size their children.

#include "engine/ui/layout_group.h"

namespace engine::ui {

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing{0, 0};
    int columns = 0; ///< 0: as many as fit the width

    /// The columns used now.
    int columnCount() const;

    Vec2 preferredSize() const override;
    void arrange() override;
    bool controlsChildSizes() const override { return true; }
};

} // namespace engine::ui
