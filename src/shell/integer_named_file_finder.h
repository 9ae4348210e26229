#pragma once
/// IntegerNamedFileFinder: a development aid that finds an object by name anywhere below another.
/// Its other fields (a range of item numbers, a scene root and the five locations' sprite lists) are
/// scene data that the search does not use.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "placement/sprite_list.h"

#include <string_view>

class IntegerNamedFileFinder : public engine::Component {
public:
    // Set on the scene object
    int minValue = 20;
    int maxValue = 999;
    engine::Ref<engine::Object> sceneRoot;
    engine::Ref<SpriteListHome> spriteListHome;
    engine::Ref<SpriteListCafe> spriteListCafe;
    engine::Ref<SpriteListGard> spriteListGard;
    engine::Ref<SpriteListStore> spriteListStore;
    engine::Ref<SpriteListChill> spriteListChill;

    /// The first descendant of `root` named `name`, depth first (a child, then its own descendants,
    /// then the next child); `root` itself is never compared. Null when there is none.
    static engine::Object* FindChildByNameRecursive(const engine::Object& root, std::string_view name);
};
