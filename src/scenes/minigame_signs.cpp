#include "scenes/minigame_signs.h"

#include "engine/physics/box_collider.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/world.h"
#include "minigames/timed/time_mini_game_controller.h"
#include "services/play_add.h"
#include "shell/closer_all_colider.h"
#include "shell/switch_zone.h"
#include "widgets/theme.h"

#include <vector>

namespace scenes {

namespace {

/// In front of the location's items, for drawing and for touches alike.
constexpr int signOrder = 900;
constexpr float signDepth = -1;
/// The skip button lies in front of its sign, so that a press on it is its own.
constexpr float skipDepth = -0.3f;

// The board's parts, in the board's units (its centre at 0, one world unit = 100 art pixels)
constexpr engine::Vec2 boardTouch{1.4f, 1.1f};
constexpr engine::Vec3 skipAt{0.6f, -0.42f, skipDepth};
constexpr engine::Vec2 skipTouch{0.8f, 0.8f};
constexpr float chainTop = 0.55f; ///< the top of the board's chains above its centre
constexpr float postHooks = 1.4f; ///< the post's hooks above its foot
constexpr float bracketHooks = 0.06f;
constexpr float countdownSize = 24; ///< art pixels
constexpr float emblemClearance =
    0.1f; ///< how far right of the board's middle the countdown sits beside an emblem

/// The picture that names a game on its sign.
const char* emblemOf(const std::string& nameGame) {
    if (nameGame == "GorshockGame") return "ui/goal_pots";
    if (nameGame == "LakeMiniGame") return "ui/goal_lake";
    if (nameGame == "CofeMashineGame") return "ui/goal_coffee";
    if (nameGame == "YogurtGame") return "ui/goal_blender";
    return nullptr;
}

engine::render::SpriteRenderer& addSprite(engine::Object& o, const char* sprite, int order) {
    auto& s = o.add<engine::render::SpriteRenderer>();
    s.setSprite(engine::render::assets().sprite(sprite));
    s.sortingOrder = order;
    return s;
}

} // namespace

const std::vector<SignPlace>& signPlaces() {
    static const std::vector<SignPlace> places{
        {2, "GorshockGame", "GorshockGame", "GorshockGame", 0, -2.75f, SignMount::Wall, 1.35f},
        {0, "LakeMiniGame", "LakeGame", "LakeScene", 2.6f, -5.55f, SignMount::Post, 1},
        {1, "CofeMashineGame", "CofeMashineGame", "CofeMashineScene", -6.75f, -4.25f, SignMount::Wall, 1},
        {1, "YogurtGame", "YogurtGame", "YogurtScene", 6.25f, -3.8f, SignMount::Wall, 1},
    };
    return places;
}

engine::Object& buildSign(engine::Object& view, const SignPlace& place) {
    // The touch area is a part of its own, so that a script names it apart from the skip button.
    auto& root = view.addChild("Entrance " + place.nameGame);
    root.localPosition = {place.x, place.y, signDepth};
    root.localScale = {place.scale, place.scale, 1};
    auto& touch = root.addChild("Sign " + place.nameGame);
    touch.tag = CloserAllColider::colliderTag;

    // What holds the board up stays when the board fades.
    auto& mount = root.addChild("Mount");
    if (place.mount == SignMount::Post) {
        mount.localPosition = {0, chainTop - postHooks, 0.01f};
        addSprite(mount, "minigames/sign/post", signOrder);
    } else {
        mount.localPosition = {0, chainTop + bracketHooks, 0.01f};
        addSprite(mount, "minigames/sign/bracket", signOrder);
    }

    auto& board = root.addChild("Board");
    addSprite(board, "minigames/sign/board", signOrder + 1);
    auto& countdown = board.addChild("Countdown");
    // Clear of the emblem that overlaps the board's left edge.
    countdown.localPosition = {emblemOf(place.nameGame) ? emblemClearance : 0, -0.01f, 0};
    auto& text = countdown.add<engine::render::TextMesh>();
    text.style = widgets::theme().body;
    text.style.size = countdownSize;
    text.style.wrap = false;
    text.color = widgets::theme().ink;
    text.sortingOrder = signOrder + 2;
    auto& skip = countdown.addChild("Skip");
    skip.localPosition = skipAt;
    skip.tag = CloserAllColider::colliderTag;
    addSprite(skip, "minigames/sign/skip", signOrder + 3);
    skip.add<engine::BoxCollider>().size = skipTouch;
    auto& skipper = skip.add<PlayAddFromCollider>();
    skipper.nameGame = place.skipName;
    skipper.tableReminderStatic = engine::Ref<engine::Object>(touch);
    auto& play = board.addChild("Play");
    play.localPosition = {0, 0, 0};
    addSprite(play, "minigames/sign/play", signOrder + 2);
    play.setActive(false);

    // The game's own emblem on the board's corner tells two signs of one room apart; it stays when
    // the board fades.
    if (const char* emblem = emblemOf(place.nameGame)) {
        auto& badge = root.addChild("Emblem");
        badge.localPosition = {-0.78f, 0.02f, -0.02f};
        badge.localScale = {0.62f, 0.62f, 1};
        addSprite(badge, "ui/round_button", signOrder + 4);
        auto& picture = badge.addChild("Picture");
        picture.localPosition = {0, 0.02f, -0.01f};
        picture.localScale = {0.9f, 0.9f, 1};
        addSprite(picture, emblem, signOrder + 5);
    }

    touch.add<engine::BoxCollider>().size = boardTouch;
    auto& sign = touch.add<TimeMiniGameController>();
    sign.nameGame = place.nameGame;
    sign.nameScene = place.nameScene;
    sign.indexSc = std::string(SwitchZone::locationScenes[static_cast<std::size_t>(place.location)]);
    sign.reminderTable = engine::Ref<engine::Object>(board);
    return touch;
}

void placeMiniGameSigns(engine::Object& view, int location) {
    for (const auto& place : signPlaces())
        if (place.location == location && engine::world().hasScene(place.nameScene)) buildSign(view, place);
}

} // namespace scenes
