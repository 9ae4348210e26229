#pragma once
/// PanelPreView: the parts of a preview panel. Its plain view shows the new item alone; its replace
/// view shows the item now placed in the slot beside the new one, each with its name.

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class PanelPreView : public engine::Component {
public:
    engine::Ref<engine::ui::Image> favicon0;     ///< the plain view's picture of the new item
    engine::Ref<engine::ui::Label> textFavicon0; ///< and its name
    engine::Ref<engine::ui::Image> favicon1;     ///< the replace view's picture of the placed item
    engine::Ref<engine::ui::Label> textFavicon1;
    engine::Ref<engine::ui::Image> favicon2; ///< the replace view's picture of the new item
    engine::Ref<engine::ui::Label> textFavicon2;
};
