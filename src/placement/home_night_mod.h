#pragma once
/// HomeNightMod: the home's night tint. `Reload` colours every renderer of `spriteRenderers` with
/// `color`; it runs when the component starts while the night flag is raised, which nothing raises yet.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "shell/time_system.h"

#include <vector>

class HomeNightMod : public engine::Component {
public:
    std::vector<engine::Ref<engine::render::SpriteRenderer>> spriteRenderers;
    engine::Color color{0.7f, 0.7f, 0.7f, 1};

    void start() override {
        if (TimeSystem::NIGHTMOD) Reload();
    }
    void Reload() {
        for (auto& r : spriteRenderers)
            if (auto* sprite = r.tryGet()) sprite->color = color;
    }
};
