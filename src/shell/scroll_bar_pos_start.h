#pragma once
/// A scrollbar that opens at one end of its list and shows an arrow only towards the side where more
/// of the list lies. Its arrows are children 0 and 1 of its first grandchild.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/scrollbar.h"

/// ScrollBarPosStart: a scrollbar that opens at one end and shows arrows where more lies.
class ScrollBarPosStart : public engine::Component {
public:
    bool reverse = false; ///< open at value 0 instead of 1

    engine::Ref<engine::ui::Scrollbar> _scrollbar;
    engine::Ref<engine::Object> Arrow0; ///< hidden at the value-1 end
    engine::Ref<engine::Object> Arrow1; ///< hidden at the value-0 end

    void Down() { _scrollbar->setValue(1); }
    void Up() { _scrollbar->setValue(0); }

    void awake() override;
    void onEnable() override;
    void update() override;
};
