// The lake game. World, from the back: the water (the press on the lake), the banks that send a
// dropped piece back, the boxes on the plank walk, the fish, and the litter floating on the surface
// over them. A lifted piece sinks behind the fish, so that a finger carrying it over one touches the
// fish. Its own canvas holds the hearts, the exit, the fish-look switch and the result panels.

#include "scenes/lake_scene.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "minigames/lake/box_trash.h"
#include "minigames/lake/fish_health.h"
#include "minigames/lake/fish_logic.h"
#include "minigames/lake/fish_skin.h"
#include "minigames/lake/fishes_in_game.h"
#include "minigames/lake/lake_manager.h"
#include "minigames/lake/move_blics.h"
#include "minigames/lake/move_trash.h"
#include "minigames/lake/press_tracer_on_scene_lake.h"
#include "minigames/lake/trash.h"
#include "minigames/lake/trash_logic.h"
#include "minigames/lake/trash_names.h"
#include "minigames/lake/warning_speed_up.h"
#include "minigames/play_view_fit.h"
#include "minigames/timed/money_success_game.h"
#include "scenes/minigame_panels.h"
#include "services/play_add.h"
#include "shell/closer_all_colider.h"
#include "shell/pool_object.h"
#include "shell/spin_load_animation.h"
#include "shell/switch_zone.h"
#include "shell/volume_value.h"
#include "widgets/kit.h"

#include <array>
#include <string>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
namespace anim = engine::anim;
namespace ui = engine::ui;

// Depths: smaller is in front, and only the front collider under a finger is touched.
constexpr float waterDepth = 5, bankDepth = 4.5f, boxDepth = 4, fishDepth = 2;
// Drawing order: the water, the boxes, the fish, resting litter (0), a lifted piece (2) over all.
constexpr int waterOrder = -10, boxOrder = -5, fishOrder = -1;

/// A piece of litter: its kind (and box), its picture.
struct Piece {
    const char* kind;
    const char* picture;
};
constexpr std::array<Piece, 12> litter{{{"bottle", "minigames/lake/bottle_1"},
                                        {"can", "minigames/lake/can_1"},
                                        {"paper", "minigames/lake/paper_1"},
                                        {"bottle", "minigames/lake/bottle_2"},
                                        {"can", "minigames/lake/can_2"},
                                        {"paper", "minigames/lake/paper_2"},
                                        {"bottle", "minigames/lake/bottle_3"},
                                        {"can", "minigames/lake/can_3"},
                                        {"paper", "minigames/lake/paper_3"},
                                        {"bottle", "minigames/lake/bottle_4"},
                                        {"can", "minigames/lake/can_4"},
                                        {"paper", "minigames/lake/paper_4"}}};
constexpr float pieceScale = 0.85f;

/// A fish's path: where it starts, the far end, and how skittish it is.
struct Swim {
    Vec2 from, to;
    float startledSpeed;
};
constexpr std::array<Swim, 5> swims{{{{-6.2f, 2.5f}, {5.8f, 2.3f}, 0.7f},
                                     {{6.6f, 1.2f}, {-6.8f, 1.5f}, 0.8f},
                                     {{-7.0f, 0.1f}, {6.9f, -0.2f}, 0.9f},
                                     {{6.6f, -1.1f}, {-6.5f, -0.9f}, 0.75f},
                                     {{-5.4f, -2.1f}, {5.2f, -2.2f}, 0.85f}}};
constexpr float fishScale = 0.85f;

/// The single payout in coins, and the hours until the lake may be cleaned again.
constexpr int payout = 100;
constexpr int waitHours = 3;

/// The band markers of the scatter: the water's left edge from the top down (3 to 7) and its
/// right edge from the bottom up (8 to 12), inside the rim by half a piece.
constexpr std::array<Vec2, 13> bandPoints{{{0, 0},
                                           {0, 0},
                                           {0, 0},
                                           {-4.8f, 2.9f},
                                           {-6.3f, 1.9f},
                                           {-6.8f, 0.6f},
                                           {-6.5f, -0.8f},
                                           {-5.4f, -1.8f},
                                           {5.4f, -1.8f},
                                           {6.5f, -0.8f},
                                           {6.8f, 0.6f},
                                           {6.3f, 1.9f},
                                           {4.8f, 2.9f}}};
constexpr float lakeTop = 3.0f, lakeBottom = -1.95f;

