#pragma once
/// OpenStoreChapterOpen: shows and hides the canvas of the store and the inventory.

#include "engine/scene/component.h"

class OpenStoreChapterOpen : public engine::Component {
public:
    void OpenStore();
    void CloseStore();
};
