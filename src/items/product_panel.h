#pragma once
/// ProductPanel: marks a page of the store's items and holds its scroll bar.

#include "engine/scene/component.h"
#include "engine/ui/scrollbar.h"

class ProductPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Scrollbar> scrollbar;
};
