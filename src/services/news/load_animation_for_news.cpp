/*
 * Slides the pieces one at a time in a routine that starts on enable and stops on disable. Its
 * progress is kept in fields, so after a stop the same piece goes on from where it stands.
 */
#include "services/news/load_animation_for_news.h"

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "shell/bezier.h"

void LoadAnimationForNews::Initialization() {
    _positions.clear();
    for (auto& piece : _objects) {
        auto* o = piece.tryGet();
        _positions.push_back(o ? o->localPosition : engine::Vec3{0, 0, 0});
    }
    _positions.push_back(_transitPoaition);
}

void LoadAnimationForNews::onEnable() {
    if (!_objects.empty()) moving_ = run(move());
}

void LoadAnimationForNews::onDisable() { stop(moving_); }

engine::Routine LoadAnimationForNews::move() {
    for (;;) {
        if (_count >= static_cast<int>(_objects.size())) {
            _count = 0;
            Initialization();
        }
        auto* piece = _objects[static_cast<std::size_t>(_count)].tryGet();
        if (!piece) co_return;
        const engine::Vec3 from = piece->localPosition, to = _transitPoaition;
        const engine::Vec3 bend{from.x, to.y, 0};
        for (float t = 0; t < 1; t += engine::time().deltaTime * speed) {
            piece->localPosition = Bezier::GetPoint(from, bend, bend, to, t);
            co_await engine::nextFrame();
            if (!(piece = _objects[static_cast<std::size_t>(_count)].tryGet())) co_return;
        }
        piece->localPosition = to;
        // The free spot is now the home this piece left. With homes A, B, C and free spot D, a
        // round ends with the pieces at D, A and B and with C free; the homes are then taken anew.
        _transitPoaition = _positions[static_cast<std::size_t>(_count)];
        ++_count;
    }
}
