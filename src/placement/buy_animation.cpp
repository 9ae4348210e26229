/*
 * Blinks the pictures of a placed item by running one coroutine per child sprite. AnimationPlay
 * first files the view move with AddPlayBuy, then finds the item's object in the table its
 * location has published. If that object has gone with its scene, the scene is loaded and the
 * waiting view move is left for it to serve.
 */
#include "placement/buy_animation.h"

#include "engine/scene/world.h"
#include "placement/add_play_buy.h"
#include "placement/sprite_list.h"
#include "placement/tag_not_animation.h"
#include "platform/log.h"

namespace {

const platform::Log logger("BuyAnimation");

const placement::SpriteList::Table& publishedSprites(int location) {
    switch (location) {
    case 0:
        return SpriteListHome::Sprites;
    case 1:
        return SpriteListCafe::Sprites;
    case 2:
        return SpriteListGard::Sprites;
    case 3:
        return SpriteListStore::Sprites;
    default:
        return SpriteListChill::Sprites;
    }
}

// Indexed by location like publishedSprites, so both orders must change together; SceneTent goes
// with the Chill table.
constexpr const char* sceneNames[] = {"SceneHome", "SceneCafe", "SceneGard", "SceneStore", "SceneTent"};

// Overwrites the whole colour, so a tint the picture carried gives way to white.
void setAlpha(engine::render::SpriteRenderer& sprite, float alpha) { sprite.color = {1, 1, 1, alpha}; }

} // namespace

void BuyAnimation::AnimationPlay(int id, engine::Vec3 ScenePosition) {
    AddPlayBuy::request(id, ScenePosition);
    if (id < 0 || id > 4999) return;
    int location = id / 1000;
    const auto& sprites = publishedSprites(location);
    // The tables are indexed by the full number minus one, not by the place within a location:
    // item 1005 is entry 1004 of the café table. Item 0 would wrap to a huge index, hence the test
    // for id < 1 below.
    auto index = static_cast<std::size_t>(id - 1);
    // An id() of 0 marks an entry that names no object; an entry that has an id but no longer
    // resolves is handled further down by loading its scene.
    if (id < 1 || index >= sprites.size() || sprites[index].id() == 0) {
        logger.debug("the item {} has no map object to blink", id);
        return;
    }
    engine::Object* item = sprites[index].tryGet();
    if (!item) {
        // The table names the objects of a scene that has gone: the item's location comes back.
        if (world().activeSceneName() != sceneNames[location]) world().load(sceneNames[location]);
        return;
    }
    if (item->find<TagNotAnimation>()) return;
    for (int k = 0; k < item->childCount(); ++k) {
        try {
            if (auto* sprite = item->child(k).find<engine::render::SpriteRenderer>())
                run(StartBuyAnimation(engine::Ref<engine::render::SpriteRenderer>(sprite)));
        } catch (const std::exception& e) {
            logger.debug("a part of the item {} does not blink: {}", id, e.what());
        }
    }
}

engine::Routine BuyAnimation::StartBuyAnimation(engine::Ref<engine::render::SpriteRenderer> target) {
    if (!target) co_return;
    setAlpha(*target, 1);
    co_await engine::nextFrame();
    for (int phase = 1; phase <= phases; ++phase) {
        bool fadingOut = phase % 2 == 1;
        float t = 0;
        while (true) {
            // Tested again after each wait, because the sprite may be destroyed between two
            // frames.
            if (!target) co_return;
            t += engine::time().deltaTime / halfStep;
            if (t >= 1) break;
            // A frame of 0.25 s adds 0.5 to t, so the first step out gives 1 - 0.64706 * 0.5,
            // about 0.676; the next reaches t = 1 and the exact end value is set below.
            setAlpha(*target, fadingOut ? 1 - (1 - lowAlpha) * t : lowAlpha + (1 - lowAlpha) * t);
            co_await engine::nextFrame();
        }
        if (phase == phases) break;
        setAlpha(*target, fadingOut ? lowAlpha : 1);
        co_await engine::nextFrame();
    }
    if (target) setAlpha(*target, 1);
}