engine::render::SpriteRenderer& picture(Object& o, const std::string& name, int order) {
    auto& s = o.add<engine::render::SpriteRenderer>(name);
    s.sortingOrder = order;
    return s;
}

engine::audio::AudioSource& effect(Object& holder, const char* sound) {
    auto& s = holder.add<engine::audio::AudioSource>();
    s.setSound(sound);
    s.setPlayOnEnable(false);
    s.setVolume(VolumeValue::VolumeSFX);
    return s;
}

/// An outline of a fish about its middle, for each look: the carp is round, the veiltail long-tailed.
std::vector<Vec2> fishOutline(bool fancy) {
    if (fancy)
        return {{-0.9f, 0.4f},  {-0.3f, 0.3f},  {0.3f, 0.32f},  {0.7f, 0.1f},
                {0.7f, -0.15f}, {0.2f, -0.32f}, {-0.4f, -0.3f}, {-0.9f, -0.4f}};
    return {{-0.82f, 0.36f}, {-0.2f, 0.34f}, {0.4f, 0.3f},    {0.72f, 0.05f},
            {0.6f, -0.22f},  {0.1f, -0.34f}, {-0.5f, -0.28f}, {-0.82f, -0.36f}};
}

void addGlint(Object& parent, const char* name, Vec3 at, float width) {
    auto& holder = parent.addChild(name);
    holder.localPosition = at;
    auto& glint = holder.addChild("Glint");
    glint.localScale = {width, 1, 1};
    picture(glint, "minigames/lake/glint", waterOrder + 1);
    glint.add<MoveBlics>();
}

} // namespace

