// The home's lake. Everything stands in the water or on the shore of the lower right, clear of the
// jetty, the sign and the HUD's corners; the decorations draw in front of the lake's own items.

#include "scenes/lake_view.h"

#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/lake/fish_game_interier_objects.h"
#include "minigames/lake/fishes_in_game.h"
#include "minigames/lake/item_pool_lake_game.h"

#include <array>
#include <cmath>
#include <string>

namespace scenes {

namespace {

using engine::Object;
using engine::Vec2;

constexpr int decorationOrder = 52; ///< over the boat (50), under the bench and the oak
constexpr int menuOrder = 90;
constexpr float tapDepth = -0.5f; ///< in front of the location's items and its drag surface

/// Where each decoration stands, by name, on the home's map.
struct Spot {
    std::string_view name;
    Vec2 at;
};
constexpr std::array<Spot, 9> spots{{{"Corals", {2.9f, -9.65f}},
                                     {"Crab", {9.3f, -6.55f}},
                                     {"Flashlights", {5.3f, -7.02f}},
                                     {"Mushrooms", {-0.9f, -7.3f}},
                                     {"Plant1", {7.6f, -8.3f}},
                                     {"Snail", {3.05f, -6.85f}},
                                     {"Stone", {1.2f, -9.45f}},
                                     {"Torch", {8.05f, -6.5f}},
                                     {"Frog", {3.9f, -8.7f}}}};

/// The menu's shell on the shore, and the arc its buttons open into above it.
constexpr Vec2 shellAt{-1.2f, -9.55f};
constexpr float arcRadius = 2.3f;
constexpr float buttonSize = 0.9f;

engine::render::SpriteRenderer& picture(Object& o, const std::string& name, int order) {
    auto& s = o.add<engine::render::SpriteRenderer>(name);
    s.sortingOrder = order;
    return s;
}

} // namespace

void buildHomeLake(Object& view) {
    auto& lake = view.addChild("Lake View");

    // The fish by the sign: glum beside a bottle while the lake waits for cleaning, leaping once clean.
    auto& fish = lake.addChild("Lake Fish");
    fish.localPosition = {1.9f, -8.75f, 0};
    fish.add<FishesInGame>().RADIUS = 0.35f;
    picture(fish.addChild("Clean"), "minigames/lake/home/fish_happy", decorationOrder);
    picture(fish.addChild("Waiting"), "minigames/lake/home/fish_waiting", decorationOrder);

    auto& decorations = lake.addChild("Decorations");
    // The menu: the shell, and its buttons gathered under it until it opens.
    auto& menu = lake.addChild("Lake Decorations");
    menu.localPosition = {shellAt.x, shellAt.y, tapDepth};
    auto& shell = menu.addChild("Shell");
    picture(shell, "minigames/lake/home/shell", menuOrder);
    shell.add<engine::CircleCollider>().radius = 0.5f;
    auto& pool = shell.add<ItemPoolLakeGame>();
    auto& buttons = menu.addChild("Buttons");
    buttons.localPosition = {0, 0, -0.1f};

    for (std::size_t k = 0; k < spots.size(); ++k) {
        std::string name(spots[k].name);
        auto& item = decorations.addChild(name);
        item.localPosition = {spots[k].at.x, spots[k].at.y, 0};
        picture(item, "minigames/lake/home/" + name, decorationOrder);
        item.add<FishGameInterierObjects>().isItem = true;

        // Its button: a paper token with the decoration on it, fanned out over the shell.
        auto& button = buttons.addChild(name);
        auto& face = button.addChild("Picture");
        auto& token = button.addChild("Token");
        token.localScale = {buttonSize, buttonSize, 1};
        picture(token, "minigames/lake/home/button", menuOrder + 1);
        token.setAsFirstSibling();
        // The picture must stay child 0: the token is drawn by its order, under it.
        face.setAsFirstSibling();
        face.localScale = {0.5f, 0.5f, 1};
        face.localPosition = {0, -0.18f, 0};
        picture(face, "minigames/lake/home/" + name, menuOrder + 2);
        button.add<engine::CircleCollider>().radius = buttonSize * 0.48f;
        auto& toggle = button.add<FishGameInterierObjects>();
        toggle.inGame = item;

        float angle = 3.14159265f * (0.95f - 0.9f * static_cast<float>(k) / (spots.size() - 1));
        pool.objects.emplace_back(button);
        pool.pos.push_back({arcRadius * std::cos(angle) + 0.9f, arcRadius * std::sin(angle) + 0.25f});
    }
}

} // namespace scenes
