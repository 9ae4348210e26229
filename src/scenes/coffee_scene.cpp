// The coffee game. World, from the back: the café wall (or the fern-wood window, once unlocked), the
// counter, the machine with its timing bar, lights, buttons and nozzles, the rail with its five
// places, the order card on its stand, the bin, and the cup in front of all. Its own canvas holds the
// hearts, the exit, the help and the result panels.
//
// The cup's children: 0 its back glass, 1 the layers (one holder per layer number 5 to 24, and the
// overflows 25 to 28), 2 its front glass. Each layer holder's clips are made from the ingredient's
// colour and the slot's height.

#include "scenes/coffee_scene.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "minigames/coffee/cofe_mashine_manager.h"
#include "minigames/coffee/coffee_rules.h"
#include "minigames/coffee/cup_logic.h"
#include "minigames/coffee/ofer_card.h"
#include "minigames/play_view_fit.h"
#include "minigames/timed/money_success_game.h"
#include "scenes/minigame_panels.h"
#include "scenes/minigame_world.h"
#include "services/play_add.h"
#include "shell/closer_all_colider.h"
#include "shell/pool_object.h"
#include "shell/spin_load_animation.h"
#include "shell/switch_zone.h"
#include "shell/volume_value.h"
#include "widgets/kit.h"

#include <array>
#include <memory>
#include <string>

