#pragma once
/// Rows and columns: children one after another along an axis, `spacing` apart, inside the padding.
/// It can also size them: along the axis they then share the room equally, across it they fill it.

#include "engine/ui/layout_group.h"

namespace engine::ui {

class LinearLayout : public LayoutGroup {
public:
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    Vec2 preferredSize() const override;
    void arrange() override;
    bool controlsChildSizes() const override { return controlChildWidth || controlChildHeight; }

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    LinearLayout(const LinearLayout&) = default;

private:
    bool vertical_;
};

/// Children left to right.
class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
    HorizontalLayout(const HorizontalLayout&) = default;
};

/// Children top to bottom.
class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
    VerticalLayout(const VerticalLayout&) = default;
};

} // namespace engine::ui
