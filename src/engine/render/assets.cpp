#include "engine/render/assets.h"

#include "engine/render/backend/device_texture.h"
#include "engine/render/image_ops.h"
#include "engine/scene/world.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine::render {

namespace {

Assets* currentAssets = nullptr;

/// Pivot, pixels per unit and border from a sidecar file; any field may be left out.
void readSidecar(const std::string& path, Sprite& s) {
    std::ifstream in(path);
    if (!in) return;
    try {
        auto j = nlohmann::json::parse(in);
        if (auto it = j.find("pivot"); it != j.end() && it->is_array() && it->size() == 2)
            s.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        if (auto it = j.find("border"); it != j.end() && it->is_array() && it->size() == 4)
            s.border = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                        (*it)[3].get<float>()};
        if (auto it = j.find("ppu"); it != j.end() && it->is_number() && it->get<float>() > 0)
            s.pixelsPerUnit = it->get<float>();
    } catch (const std::exception& e) {
        reportError("reading " + path, e.what());
    }
}

} // namespace

Assets::Assets(std::string dataFolder) : folder_(std::move(dataFolder)), previous_(currentAssets) {
    currentAssets = this;
}

Assets::~Assets() {
    if (currentAssets == this) currentAssets = previous_;
}

Assets& assets() {
    if (currentAssets) return *currentAssets;
    static Assets* fallback = [] {
        const char* env = std::getenv("FT_DATA_DIR");
        return new Assets(env && *env ? env : "data");
    }();
    return *fallback;
}

std::string Assets::picturePath(const std::string& name) const { return folder_ + "/art/" + name + ".png"; }

bool Assets::exists(const std::string& name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(picturePath(name), ec);
}

TexturePtr Assets::loadTexture(const std::string& name, bool& missing) {
    missing = false;
    auto& slot = textures_[name];
    if (auto t = slot.lock()) return t;
    std::string path = picturePath(name);
    auto image = loadImage(path);
    if (!image) {
        missing = true;
        return nullptr;
    }
    auto t = std::make_shared<backend::DeviceTexture>(std::move(*image), name, 3, path);
    slot = t;
    return t;
}

SpritePtr Assets::placeholder(const std::string& name) {
    if (!blank_) blank_ = createTexture(Image::filled(4, 4, 0), "missing", 1);
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = blank_;
    s->width = s->height = 4;
    return s;
}

TexturePtr Assets::texture(const std::string& name) {
    bool missing = false;
    if (auto t = loadTexture(name, missing)) return t;
    reportMissing("picture", name);
    return placeholder(name)->texture;
}

SpritePtr Assets::sprite(const std::string& name) {
    auto& slot = sprites_[name];
    if (auto s = slot.lock()) return s;

    bool missing = false;
    TexturePtr t = loadTexture(name, missing);
    if (!t) {
        reportMissing("picture", name);
        auto p = placeholder(name);
        slot = p;
        return p;
    }
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = t;
    s->width = static_cast<float>(t->width);
    s->height = static_cast<float>(t->height);
    readSidecar(folder_ + "/art/" + name + ".json", *s);
    slot = s;

    // Now and then forget the names of pictures nobody holds.
    if (++loads_ % 64 == 0) {
        std::erase_if(sprites_, [](const auto& kv) { return kv.second.expired(); });
        std::erase_if(textures_, [](const auto& kv) { return kv.second.expired(); });
    }
    return s;
}

int Assets::loadedCount() {
    int n = 0;
    for (auto& [name, t] : textures_)
        if (!t.expired()) ++n;
    return n;
}

} // namespace engine::render
