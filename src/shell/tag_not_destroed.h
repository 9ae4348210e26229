#pragma once
/// TagNotDestroed: keeps its object (a root) alive across every later scene load.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

class TagNotDestroed : public engine::Component {
public:
    void awake() override {
        engine::Object* root = &object();
        while (root->parent()) root = root->parent();
        world().keep(*root);
    }
};
