/*
 * Records the parts' places once and replays them from shared lists. PartManager::start publishes
 * its list and positions in statics; burst switches the parts on, and each GorshockParts then
 * moves to its recorded place, shrinks and switches itself off.
 */
#include "minigames/pots/part_manager.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <charconv>
#include <string_view>

void PartManager::start() {
    parts = part;
    for (std::size_t i = 0; i < part.size() && i < maxParts; ++i)
        if (auto* p = part[i].tryGet()) partVectors[i] = p->position();
}

void PartManager::Play() {
    for (std::size_t i = 0; i < parts.size() && i < maxParts; ++i)
        if (auto* p = parts[i].tryGet()) p->setPosition(partVectors[i]);
}

void PartManager::burst() {
    for (auto& ref : parts) {
        auto* p = ref.tryGet();
        if (!p) continue;
        // Reset before the part is enabled, because shrink works down from the current scale.
        p->localScale = {1, 1, 1};
        // Shown again from the start when it was still shrinking from the step before.
        if (p->activeSelf()) p->setActive(false);
        p->setActive(true);
    }
}

void GorshockParts::onEnable() {
    std::string_view name = object().name;
    int n = 0;
    auto [end, fault] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The name picks the slot: "12" uses partVectors[11]. A name without a number from 1 to 90
    // leaves the part where it is.
    if (fault == std::errc() && n >= 1 && static_cast<std::size_t>(n) <= PartManager::maxParts)
        object().setPosition(PartManager::partVectors[static_cast<std::size_t>(n - 1)]);
    run(shrink());
}

engine::Routine GorshockParts::shrink() {
    float t = 0;
    while (t < 1) {
        co_await engine::nextFrame();
        t = std::min(t + engine::time().deltaTime * shrinkRate, 1.0f);
        auto& s = object().localScale;
        // The shrinking compounds: with t at 0.1 and then 0.2, the scale goes to 0.9 and then
        // 0.72, so a part vanishes well before t reaches 1 by itself.
        s = {s.x * (1 - t), s.y * (1 - t), s.z};
        if (std::abs(s.x) < 0.0001f) t = 1;
    }
    object().setActive(false);
}