void buildLakeScene(engine::Scene& scene) {
    // ---- the world ------------------------------------------------------------------------------
    auto& root = scene.create("Lake");
    root.add<PlayViewFit>();

    auto& water = root.addChild("Water");
    water.localPosition = {0, 0, waterDepth};
    picture(water, "minigames/lake/water", waterOrder);
    water.add<engine::BoxCollider>().size = {26, 16};
    water.add<PressTracerOnSceneLake>();

    // The banks: the far bank with the fern wood, the left with the heron's feather, the right with
    // the burdock leaves. A piece let go over one flies back.
    auto& banks = root.addChild("Banks");
    struct Bank {
        const char* name;
        Vec2 at, size;
    };
    for (const Bank& b :
         {Bank{"forest", {0, 4.8f}, {26, 2.6f}}, Bank{"feather", {-11.2f, 0.2f}, {4.6f, 7.2f}},
          Bank{"leaf", {11.2f, 0.2f}, {4.6f, 7.2f}}}) {
        auto& bank = banks.addChild(b.name);
        bank.localPosition = {b.at.x, b.at.y, bankDepth};
        auto& area = bank.add<engine::BoxCollider>();
        area.size = b.size;
        area.isTrigger = true;
    }

    // The boxes on the plank walk, each named as the litter it takes.
    auto& boxes = root.addChild("Boxes");
    const std::array<float, 3> boxX{-5.2f, 0, 5.2f};
    for (std::size_t k = 0; k < lake::kinds.size(); ++k) {
        auto& box = boxes.addChild(std::string(lake::kinds[k]));
        box.localPosition = {boxX[k], -4.6f, boxDepth};
        auto& area = box.add<engine::BoxCollider>();
        // Up to the water's rim, and no further: litter resting on the water never lies over a box.
        area.size = {2.7f, 1.9f};
        area.offset = {0, 0.85f};
        area.isTrigger = true;
        box.add<BoxTrash>();
        auto& body = box.addChild("Body");
        picture(body, "minigames/lake/box_" + std::string(lake::kinds[k]), boxOrder);
        body.add<anim::Animation>()
            .add(anim::Clip("Gulp")
                     .length(0.4f)
                     .key("", anim::Property::ScaleX, {0, 1})
                     .key("", anim::Property::ScaleX, {0.12f, 1.12f})
                     .key("", anim::Property::ScaleX, {0.4f, 1, anim::Interpolation::Linear, true})
                     .key("", anim::Property::ScaleY, {0, 1})
                     .key("", anim::Property::ScaleY, {0.12f, 0.86f})
                     .key("", anim::Property::ScaleY, {0.4f, 1, anim::Interpolation::Linear, true}))
            .playOnEnable = false;
    }

    // The glints, then the five fish.
    // The fish swim at the depth of their parent (their own depth is 0).
    auto& fish = root.addChild("Fish");
    fish.localPosition.z = fishDepth;
    addGlint(fish, "Glint Left", {-4.5f, 1.6f, 0}, 1.2f);
    addGlint(fish, "Glint Right", {3.8f, 2.0f, 0}, 1.0f);
    addGlint(fish, "Glint Low", {1.0f, -2.2f, 0}, 0.8f);
    auto& paths = root.addChild("Paths");

    auto& sounds = root.addChild("Sounds");
    auto& plop = effect(sounds, "sfx/lake_plop");
    auto& bump = effect(sounds, "sfx/lake_bump");

    auto& canvasObject = scene.create("Lake Canvas");
    canvasObject.add<ui::Canvas>().order = ui::Canvas::panelOrder;
    const auto& t = widgets::theme();

    const Hearts hearts = buildHearts(canvasObject);

    auto& skin = canvasObject.add<FishSkin>();
    for (std::size_t k = 0; k < swims.size(); ++k) {
        const Swim& s = swims[k];
        auto& end = paths.addChild("End " + std::to_string(k + 1));
        end.localPosition = {s.to.x, s.to.y, 0};
        auto& one = fish.addChild("Fish " + std::to_string(k + 1));
        // Not tagged for the input locks, which know one touch area to an object: a fish has one per
        // look, and the veils of the help and result panels stop every touch anyway.
        one.localPosition = {s.from.x, s.from.y, 0};
        one.localScale = {fishScale, fishScale, 1};
        auto& swim = one.add<FishLogic>();
        swim.endPoint = end;
        // Swimming out towards the far end faces the fish that way; back, the other way.
        bool rightwards = s.to.x > s.from.x;
        swim.rotation1 = rightwards ? 0 : 180;
        swim.rotation3 = rightwards ? 180 : 0;
        auto& health = one.add<FishHealth>();
        health.Healths = hearts.row;
        health.sound = bump;
        for (bool fancy : {false, true}) {
            auto& area = one.add<engine::PolygonCollider>();
            area.points = fishOutline(fancy);
            area.isTrigger = true;
            area.setEnabled(!fancy);
            (fancy ? skin.polygonCollider1 : skin.polygonCollider0).emplace_back(area);
        }
        auto& body = one.addChild("Body");
        auto& look = picture(body, "minigames/lake/fish_" + std::to_string(k + 1), fishOrder);
        skin.Fishs.emplace_back(look);
        skin.fishSkinPool0.push_back("minigames/lake/fish_" + std::to_string(k + 1));
        skin.fishSkinPool1.push_back("minigames/lake/fish_fancy_" + std::to_string(k + 1));
        // A lazy wag while it swims.
        auto& wag = body.add<anim::Animation>();
        wag.add(anim::Clip("Swim")
                    .length(1.2f + 0.1f * static_cast<float>(k))
                    .loop(anim::Loop::Loop)
                    .key("", anim::Property::Rotation, {0, -4})
                    .key("", anim::Property::Rotation, {0.6f + 0.05f * static_cast<float>(k), 4})
                    .key("", anim::Property::Rotation, {1.2f + 0.1f * static_cast<float>(k), -4}));
        // Touched, it flushes and jumps.
        auto startled =
            anim::Clip("Startled")
                .length(0.5f)
                .tint("Body", {1, 0.55f, 0.5f, 1}, {1, 1, 1, 1})
                .key("Body", anim::Property::PositionY, {0, 0})
                .key("Body", anim::Property::PositionY, {0.12f, 0.35f})
                .key("Body", anim::Property::PositionY, {0.5f, 0, anim::Interpolation::Linear, true});
        one.add<anim::Animation>().add(std::move(startled)).playOnEnable = false;
        auto& zone = one.addChild("Zone");
        auto& wary = zone.add<WarningSpeedUp>();
        wary.speed = s.startledSpeed;
    }

    // The litter, scattered apart over the water.
    auto& trash = root.addChild("Litter");
    auto& scatter = root.add<Trash>();
    // Each piece in a holder of its own, so that the pieces of one kind can be told apart.
    for (std::size_t k = 0; k < litter.size(); ++k) {
        const Piece& p = litter[k];
        auto& piece = trash.addChild("Piece " + std::to_string(k + 1)).addChild(p.kind);
        piece.tag = CloserAllColider::colliderTag;
        piece.localScale = {pieceScale, pieceScale, 1};
        picture(piece, p.picture, 0);
        // A body of its own, moved by hand, so that the boxes and banks feel it come and go.
        auto& body = piece.add<engine::Body>();
        body.type = engine::BodyType::Kinematic;
        body.gravityScale = 0;
        auto& area = piece.add<engine::BoxCollider>();
        area.size = {1.1f, 1.2f};
        area.isTrigger = true;
        auto& drag = piece.add<MoveTrash>();
        drag.liftedDepth = fishDepth + 1;
        piece.add<TrashLogic>().sound = plop;
        scatter.spritesObj.emplace_back(piece);
    }
    auto& markers = root.addChild("Markers");
    for (std::size_t i = 3; i < bandPoints.size(); ++i) {
        auto& m = markers.addChild("Point " + std::to_string(i));
        m.localPosition = {bandPoints[i].x, bandPoints[i].y, 0};
        scatter.point[i] = m;
    }
    auto& up = markers.addChild("Up");
    up.localPosition = {0, lakeTop, 0};
    auto& down = markers.addChild("Down");
    down.localPosition = {0, lakeBottom, 0};
    scatter.up = up;
    scatter.down = down;

    // ---- the interface --------------------------------------------------------------------------
    // Every way out or back in starts the next visit afresh.
    auto& zoneObject = canvasObject.addChild("Way Out");
    auto& zone = zoneObject.add<SwitchZone>();
    Ref<SwitchZone> zoneRef(zone);
    auto leave = [zoneRef] {
        LakeManager::Replay();
        FishHealth::Replay();
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    };
    auto again = [] {
        LakeManager::Replay();
        FishHealth::Replay();
        if (auto* curtain = PoolObject::spinLoadAnimation.tryGet())
            curtain->StartAnimation(lakeScene);
        else
            engine::scenes().load(lakeScene);
    };
    auto exit = buildExitButton(canvasObject, {.onLeave = leave});

    auto switcher = widgets::roundButton(canvasObject, {.icon = "minigames/lake/icon_skin"});
    switcher.root->name = "Fish Look";
    // Beside the help button in the top right corner.
    widgets::place(*switcher.root, {1, 1}, {-t.padding - t.roundButtonSize - t.gap, -t.padding},
                   {t.roundButtonSize, t.roundButtonSize});
    skin.bSwitch = switcher.root;
    Ref<FishSkin> skinRef(skin);
    switcher.button->onClick.add(skin, [skinRef] { skinRef->SwitchFishSkin(); });

    // The help before the result panels, whose veils then cover its button too.
    buildHelpButton(canvasObject, {.name = "LakeHelp",
                                   .steps = {{"minigames/lake/help_sort", "LakeHelpSort"},
                                             {"minigames/lake/help_fish", "LakeHelpFish"},
                                             {"minigames/lake/help_hearts", "LakeHelpHearts"}}});
    auto won = buildPayoutPanel(canvasObject, {.nameGame = FishesInGame::waitKey,
                                               .money = payout,
                                               .hours = waitHours,
                                               .kind = PlayAdd::lakeKind,
                                               .exit = exit.holder,
                                               .picture = "minigames/lake/help_clean",
                                               .titleKey = "LakeWonTitle",
                                               .textKey = "LakeWonLine",
                                               .onSingle =
                                                   [zoneRef](MoneySuccessGame& m) {
                                                       m.MoneyAddx1();
                                                       LakeManager::Replay();
                                                       FishHealth::Replay();
                                                       LakeManager::paidOut = true;
                                                       if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
                                                   },
                                               .onDouble =
                                                   [](MoneySuccessGame& m) {
                                                       LakeManager::Replay();
                                                       FishHealth::Replay();
                                                       LakeManager::paidOut = true;
                                                       m.MoneyAddx2(PlayAdd::lakeKind);
                                                   }});
    auto lost = buildFailurePanel(canvasObject, {.picture = "minigames/lake/help_hearts",
                                                 .titleKey = "LakeLostTitle",
                                                 .textKey = "LakeLostLine",
                                                 .onRetry = again,
                                                 .onLeave = leave,
                                                 .exit = exit.holder});
    auto& manager = root.add<LakeManager>();
    manager.panel = won.root;
    manager.panelDaed = lost.root;
    manager.OutButt = exit.holder;
    manager.allTrash = trash;
}

} // namespace scenes
