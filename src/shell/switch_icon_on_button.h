#pragma once
/// A button's icon chosen from a set by the stored "iconsId"; each press shows the next one.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

#include <vector>

class SwitchIconOnButton : public engine::Component {
public:
    std::vector<engine::render::SpritePtr> icons;
    engine::Ref<engine::ui::Image> iconRenderer;

    /// The stored icon's index, or 0 when what is stored names none of the icons.
    int shownIndex() const;
    /// Stores the next icon's index, round to the first after the last.
    void Pluse();

    void update() override;
};
