#pragma once
/// OpenStoreChapter: marks the store's chapter and names its main, store and inventory parts.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class OpenStoreChapter : public engine::Component {
public:
    engine::Ref<engine::Object> main, store, inventar;
};
