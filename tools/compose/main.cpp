// compose: draws a location from its item table, as the player would see it, into a PNG.
//
//   compose LOCATION starters|full lower|upper|both OUT.png
//
// "starters" places the starter of each group that has one; "full" fills every group, preferring a
// member that is not the starter, so that the picture shows what the location can become. Items
// without a picture are listed and left out.

#include "engine/engine.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/render_target.h"
#include "engine/render/sprite_renderer.h"
#include "platform/files.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

using nlohmann::json;

namespace {

int usage() {
    std::cerr << "usage: compose LOCATION starters|full lower|upper|both OUT.png\n"
                 "  draws build/data/items/LOCATION.json with the pictures in build/data/art\n";
    return 2;
}

engine::Vec2 pointOf(const json& j, engine::Vec2 fallback) {
    if (!j.is_array() || j.size() != 2) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) return usage();
    std::string location = argv[1], state = argv[2], half = argv[3], out = argv[4];
    if ((state != "starters" && state != "full") || (half != "lower" && half != "upper" && half != "both"))
        return usage();

    auto data = platform::Files::dataFolder();
    std::ifstream file(data / "items" / (location + ".json"));
    if (!file) {
        std::cerr << "compose: no item table for " << location << " in " << (data / "items").string() << "\n";
        return 1;
    }
    json table;
    try {
        table = json::parse(file);
    } catch (const std::exception& e) {
        std::cerr << "compose: the item table is not JSON: " << e.what() << "\n";
        return 1;
    }

    engine::Engine engine;
    auto& assets = engine.add<engine::render::Assets>(data.string());
    auto& world = engine.world();

    // Which member stands in each group.
    std::map<int, json> groups;
    for (auto& g : table.value("groups", json::array())) groups[g.value("first", -1)] = g;
    std::map<int, std::vector<json>> members;
    for (auto& item : table.value("items", json::array())) {
        int id = item.value("id", -1);
        for (auto& [first, g] : groups)
            if (id >= first && id <= g.value("last", -1)) members[first].push_back(item);
    }

    auto& root = world.create("Location");
    int placed = 0, missing = 0;
    for (auto& [first, list] : members) {
        const json& g = groups[first];
        const json* pick = nullptr;
        for (auto& m : list)
            if (m.value("starter", false) || m.value("source", "") == "S") pick = &m;
        if (state == "full") {
            for (auto& m : list)
                if (!m.value("starter", false) && m.value("source", "") != "S" &&
                    m.value("source", "") != "later") {
                    pick = &m;
                    break;
                }
        }
        if (!pick) continue;
        const json& item = *pick;
        engine::Vec2 at = pointOf(item.value("at", json()), pointOf(g.value("at", json()), {0, 0}));
        int order = item.value("order", g.value("order", 0));
        auto& o = root.addChild(std::to_string(item.value("id", 0)));
        o.localPosition = {at.x, at.y, 0};
        auto draw = [&](engine::Object& on, const std::string& picture, int sorting) {
            if (!assets.exists(picture)) {
                std::cerr << "compose: no picture " << picture << "\n";
                ++missing;
                return;
            }
            auto& sprite = on.add<engine::render::SpriteRenderer>(picture);
            sprite.sortingOrder = sorting;
        };
        if (item.contains("parts")) {
            int k = 0;
            for (auto& part : item["parts"]) {
                auto& child = o.addChild(std::to_string(k++));
                engine::Vec2 d = pointOf(part.value("at", json()), {0, 0});
                child.localPosition = {d.x, d.y, 0};
                draw(child, part.value("picture", ""), part.value("order", order));
            }
        } else {
            draw(o, item.value("picture", location + "/" + std::to_string(item.value("id", 0))), order);
        }
        ++placed;
    }

    auto& eye = world.create("Camera");
    auto& camera = eye.add<engine::render::Camera>();
    camera.halfHeight = half == "both" ? 10 : 5;
    camera.background = engine::hex("#a9dbe6");
    eye.localPosition = {0, half == "lower" ? -5.0f : (half == "upper" ? 5.0f : 0.0f), -10};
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
