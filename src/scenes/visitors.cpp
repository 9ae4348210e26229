#include "scenes/visitors.h"

#include "engine/animation/animation.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "placement/map_picture.h"
#include "story/pool_charachter.h"
#include "story/speech_character.h"
#include "story/talk_manager.h"
#include "story/visitor_blink.h"

#include <array>
#include <string>

namespace scenes {

namespace {

// Each stands in a place its location keeps free, near what brings it, in the half of the location
// that putting on one of its outfits brings into view: Karlo by the music corner, Iggy at the café
// table; Pepi in the loft under the round window, by the telescope's place, Dodo in the loft beside
// the big plant's place; Bart in the glasshouse, Spud before the pond; Alfred indoors in front of the
// window, Tavi on the path, Granny under the flowering tree, Lulu by the picnic blanket, Pip on the
// jetty clear of the lake's sign; Sachi by the watering-can stool at the end of her counter, Iogan at
// the window seat; Nora upstairs between the seats before the cinema screen, Kris by the armchair,
// Rollo by the sofa. None stands where the corner buttons cover the view on a nearly square screen.
constexpr std::array<VisitorSpot, 16> spots{{
    {1, 1, 1.55f, -9.0f, 48},
    {2, 1, 4.5f, -8.9f, 48},
    {3, 1, 5.0f, 0.35f, 46},
    {4, 1, -1.55f, 0.35f, 43},
    {5, 2, 1.0f, 0.55f, 36},
    {6, 0, 2.6f, 1.15f, 16},
    {7, 3, -3.2f, -8.4f, 32},
    {8, 3, 2.3f, -8.4f, 33},
    {9, 2, -1.0f, -7.8f, 36},
    {10, 0, -0.1f, -3.2f, 31},
    {11, 0, -5.0f, -5.0f, 36},
    {12, 0, 4.8f, -6.95f, 47},
    {13, 0, -0.8f, -7.6f, 52},
    {14, 4, 0.5f, 0.5f, 16},
    {15, 4, -4.4f, -8.5f, 30},
    {16, 4, 1.85f, -8.5f, 30},
}};

constexpr int outfitCount = 3;
/// Who goes away for a day after its story's end, by its slot among the away marks.
constexpr std::array<std::pair<int, int>, 4> leavers{{{1, 0}, {6, 1}, {8, 2}, {14, 3}}};
/// The slot of every other talker: nobody is away there.
constexpr int homeSlot = 4;
/// The mark of a chapter due today, by the tip of its tail: beside the head, clear of every hat.
constexpr engine::Vec3 reminderAt{0.5f, 2.55f, 0};
/// The tap area about the feet, in the picture's units before the visitor's scale.
constexpr engine::Vec2 tapSize{1.7f, 2.4f};
/// One breath in (or out), seconds, and how much taller a breath makes the visitor.
constexpr float breathSeconds = 1.7f;
constexpr float breathDepth = 0.022f;
/// How long the eyes stay closed.
constexpr float blinkSeconds = 0.13f;

void addPicture(engine::Object& on, const std::string& picture, int order) {
    auto& sprite = on.add<engine::render::SpriteRenderer>();
    sprite.sortingOrder = order;
    on.add<placement::MapPicture>().picture = picture;
}

/// A slow rise and fall of the pictures' height, from the feet.
engine::anim::Clip breath(const std::vector<std::string>& paths) {
    using engine::anim::Key;
    engine::anim::Clip clip("Breathe");
    clip.length(breathSeconds).loop(engine::anim::Loop::PingPong);
    for (const auto& path : paths) {
        clip.key(path, engine::anim::Property::ScaleY,
                 Key{0, 1, engine::anim::Interpolation::Linear, false, true});
        clip.key(path, engine::anim::Property::ScaleY,
                 Key{breathSeconds, 1 + breathDepth, engine::anim::Interpolation::Linear, true, false});
    }
    return clip;
}

engine::Object& visitorObject(engine::Object& view, const VisitorSpot& spot) {
    const std::string id = "ch" + std::to_string(spot.visitor);
    auto& o = view.addChild("Ch" + std::to_string(spot.visitor));
    o.tag = "Characters";
    o.localPosition = {spot.x, spot.y, 0};
    o.localScale = {visitorScale, visitorScale, 1};
    o.setActive(false);

    std::vector<std::string> paths;
    if (spot.visitor == 9) {
        // Spud wears nothing: his one picture is always on.
        addPicture(o.addChild("0"), "characters/" + id, spot.order);
        paths.push_back("0");
    } else {
        for (int k = 0; k < outfitCount; ++k) {
            auto& outfit = o.addChild(std::to_string(k));
            addPicture(outfit, "characters/" + id + "_" + std::to_string(k), spot.order);
            outfit.setActive(false);
            paths.push_back(outfit.name);
        }
    }
    auto& lids = o.addChild(VisitorBlink::clipName);
    addPicture(lids, "characters/" + id + "_blink", spot.order);
    lids.setActive(false);
    paths.push_back(lids.name);

    auto& tap = o.add<engine::BoxCollider>();
    tap.size = tapSize;
    tap.offset = {0, tapSize.y / 2};
    if (TalkManager::isTalker(o.name)) {
        auto& reminder = o.addChild("reminderTable");
        reminder.localPosition = reminderAt;
        addPicture(reminder, "characters/reminder", spot.order + 1);
        reminder.setActive(false);
        auto& speech = o.add<SpeechCharacter>();
        speech.reminderTable = reminder;
        speech.id = homeSlot;
        for (auto [visitor, slot] : leavers) {
            if (visitor != spot.visitor) continue;
            speech.id = slot;
            auto& away = o.add<CharacterApsent>();
            away.id = slot;
            for (auto* sprite : o.findAllInChildren<engine::render::SpriteRenderer>(true))
                if (sprite->object().name != "reminderTable") away.sprites.emplace_back(*sprite);
        }
        o.add<SpeechController>().speechCharacter = speech;
    }

    auto& breathing = o.add<engine::anim::Animation>();
    breathing.add(breath(paths));
    // Not all in step: each breathes at a pace of its own.
    breathing.speed = 0.85f + 0.04f * static_cast<float>(spot.visitor % 8);

    auto& blinks = o.add<engine::anim::Animation>();
    blinks.playOnEnable = false;
    blinks.add(engine::anim::Clip(VisitorBlink::clipName)
                   .length(blinkSeconds + 0.01f)
                   .show(lids.name, 0, true)
                   .show(lids.name, blinkSeconds, false));
    o.add<VisitorBlink>().clips = engine::Ref<engine::anim::Animation>(blinks);
    return o;
}

} // namespace

std::span<const VisitorSpot> visitorSpots() { return spots; }

placement::SpriteList::Table buildVisitors(engine::Scene& scene, engine::Object& view, int location,
                                           int size) {
    placement::SpriteList::Table table(static_cast<std::size_t>(std::max(size, 0)));
    auto& pool = scene.create("Visitors").add<PoolCharachter>();
    for (const auto& spot : spots) {
        if (spot.location != location) continue;
        auto& o = visitorObject(view, spot);
        engine::Ref<engine::Object> ref(o);
        pool.field(spot.visitor) = ref;
        auto at = static_cast<std::size_t>(spot.visitor * 100);
        if (at >= table.size()) table.resize(at + 1);
        table[at] = ref;
    }
    return table;
}

} // namespace scenes