namespace scenes {

namespace {

using engine::Color;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
namespace anim = engine::anim;
namespace ui = engine::ui;

// The prefix ends in a slash, so picture names are joined straight onto it. It is also used for
// the pictures handed to the help, payout and failure panels, so moving the folder needs a change
// only here.
const std::string art = "minigames/coffee/";

/// The single payout and the hours until the machine brews again.
constexpr int payout = 100;
constexpr int waitHours = 3;
/// Coffees to make in one visit.
constexpr int coffeesPerVisit = 3;

// ---- where things stand (world units from the middle of the 20 × 10 view) ------------------------
constexpr std::array<float, 5> railX{-5.2f, -2.6f, 0, 2.6f, 5.2f};
// Places, cup and spills all stand on this height. Together with nozzleY it sets how far the
// streams fall: -0.9 - (-3.3) = 2.4 units.
constexpr float railY = -3.3f;   ///< the cup's foot on the drip tray
constexpr float nozzleY = -0.9f; ///< where the dispensers pour from
constexpr float buttonY = 0.75f;
constexpr float gaugeY = 2.35f;
// These are half-widths from the gauge's middle, and each is used with both signs: the markers
// stand at ±0.9, ±2.4 and ±3. Keep inner < outer < end. Nothing scales the gauge picture to them,
// so a new value moves the markers but not the painted bar.
constexpr float barEnd = 3, innerGreen = 0.9f, outerGreen = 2.4f;
// The card's collider reaches from 6.9 to 9.7 across, just inside the view's edge at 10. The last
// rail place, at 5.2, puts the cup's right side at 5.85, so a cup standing there does not touch
// the card.
constexpr Vec2 cardAt{8.3f, -0.55f}, cardSize{2.8f, 5.3f};
constexpr Vec2 binAt{-8.45f, -3.55f}, binArea{1.9f, 2.6f};

// Depths: smaller is in front, and only the front collider under a finger is touched.
constexpr float cupDepth = 1, buttonDepth = 2, cardDepth = 3, zoneDepth = 4, backDepth = 8;
// Drawing order.
constexpr int backOrder = -30, counterOrder = -20, machineOrder = -10, cardOrder = 0, binOrder = 5,
              cupOrder = 20;

// ---- the cup's inside ---------------------------------------------------------------------------
constexpr float cupFloor = 0.2f; ///< the inside's bottom above the foot
// Four slots start 0.2, 0.5, 0.8 and 1.1 above the foot, and the full cup ends at 1.4. A filled
// band rests at scale 1, so changing this moves the bands apart or together without changing how
// tall their picture is.
constexpr float slotHeight = 0.3f;

/// An ingredient's look: its tint and its band's picture.
struct Ingredient {
    Color colour;
    const char* band;
};
constexpr Ingredient coffeeLook{{0.45f, 0.27f, 0.16f, 1}, "layer"};
constexpr Ingredient milkLook{{1, 0.97f, 0.9f, 1}, "layer"};
constexpr Ingredient foamLook{{0.97f, 0.9f, 0.78f, 1}, "foam"};
constexpr Ingredient chocolateLook{{0.33f, 0.17f, 0.13f, 1}, "choc"};
constexpr Ingredient creamLook{{1, 1, 0.97f, 1}, "cream"};

/// The look of a layer number (5 to 24), or of a spill or overflow animator (0 to 4, 25 to 28).
const Ingredient& lookOf(int animator) {
    // Indexed by spill animator number, not by dispenser. Here 2 is chocolate and 3 is foam, while
    // the overflows below, the layer numbers and the icons all put foam before chocolate. Do not
    // merge the tables.
    static const std::array<const Ingredient*, 5> spills{&coffeeLook, &milkLook, &chocolateLook, &foamLook,
                                                         &creamLook};
    static const std::array<const Ingredient*, 4> overflows{&coffeeLook, &milkLook, &foamLook,
                                                            &chocolateLook};
    if (animator < 5) return *spills[static_cast<std::size_t>(animator)];
    // The table indexes are not range checked, so the number has to lie between 0 and 28. For
    // example 27 becomes index 2, foam.
    if (animator >= 25) return *overflows[static_cast<std::size_t>(animator - 25)];
    // Only 5 to 24 gets this far, and each test relies on the one before it having failed: 14 is
    // past 8 and 12, so it is foam. The first four ingredients have four numbers each, and what is
    // left goes to cream.
    if (animator <= 8) return coffeeLook;
    if (animator <= 12) return milkLook;
    if (animator <= 16) return foamLook;
    if (animator <= 20) return chocolateLook;
    return creamLook;
}
/// The slot (0 to 3) of a layer number.
int slotOf(int layer) { return layer >= 22 ? layer - 21 : (layer - 5) % 4; }

// Dresses an object that already exists, where sprite() makes a new child. The renderer is
// returned so that a caller can tint it in the same statement.
engine::render::SpriteRenderer& picture(Object& o, const std::string& name, int order) {
    auto& s = o.add<engine::render::SpriteRenderer>(art + name);
    s.sortingOrder = order;
    return s;
}

/// A world picture of this game's folder.
Object& sprite(Object& parent, const std::string& name, const std::string& pic, Vec2 at, int order) {
    return addSprite(parent, name, art + pic, at, order);
}

// Several sources sit on the one holder, so each caller keeps the returned Ref instead of looking
// the component up by type. Playing on enable is turned off, so the effects stay silent until
// something asks for them.
Ref<engine::audio::AudioSource> effect(Object& holder, const std::string& sound) {
    auto& s = holder.add<engine::audio::AudioSource>();
    s.setSound(sound);
    s.setPlayOnEnable(false);
    s.setVolume(VolumeValue::VolumeSFX);
    return Ref<engine::audio::AudioSource>(s);
}

// Adds one squeeze to the clip: from rest to the extreme at 40% of `len`, then back to rest. With
// by 0.12 and len 0.2 the target is 1.12 wide and 0.88 tall at 0.08 s, and 1 by 1 again at 0.2 s.
// A negative `by` makes it narrow and tall instead. The keys are absolute, so the target must
// normally stand at scale 1.
anim::Clip& squash(anim::Clip& c, const std::string& path, float at, float by, float len) {
    c.key(path, anim::Property::ScaleX, {at, 1});
    c.key(path, anim::Property::ScaleX, {at + len * 0.4f, 1 + by});
    c.key(path, anim::Property::ScaleX, {at + len, 1, anim::Interpolation::Linear, true});
    c.key(path, anim::Property::ScaleY, {at, 1});
    c.key(path, anim::Property::ScaleY, {at + len * 0.4f, 1 - by});
    c.key(path, anim::Property::ScaleY, {at + len, 1, anim::Interpolation::Linear, true});
    return c;
}

/// A falling stream whose top is `top` above its parent and which falls `length` down.
Object& stream(Object& parent, const Ingredient& look, float top, float length, bool thick) {
    auto& s = parent.addChild("Stream");
    s.localPosition = {0, top, 0};
    // The length is used directly as the Y scale, so the stream picture has to be one unit tall
    // and hang from its top for the fall to end where the caller expects.
    s.localScale = {thick ? 1.7f : 1, length, 1};
    // Order 26 lies over the bands (22 to 25) and under the cup's front glass (30), so a pour is
    // seen inside the cup. The stream starts hidden, and the clips switch it on and off by the
    // child name "Stream".
    picture(s, "stream", cupOrder + 6).color = look.colour;
    s.setActive(false);
    return s;
}

/// The nozzles' height above the cup's foot.
constexpr float nozzleDrop = nozzleY - railY;

/// The clips of one layer holder, from its ingredient's colour and its slot's height: the fill (a
/// stream from the nozzle, the band rising from nothing), and "destroy1", which empties it.
void layerClips(Object& holder, int layer, const std::string& fillClip,
                Ref<engine::audio::AudioSource> pour) {
    const Ingredient& look = lookOf(layer);
    // This compares pointers, not text. It works because lookOf returns the shared creamLook
    // object itself; a second look written with its own "cream" literal would not be sure to
    // match.
    bool cream = look.band == creamLook.band;
    // Layer 15 is foam in slot 2, so its holder sits at 0.2 + 0.3 * 2 = 0.8. Its stream then
    // starts 2.4 - 0.8 = 1.6 above the holder and falls 1.6, ending at the bottom of its own band,
    // not at the foot of the cup.
    float bottom = cupFloor + slotHeight * static_cast<float>(slotOf(layer));
    holder.localPosition = {0, bottom, 0};
    auto& band = holder.addChild("Band");
    // Zero height is the empty state: the band is there from the start but cannot be seen until
    // its fill clip raises it. The order set next grows with the slot, so a higher band is drawn
    // over the one beneath it.
    band.localScale = {1, 0, 1};
    picture(band, look.band, cupOrder + 2 + slotOf(layer)).color = look.colour;
    stream(holder, look, nozzleDrop - bottom, nozzleDrop - bottom, cream);

    auto& clips = holder.add<anim::Animation>();
    clips.playOnEnable = false;
    // Layers and overflows both carry a clip of this name, so any of them can be emptied by the
    // same call. It hides the stream as well, because a fill cut short before 0.55 s would
    // otherwise leave it hanging in the air.
    clips.add(anim::Clip("destroy1")
                  .length(0.05f)
                  .key("Band", anim::Property::ScaleY, {0, 0})
                  .show("Stream", 0, false));
    anim::Clip fill(fillClip);
    fill.length(0.75f).show("Stream", 0, true).show("Stream", 0.55f, false);
    if (cream) {
        // A swirl of cream pushed out of the nozzle: it grows round and settles.
        fill.key("Band", anim::Property::ScaleY, {0, 0})
            .key("Band", anim::Property::ScaleY, {0.15f, 0})
            .key("Band", anim::Property::ScaleY, {0.5f, 1.15f})
            .key("Band", anim::Property::ScaleY, {0.7f, 1, anim::Interpolation::Linear, true})
            .key("Band", anim::Property::ScaleX, {0.15f, 0.4f})
            .key("Band", anim::Property::ScaleX, {0.5f, 1.05f})
            .key("Band", anim::Property::ScaleX, {0.7f, 1, anim::Interpolation::Linear, true});
    } else {
        // The band waits at nothing until 0.12 s, so the stream is seen before anything rises. It
        // is full at 0.6 s, shortly after the stream stops at 0.55 s.
        fill.key("Band", anim::Property::ScaleY, {0, 0})
            .key("Band", anim::Property::ScaleY, {0.12f, 0})
            .key("Band", anim::Property::ScaleY, {0.6f, 1, anim::Interpolation::Linear, true});
    }
    // The clip keeps a Ref and asks for the source only when the event fires, so a source that has
    // gone by then means no sound instead of a dangling pointer. The overflow and spill clips do
    // the same.
    fill.event(0, [pour] {
        if (auto* s = pour.tryGet()) s->play();
    });
    // Sent by name once the band has settled, at 0.6 s, or 0.7 s for cream. The spelling is part
    // of the contract with the receiver and must not be tidied on this side alone.
    fill.event(0.75f, "ChengeChekAnim");
    clips.add(std::move(fill));
    holder.add<CheckEndAnim>();
}

/// An overflow: a stream into the full cup, and drips running down its sides, then gone.
void overflowClips(Object& holder, int animator, const std::string& clip,
                   Ref<engine::audio::AudioSource> spill) {
    const Ingredient& look = lookOf(animator);
    // The top of the fourth slot: 0.2 + 0.3 * 4 = 1.4. That leaves the stream 2.4 - 1.4 = 1 unit
    // to fall, so it stops at the surface of the full cup.
    float top = cupFloor + slotHeight * 4;
    holder.localPosition = {0, top, 0};
    auto& drips = holder.addChild("Drips");
    drips.localScale = {1, 0, 1};
    picture(drips, "drips", cupOrder + 8).color = look.colour;
    stream(holder, look, nozzleDrop - top, nozzleDrop - top, false);
    auto& clips = holder.add<anim::Animation>();
    clips.playOnEnable = false;
    clips.add(anim::Clip("destroy1")
                  .length(0.05f)
                  .key("Drips", anim::Property::ScaleY, {0, 0})
                  .show("Stream", 0, false));
    anim::Clip c(clip);
    c.length(1.4f)
        .show("Stream", 0, true)
        .show("Stream", 0.5f, false)
        .key("Drips", anim::Property::ScaleY, {0, 0})
        .key("Drips", anim::Property::ScaleY, {0.15f, 0})
        .key("Drips", anim::Property::ScaleY, {0.6f, 1, anim::Interpolation::Linear, true})
        .key("Drips", anim::Property::ScaleY, {1.0f, 1})
        .key("Drips", anim::Property::ScaleY, {1.4f, 0, anim::Interpolation::Linear, true});
    c.event(0.15f, [spill] {
        if (auto* s = spill.tryGet()) s->play();
    });
    // The same moment as in a fill, although this clip runs on to 1.4 s. Whoever waits for the
    // event is told while the drips are still on the glass.
    c.event(0.75f, "ChengeChekAnim");
    clips.add(std::move(c));
    holder.add<CheckEndAnim>();
}

/// A spill under a dispenser with no cup below it: a stream down to the tray and a puddle that
/// spreads and dries.
void spillClips(Object& holder, int animator, const std::string& clip,
                Ref<engine::audio::AudioSource> spill) {
    const Ingredient& look = lookOf(animator);
    auto& puddle = holder.addChild("Puddle");
    puddle.localScale = {0, 0, 1};
    // Order -17 puts the puddle over the counter at -20 and under all of the cup's pictures, which
    // start at 20.
    picture(puddle, "puddle", counterOrder + 3).color = look.colour;
    // The spill holder stands at the foot of its place, not inside the cup, so the stream takes
    // the whole 2.4 units from nozzle to tray.
    stream(holder, look, nozzleDrop, nozzleDrop, look.band == creamLook.band);
    auto& clips = holder.add<anim::Animation>();
    clips.playOnEnable = false;
    anim::Clip c(clip);
    // The puddle cleans up after itself, which is why a spill has no "destroy1" clip and sends no
    // closing event. The last fade ends at nothing, so the fade before it, held at 1, is needed to
    // bring the puddle back to full strength when the clip is played again.
    c.length(1.6f)
        .show("Stream", 0, true)
        .show("Stream", 0.45f, false)
        .scale("Puddle", {0, 0}, {0, 0}, 0, 0.1f)
        .key("Puddle", anim::Property::ScaleX, {0.1f, 0})
        .key("Puddle", anim::Property::ScaleX, {0.5f, 1, anim::Interpolation::Linear, true})
        .key("Puddle", anim::Property::ScaleY, {0.1f, 0})
        .key("Puddle", anim::Property::ScaleY, {0.5f, 1, anim::Interpolation::Linear, true})
        .fade("Puddle", 1, 1, 0.5f, 1.1f)
        .fade("Puddle", 1, 0, 1.1f, 1.6f);
    c.event(0.1f, [spill] {
        if (auto* src = spill.tryGet()) src->play();
    });
    clips.add(std::move(c));
}

// ---- the machine ------------------------------------------------------------------------------------

struct Machine {
    // These are borrowed pointers for use while the scene is being built; the objects belong to
    // their parents in the scene. What must outlast the build is handed on as a Ref or as a
    // component.
    Object* body = nullptr;
    Object* print = nullptr;
    std::array<Object*, 5> buttons{};
    std::vector<Ref<Object>> caps;
};

// The order is that of coffee::dispensers, since the button loop uses one index for the icon, the
// dispenser and the place on the rail. The layer numbers follow the same order, in groups of four
// from 5.
constexpr std::array<const char*, 5> icons{"icon_coffee", "icon_milk", "icon_foam", "icon_choc",
                                           "icon_cream"};

// Builds the machine and fills the manager's references on the way, so the manager has to exist
// first. The result carries only what later steps of the scene need: the body, the print, the
// buttons and their caps.
Machine buildMachine(Object& root, CofeMashineManager& manager, Ref<engine::audio::AudioSource> press) {
    Machine m;
    auto& machine = root.addChild("Machine");
    machine.localPosition = {0, 0, backDepth - 1};
    m.body = &sprite(machine, "Body", "machine", {0, 0}, machineOrder);
    m.print = &sprite(machine, "Print", "machine_print", {0, 0}, machineOrder + 1);

    // The timing bar: a track with its greens, the tracker between its two red ends.
    auto& gauge = machine.addChild("Gauge");
    gauge.localPosition = {0, gaugeY, 0};
    picture(gauge, "gauge", machineOrder + 2);
    auto marker = [&](const char* name, float x) -> Ref<Object> {
        auto& o = gauge.addChild(name);
        o.localPosition = {x, 0, 0};
        return Ref<Object>(o);
    };
    manager.RedPositionLeft = marker("Red Left", -barEnd);
    manager.RedPositionRight = marker("Red Right", barEnd);
    manager.GreenPositionLeft = marker("Green Left", -innerGreen);
    manager.GreenPositionRight = marker("Green Right", innerGreen);
    manager.GreenPositionLeftOnley = marker("Outer Green Left", -outerGreen);
    manager.GreenPositionRightOnley = marker("Outer Green Right", outerGreen);
    auto& tracker = gauge.addChild("Tracker");
    // The tracker shares its parent with the six markers, so their local X values can be compared
    // directly. It starts on the left red end.
    tracker.localPosition = {-barEnd, 0, 0};
    picture(tracker, "tracker", machineOrder + 4);
    manager.Traker = tracker;

    // The lights: the judge's lamp (green with a tick, red with a cross) and the yellow "wait".
    auto& judge = sprite(gauge, "Judge Lamp", "lamp_off", {-4.25f, 0}, machineOrder + 2);
    // Each lit picture lies one order above the unlit lamp, so hiding it is enough to show the
    // lamp as off. The yellow lamp works the same way.
    manager.GreenButtonMark = sprite(judge, "Green", "lamp_green", {0, 0}, machineOrder + 3);
    manager.RedLigthButtonMark = sprite(judge, "Red", "lamp_red", {0, 0}, machineOrder + 3);
    auto& wait = sprite(gauge, "Wait Lamp", "lamp_off", {4.25f, 0}, machineOrder + 2);
    auto& yellow = sprite(wait, "Yellow", "lamp_yellow", {0, 0}, machineOrder + 3);
    yellow.add<anim::Animation>().add(anim::Clip("Blink")
                                          .length(0.8f)
                                          .loop(anim::Loop::Loop)
                                          .fade("", 1, 0.45f, 0, 0.4f)
                                          .fade("", 0.45f, 1, 0.4f, 0.8f));
    manager.YellowButtonMark = yellow;

    // The five buttons, each above its nozzle and named as its dispenser.
    for (std::size_t k = 0; k < coffee::dispensers.size(); ++k) {
        auto& b = machine.addChild(std::string(coffee::dispensers[k].button));
        // The machine itself stands at depth 7, so the button's own depth must be 2 - 7 = -5 for
        // it to end up at 2. Without the subtraction it would land at 9, behind the card, the rail
        // zones and the machine.
        b.localPosition = {railX[k], buttonY, buttonDepth - (backDepth - 1)};
        b.tag = CloserAllColider::colliderTag;
        auto& area = b.add<engine::BoxCollider>();
        area.size = {1.15f, 1.15f};
        auto& cap = sprite(b, "Cap", "button", {0, 0}, machineOrder + 5);
        sprite(b, "Icon", icons[k], {0, 0.02f}, machineOrder + 6);
        // Only the cap is kept for recolouring, so a new button colour leaves the icon on top of
        // it untouched.
        m.caps.emplace_back(cap);
        auto& p = b.add<PresAnimation>();
        p._button = b;
        p.sound = press;
        m.buttons[k] = &b;
        manager.Buttons[k] = b;
    }
    return m;
}

// ---- the cup ---------------------------------------------------------------------------------------

Object& buildCup(Object& root, Ref<engine::audio::AudioSource> pour, Ref<engine::audio::AudioSource> spill,
                 std::vector<Ref<anim::Animation>>& animators) {
    auto& cup = root.addChild(coffee::cupName);
    cup.localPosition = {railX[2], railY, cupDepth};
    cup.tag = CloserAllColider::colliderTag;
    auto& body = cup.add<engine::Body>();
    // Kinematic and weightless, because the cup's place is set by its clips and by the components
    // that move it; gravity must not pull it off the rail.
    body.type = engine::BodyType::Kinematic;
    body.gravityScale = 0;
    auto& area = cup.add<engine::BoxCollider>();
    area.size = {1.3f, 1.7f};
    // Half the height, so the collider stands on the cup's origin and covers 0 to 1.7 above the
    // foot.
    area.offset = {0, 0.85f};
    area.isTrigger = true;

    sprite(cup, "Back", "cup_back", {0, 0}, cupOrder);
    auto& layers = cup.addChild("Layers");
    sprite(cup, "Front", "cup", {0, 0}, cupOrder + 10);
    for (int layer = 5; layer <= 28; ++layer) {
        // There is no layer 21. Cream begins at 22, which slotOf puts in slot 1, so cream never
        // lies on the floor of the cup. The entry for 21 in the animators stays empty, and users
        // of the list must expect that.
        if (layer == 21) continue;
        auto& holder = layers.addChild("Layer " + std::to_string(layer));
        if (layer <= 24) {
            int slot = slotOf(layer);
            // Layer 14 gives (14 - 5) / 4 = 2, the third dispenser, and slot 1, so it takes that
            // dispenser's second fill clip. Cream is picked by hand as the fifth dispenser and
            // uses its clips 1 to 3.
            const auto& d = coffee::dispensers[layer >= 22 ? 4 : static_cast<std::size_t>((layer - 5) / 4)];
            layerClips(holder, layer, std::string(d.fillClips[static_cast<std::size_t>(slot)]), pour);
        } else {
            // Overflows 25 to 28 belong to the first four dispensers in order. Cream has none.
            const auto& d = coffee::dispensers[layer == 25 ? 0 : layer == 26 ? 1 : layer == 27 ? 2 : 3];
            overflowClips(holder, layer, std::string(d.overflowClip), spill);
        }
        // The list is indexed by layer number, not by position among the children, so the caller
        // must have sized it to hold index 28 beforehand.
        animators[static_cast<std::size_t>(layer)] = holder.get<anim::Animation>();
    }

    // Its own clips: the used cup goes, the empty one drops onto the rail under the milk.
    auto& clips = cup.add<anim::Animation>();
    clips.playOnEnable = false;
    anim::Clip gone("newCup");
    gone.length(0.4f)
        .key("", anim::Property::ScaleX, {0, 1})
        .key("", anim::Property::ScaleX, {0.08f, 1.08f})
        .key("", anim::Property::ScaleX, {0.3f, 0, anim::Interpolation::Linear, true})
        .key("", anim::Property::ScaleY, {0, 1})
        .key("", anim::Property::ScaleY, {0.08f, 1.08f})
        .key("", anim::Property::ScaleY, {0.3f, 0, anim::Interpolation::Linear, true});
    anim::Track home;
    home.property = anim::Property::Custom;
    // Constant keys make this a switch rather than a slide: 0 until 0.3 s, then 1. The scale
    // reaches 0 at that same moment, so the jump back to the middle is not seen.
    home.keys = {{0, 0, anim::Interpolation::Constant}, {0.3f, 1, anim::Interpolation::Constant}};
    // Once out of sight, back to the rail's middle place.
    home.setter = [](Object& o, float back) {
        // The cup's present Z is kept, so the move home does not change its depth.
        if (back >= 0.5f) o.localPosition = {railX[2], railY, o.localPosition.z};
    };
    gone.track(std::move(home));
    gone.event(0.4f, "PlayNewCup2");
    clips.add(std::move(gone));
    anim::Clip arrive("newCup2");
    // "Reload" is sent at the very start, while the cup is only coming back into view, and
    // "SetYellow" once it has landed and settled. The scale keys must finish at 1, since the clip
    // before this one leaves the cup at scale 0.
    arrive.length(0.45f)
        .event(0, "Reload")
        .key("", anim::Property::PositionY, {0, railY + 1.2f})
        .key("", anim::Property::PositionY, {0.3f, railY, anim::Interpolation::Linear, true})
        .key("", anim::Property::ScaleX, {0, 0.7f})
        .key("", anim::Property::ScaleX, {0.3f, 1.08f})
        .key("", anim::Property::ScaleX, {0.45f, 1, anim::Interpolation::Linear, true})
        .key("", anim::Property::ScaleY, {0, 0.7f})
        .key("", anim::Property::ScaleY, {0.3f, 0.9f})
        .key("", anim::Property::ScaleY, {0.45f, 1, anim::Interpolation::Linear, true})
        .event(0.45f, "SetYellow");
    clips.add(std::move(arrive));
    return cup;
}

} // namespace

// Builds the whole scene in an order that matters. The sounds come first because the builders take
// them; the manager comes before the machine that fills it; the rail and the cup together complete
// the animator list before CupLogic receives it; the exit comes before the panels that are given
// its holder; and the order card gets its panels last.
void buildCoffeeScene(engine::Scene& scene) {
    auto& root = scene.create("Coffee");
    root.add<PlayViewFit>();

    auto& sounds = root.addChild("Sounds");
    auto press = effect(sounds, "sfx/coffee_press");
    auto pour = effect(sounds, "sfx/coffee_pour");
    auto spill = effect(sounds, "sfx/coffee_spill");
    auto binSound = effect(sounds, "sfx/coffee_bin");
    auto right = effect(sounds, "sfx/coffee_success");
    auto wrong = effect(sounds, "sfx/coffee_wrong");

    // ---- the room ---------------------------------------------------------------------------------
    auto& backs = root.addChild("Backs");
    backs.localPosition = {0, 0, backDepth + 1};
    auto& backCafe = sprite(backs, "Cafe", "back_cafe", {0, 0}, backOrder);
    auto& backWood = sprite(backs, "Fern Wood", "back_wood", {0, 0}, backOrder);
    backWood.setActive(false);
    sprite(backs, "Counter", "counter", {0, -3.45f}, counterOrder);

    auto& manager = root.add<CofeMashineManager>();
    Machine machine = buildMachine(root, manager, press);

    // ---- the rail: five places, a spill under each dispenser, the arrows --------------------------
    std::vector<Ref<anim::Animation>> animators(coffee::animatorCount);
    auto& rail = root.addChild("Rail");
    rail.localPosition = {0, 0, zoneDepth};
    std::vector<Ref<Object>> markers;
    for (std::size_t k = 0; k < railX.size(); ++k) {
        auto& place = rail.addChild("Place " + std::to_string(k + 1));
        place.localPosition = {railX[k], railY, 0};
        // The markers are collected from left to right, and both arrows receive this same list, so
        // its order is the order of the steps along the rail.
        markers.emplace_back(place);
        auto& zone = place.addChild("Zone");
        auto& area = zone.add<engine::BoxCollider>();
        // Narrower than the gap between two cups: the cup stands in one place at a time.
        area.size = {1.2f, 1.0f};
        // The cup's half-width 0.65 and the zone's 0.6 make 1.25, less than the 1.3 from a place
        // to the midpoint between two, so a cup halfway touches neither. Upwards the zone covers
        // 0.1 to 1.1 above the rail, so a cup lifted higher than that has left it.
        area.offset = {0, 0.6f};
        area.isTrigger = true;
        // Places are counted from 1 here, while the arrays of dispensers and positions count from
        // 0.
        zone.add<TrackPosCup>().i = static_cast<int>(k) + 1;
        const auto& d = coffee::dispensers[k];
        auto& spillHolder = place.addChild("Spill");
        spillClips(spillHolder, d.spillAnimator, std::string(d.spillClip), spill);
        // The rail fills in the spill entries and buildCup the layers and overflows. Both write to
        // one list, so their numbers must not overlap.
        animators[static_cast<std::size_t>(d.spillAnimator)] = spillHolder.get<anim::Animation>();
    }

    Object& cup = buildCup(root, pour, spill, animators);
    auto& cupLogic = cup.add<CupLogic>();
    cupLogic._cup = cup;
    cupLogic._animList = animators;
    manager.Cup = cup;

    for (const char* name : {"LeftButton", "RightButton"}) {
        bool left = std::string(name) == "LeftButton";
        auto& arrow = root.addChild(name);
        // Both arrows get the same component, cup and markers, and no direction is passed. Only
        // the object's name, its side and the flipped picture tell them apart, so treat the names
        // as part of the behaviour.
        arrow.localPosition = {left ? -1.35f : 1.35f, -4.38f, buttonDepth};
        arrow.tag = CloserAllColider::colliderTag;
        arrow.add<engine::BoxCollider>().size = {1.15f, 1.0f};
        auto& look = sprite(arrow, "Look", "arrow", {0, 0}, counterOrder + 4);
        look.get<engine::render::SpriteRenderer>().flipX = left;
        auto& steps = arrow.add<CupPozitionCofeMashine>();
        steps.cup = cup;
        steps.poss = markers;
        // The clip sits on the picture and not on the arrow, so the press squashes what is seen
        // while the touch area keeps its size.
        auto& squashClip = look.add<anim::Animation>();
        squashClip.playOnEnable = false;
        anim::Clip c("Press");
        c.length(0.2f);
        squash(c, "", 0, 0.12f, 0.2f);
        squashClip.add(std::move(c));
    }

    // ---- the bin ---------------------------------------------------------------------------------
    auto& bin = root.addChild("Bin");
    bin.localPosition = {binAt.x, binAt.y, cardDepth};
    sprite(bin, "Body", "bin", {0, 0}, binOrder);
    auto& closed = sprite(bin, "Lid Closed", "bin_lid", {0, 2.05f}, binOrder + 1);
    auto& open = sprite(bin, "Lid Open", "bin_lid_open", {0.15f, 2.05f}, binOrder + 1);
    open.setActive(false);
    auto& binZone = bin.add<engine::BoxCollider>();
    binZone.size = binArea;
    // Half of 2.6 plus 0.3 gives 1.6, so the catching area runs from 0.3 to 2.9 above the bin's
    // foot, covering the lid as well as the body.
    binZone.offset = {0, binArea.y / 2 + 0.3f};
    binZone.isTrigger = true;
    auto& destroy = bin.add<DestoyCup>();
    destroy.Cup = cup;
    destroy.sound = binSound;
    auto& lid = bin.add<OpenMusor>();
    lid._open = open;
    lid._close = closed;

    // ---- the order card ---------------------------------------------------------------------------
    auto& card = root.addChild("Card");
    card.localPosition = {cardAt.x, cardAt.y, cardDepth};
    auto& cardArea = card.add<engine::BoxCollider>();
    cardArea.size = cardSize;
    cardArea.isTrigger = true;
    // Everything drawn on the card hangs under this child. The clips turn and squeeze the face
    // alone, and the card's collider stays still while they play.
    auto& face = card.addChild("Face");
    auto& paper = sprite(face, "Paper", "card", {0, 0}, cardOrder);
    auto& name = face.addChild("Name");
    name.localPosition = {0, 1.86f, -0.01f};
    auto& label = name.add<engine::render::TextMesh>();
    label.style = widgets::theme().heading;
    label.style.size = 34;
    label.maxWidth = 2.45f;
    label.color = widgets::theme().ink;
    label.sortingOrder = cardOrder + 5;
    auto& glass = face.addChild("Glass");
    glass.localPosition = {0, -0.55f, 0};
    picture(glass, "card_glass", cardOrder + 1);
    auto& glassInside = glass.addChild("Inside");
    glassInside.localPosition = {0, 0, 0};
    std::vector<Ref<Object>> cardLayers(25);
    // The list is indexed by layer number, as for the cup, which is why it has 25 entries; 0 to 4
    // and 21 stay empty. Position and colour come from the same helpers as the real layers, so the
    // drawn order matches what a correct cup looks like. Layer 18, for instance, is chocolate at
    // 0.5.
    for (int layer = 5; layer <= 24; ++layer) {
        if (layer == 21) continue;
        const Ingredient& look = lookOf(layer);
        auto& pic = glassInside.addChild("Layer " + std::to_string(layer));
        pic.localPosition = {0, cupFloor + slotHeight * static_cast<float>(slotOf(layer)), 0};
        picture(pic, look.band, cardOrder + 2 + slotOf(layer)).color = look.colour;
        pic.setActive(false);
        cardLayers[static_cast<std::size_t>(layer)] = pic;
    }
    sprite(glass, "Front", "card_glass_front", {0, 0}, cardOrder + 7);
    auto& match = sprite(face, "Match", "match", {0.95f, 0.95f}, cardOrder + 8);
    match.add<anim::Animation>().add(anim::Clip("Shine")
                                         .length(1.2f)
                                         .loop(anim::Loop::Loop)
                                         .rotate("", -8, 8, 0, 0.6f)
                                         .rotate("", 8, -8, 0.6f, 1.2f));
    match.setActive(false);
    auto& rightMark = sprite(face, "Right", "stamp_right", {0, -0.45f}, cardOrder + 9);
    rightMark.setActive(false);
    auto& wrongMark = sprite(face, "Wrong", "stamp_wrong", {0, -0.45f}, cardOrder + 9);
    wrongMark.setActive(false);
    // The coffees still to make, along the card's foot; a made one leaves its tick behind.
    std::vector<Ref<Object>> toMake;
    for (int k = 0; k < coffeesPerVisit; ++k) {
        // Gives -0.78, 0 and 0.78. The - 1 centres a row of three, so another coffeesPerVisit
        // needs another offset here.
        float x = 0.78f * static_cast<float>(k - 1);
        sprite(face, "Made " + std::to_string(k + 1), "mark_done", {x, -2.2f}, cardOrder + 2);
        auto& m = sprite(face, "To Make " + std::to_string(k + 1), "mark_cup", {x, -2.2f}, cardOrder + 3);
        toMake.emplace_back(m);
    }

    auto& cardClips = card.add<anim::Animation>();
    cardClips.playOnEnable = false;
    {
        anim::Clip check("CheckCup");
        // Both stamps are animated each time, and only the one made active is seen. The wobble is
        // over at 0.45 s, and the event follows at 0.5 s, when the face is level again.
        check.length(0.5f)
            .key("Face", anim::Property::Rotation, {0, 0})
            .key("Face", anim::Property::Rotation, {0.1f, -4})
            .key("Face", anim::Property::Rotation, {0.22f, 3})
            .key("Face", anim::Property::Rotation, {0.34f, -1.5f})
            .key("Face", anim::Property::Rotation, {0.45f, 0, anim::Interpolation::Linear, true})
            .key("Face/Right", anim::Property::ScaleX, {0, 1.6f})
            .key("Face/Right", anim::Property::ScaleX, {0.18f, 1, anim::Interpolation::Linear, true})
            .key("Face/Right", anim::Property::ScaleY, {0, 1.6f})
            .key("Face/Right", anim::Property::ScaleY, {0.18f, 1, anim::Interpolation::Linear, true})
            .key("Face/Wrong", anim::Property::ScaleX, {0, 1.6f})
            .key("Face/Wrong", anim::Property::ScaleX, {0.18f, 1, anim::Interpolation::Linear, true})
            .key("Face/Wrong", anim::Property::ScaleY, {0, 1.6f})
            .key("Face/Wrong", anim::Property::ScaleY, {0.18f, 1, anim::Interpolation::Linear, true})
            .event(0.5f, "CheckCupBool");
        cardClips.add(std::move(check));
        anim::Clip back("CheckCupBack");
        back.length(0.3f)
            .key("Face/Glass", anim::Property::ScaleX, {0, 0.7f})
            .key("Face/Glass", anim::Property::ScaleX, {0.3f, 1, anim::Interpolation::Linear, true})
            .key("Face/Glass", anim::Property::ScaleY, {0, 0.7f})
            .key("Face/Glass", anim::Property::ScaleY, {0.3f, 1, anim::Interpolation::Linear, true})
            .fade("Face/Name", 0, 1, 0, 0.3f);
        cardClips.add(std::move(back));
        anim::Clip nudge("IngridCardAnim");
        nudge.length(0.8f);
        // Two squeezes in a row, each 0.4 s long: the face is 0.95 wide and 1.05 tall at 0.16 s
        // and again at 0.56 s. The first ends and the second begins at scale 1, so they join
        // without a jump.
        squash(nudge, "Face", 0, -0.05f, 0.4f);
        squash(nudge, "Face", 0.4f, -0.05f, 0.4f);
        cardClips.add(std::move(nudge));
    }
    card.add<OffOferCard>();

    auto& looks = root.add<CafeNewItemsManager>();
    // The front glass is found by name and the result is dereferenced at once, so the child made
    // in buildCup has to go on being called "Front".
    looks.cup = *cup.findChild("Front");
    // In each of these lists the plain look comes first and the unlockable one second. Keep the
    // order the same across cups, machines, backs, cards and button colours.
    looks.cupsSprites = {art + "cup", art + "cup_fancy"};
    looks.mashine = machine.body;
    looks.printMashine = machine.print;
    looks.mashinesSprites = {art + "machine", art + "machine_fancy"};
    looks.backs = {Ref<Object>(backCafe), Ref<Object>(backWood)};
    looks.card = paper;
    looks.cardSprites = {art + "card", art + "card_board"};
    looks.buttons = machine.caps;
    looks.buttonsColor = {Color{1, 1, 1, 1}, Color{1, 0.84f, 0.45f, 1}};
    machine.print->setActive(false);

    auto& offer = card.add<OferCard>();
    offer.text = label;
    // The colliders are handed over in dispenser order, so index k means the same button here as
    // in the manager.
    for (std::size_t k = 0; k < 5; ++k) offer.buts[k] = machine.buttons[k]->get<engine::BoxCollider>();
    offer._succsseedCup = toMake;
    offer.card1 = match;
    offer.Animation = card;
    offer.ingridList = cardLayers;
    offer.rightMark = rightMark;
    offer.wrongMark = wrongMark;
    offer.rightSound = right;
    offer.wrongSound = wrong;

    auto& drag = cup.add<CapPosTransform>();
    drag.obj = cup;
    drag.railY = railY;
    // The two places besides the rail where a dragged cup can be dropped: the card, to serve it,
    // and the bin, to throw it away.
    drag.catchers = {Ref<engine::Collider>(cardArea), Ref<engine::Collider>(binZone)};

    // ---- the interface ------------------------------------------------------------------------------
    auto& canvasObject = scene.create("Coffee Canvas");
    canvasObject.add<ui::Canvas>().order = ui::Canvas::panelOrder;

    // The hearts, lost from the right.
    const Hearts hearts = buildHearts(canvasObject);

    auto& zoneObject = canvasObject.addChild("Way Out");
    auto& zone = zoneObject.add<SwitchZone>();
    Ref<SwitchZone> zoneRef(zone);
    auto leave = [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    };
    Ref<OferCard> offerRef(offer);
    auto again = [offerRef] {
        // The order card is restarted before the scene is loaded again. The spinning curtain does
        // the loading when there is one; otherwise the scene is loaded directly, so a retry works
        // either way.
        if (auto* o = offerRef.tryGet()) o->Restart();
        if (auto* curtain = PoolObject::spinLoadAnimation.tryGet())
            curtain->StartAnimation(coffeeScene);
        else
            engine::scenes().load(coffeeScene);
    };
    auto exit = buildExitButton(canvasObject, {.onLeave = leave});

    auto help = buildHelpButton(canvasObject, {.name = "CoffeeHelp",
                                               .titleKey = "CoffeeHelpTitle",
                                               .steps = {{art + "help_pour", "CoffeeHelpPour"},
                                                         {art + "help_timing", "CoffeeHelpTiming"},
                                                         {art + "help_serve", "CoffeeHelpServe"}}});
    auto won = buildPayoutPanel(canvasObject, {.nameGame = "CofeMashineGame",
                                               .money = payout,
                                               .hours = waitHours,
                                               .kind = PlayAdd::coffeeKind,
                                               .exit = exit.holder,
                                               .picture = art + "won",
                                               .titleKey = "CoffeeWonTitle",
                                               .textKey = "CoffeeWonLine"});
    auto lost = buildFailurePanel(canvasObject, {.picture = art + "lost",
                                                 .titleKey = "CoffeeLostTitle",
                                                 .textKey = "CoffeeLostLine",
                                                 .onRetry = again,
                                                 .onLeave = leave,
                                                 .exit = exit.holder});
    // The help draws over the panels.
    help.panel->setAsLastSibling();

    offer.panelSucceed = won.root;
    offer.OutBut = exit.holder;
    offer.questButton = help.button;

    // The hearts are handed over in the order buildHearts returned them, along with the failure
    // panel, which therefore has to be built before this point.
    auto& hards = root.add<Hards>();
    hards.gmh1 = hearts.hearts[0];
    hards.gmh2 = hearts.hearts[1];
    hards.gmh3 = hearts.hearts[2];
    hards.panelLouse = lost.root;
}

} // namespace scenes
