#pragma once
/// TextureProcessor: holds a set of store cards, numbers and an item placer for development scenes;
/// it does nothing itself. The store cards are kept as their objects.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "placement/inventar_adder.h"

#include <string>
#include <vector>

class TextureProcessor : public engine::Component {
public:
    // Set on the scene object
    std::vector<engine::Ref<engine::Object>> images; ///< store cards
    std::vector<int> values;
    engine::Ref<InventarAdder> adder; ///< the item placer
    std::string ids;
};
