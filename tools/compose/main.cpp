// compose: draws a location from its item table, as the player would see it, into a PNG.
//
//   compose LOCATION starters|full lower|upper|both OUT.png
//
// The location is the game's own scene, built by the same builder; "starters" shows the starter of
// each group that has one; "full" fills every group, preferring a member that is not the starter, so
// that the picture shows what the location can become. Items without a picture are listed. The
// visitors stand in their first outfits: for "starters" those a new game shows, for "full" all.

#include "engine/engine.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/render_target.h"
#include "items/item_table.h"
#include "placement/sprite_list.h"
#include "platform/files.h"
#include "scenes/location.h"

#include <iostream>
#include <map>

namespace {

int usage() {
    std::cerr << "usage: compose LOCATION starters|full lower|upper|both OUT.png\n"
                 "  draws build/data/items/LOCATION.json with the pictures in build/data/art\n";
    return 2;
}

/// The members shown: per group, its starter, or for a full picture its first other member.
std::vector<int> picks(const items::LocationTable& table, bool full) {
    std::vector<int> out;
    for (const auto& g : table.groups) {
        const items::Item* pick = nullptr;
        for (const auto& item : table.items)
            if (g.contains(item.id) && item.starter) pick = &item;
        if (full) {
            for (const auto& item : table.items)
                if (g.contains(item.id) && !item.starter && item.source != "later") {
                    pick = &item;
                    break;
                }
        }
        if (pick) out.push_back(pick->id);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage();
    std::string name = argv[1], state = argv[2], half = argv[3], out = argv[4];
    if ((state != "starters" && state != "full") || (half != "lower" && half != "upper" && half != "both"))
        return usage();
    int location = -1;
    for (int l = 0; l < items::locationCount; ++l)
        if (items::locationName(l) == name) location = l;
    if (location < 0) {
        std::cerr << "compose: no location called " << name << "\n";
        return 1;
    }

    auto data = platform::Files::dataFolder();
    engine::Engine engine;
    auto& assets = engine.add<engine::render::Assets>(data.string());
    auto& world = engine.world();
    world.addScene("Location", [&](engine::Scene& s) { scenes::buildLocation(s, location); });
    world.loadNow("Location");
    engine.step(1.0f / 60); // the sprite list starts and shows a new game's items; the picks follow
    auto lists = world.findAllOfType<placement::SpriteList>();
    auto table = items::LocationTable::read(location);
    if (lists.empty() || table.items.empty()) {
        std::cerr << "compose: the item table of " << name << " cannot be read\n";
        return 1;
    }

    const auto& map = lists.front()->SpritesAll;
    for (const auto& ref : map)
        if (ref) ref->setActive(false);
    int placed = 0, missing = 0;
    for (int id : picks(table, state == "full")) {
        const items::Item* item = table.item(id);
        std::vector<std::string> pictures{item->picture};
        if (!item->parts.empty()) {
            pictures.clear();
            for (const auto& p : item->parts) pictures.push_back(p.picture);
        }
        for (const auto& p : pictures)
            if (!assets.exists(p)) {
                std::cerr << "compose: no picture " << p << "\n";
                ++missing;
            }
        map[static_cast<std::size_t>(id - 1)]->setActive(true);
        ++placed;
    }

    for (const auto& ref : lists.front()->CharactersAll) {
        if (!ref) continue;
        int n = std::stoi(ref->name.substr(2));
        bool always = n == 2 || n == 7 || (n >= 10 && n <= 13);
        ref->setActive(state == "full" || always);
        ref->child(0).setActive(true);
    }

    // The view at the height that puts the wanted half before the game's camera; "both" shows the
    // whole map at twice the height.
    world.find("View")->localPosition.y = half == "lower" ? -95.0f : (half == "upper" ? -104.99f : -100.0f);
    auto& eye = world.create("Camera");
    auto& camera = eye.add<engine::render::Camera>();
    camera.halfHeight = half == "both" ? 10 : 5;
    camera.background = engine::hex("#a9dbe6");
    eye.localPosition = {0, -100, -10};
    engine.step(1.0f / 60);

    const int width = 2000, height = half == "both" ? 2000 : 1000;
    engine::render::RenderTarget target(width, height);
    target.render(camera);
    if (!engine::render::Device::savePng(target.image(), out)) {
        std::cerr << "compose: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "compose: " << placed << " items placed, " << missing << " pictures missing -> " << out
              << "\n";
    return 0;
}
