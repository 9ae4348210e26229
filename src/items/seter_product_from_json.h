#pragma once
/// SeterProductFromJSON (sic): prices a store card from the catalogue. The card's object is named by
/// its ItemNumber; when the catalogue has a price for it, the card's `price` becomes that price,
/// otherwise the card keeps the price it was made with.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <array>

class SeterProductFromJSON : public engine::Component {
public:
    /// True when the catalogue holds `key` with at least one number.
    static bool HasValueForKey(int key);

    void awake() override;
};

/// ReadItemsFromJSON: a scene marker with no behaviour.
class ReadItemsFromJSON : public engine::Component {};

/// SaivarItems (sic): a scene marker that counts the grandchildren of `scene` when it starts and does
/// nothing with the count.
class SaivarItems : public engine::Component {
public:
    engine::Ref<engine::Object> scene;
    std::array<engine::Ref<engine::Object>, 50> items{};
    int counted = 0;

    void start() override {
        counted = 0;
        if (auto* root = scene.tryGet())
            for (const auto& child : root->children()) counted += child->childCount();
    }
};
