#pragma once
/// The inventory's preview of a card's slot: the plain view shows the chosen item alone, the replace
/// view the placed item beside the one that will take its place. Each picture has its name below it.

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

class InventoryPreviewPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Image> favicon0;     ///< the plain view's picture of the chosen item
    engine::Ref<engine::ui::Label> textFavicon0; ///< its name
    engine::Ref<engine::ui::Image> favicon1;     ///< the replace view's picture of the placed item
    engine::Ref<engine::ui::Label> textFavicon1;
    engine::Ref<engine::ui::Image> favicon2; ///< the replace view's picture of the chosen item
    engine::Ref<engine::ui::Label> textFavicon2;
};
