/*
 * Turns a picture's name into a texture or sprite shared by whoever holds it. A sprite request
 * gets the texture first, which normally knows only its size from the PNG header, then lays the
 * sidecar's values over the sprite's defaults. Reading ahead goes to a worker, whose results are
 * handed over in `beforeUpdate`. The newest `Assets` object is the one `assets()` returns, and its
 * destructor brings back the one before, so nested objects must be destroyed newest first.
 */
#include "engine/render/assets.h"

#include "engine/render/backend/decode_worker.h"
#include "engine/render/backend/device_texture.h"
#include "engine/render/image_ops.h"
#include "engine/scene/world.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

namespace engine::render {

namespace {

Assets* currentAssets = nullptr;

/// Pivot, pixels per unit and border from a sidecar file; any field may be left out.
void readSidecar(const std::string& path, Sprite& s) {
    std::ifstream in(path);
    // A sidecar that does not open is not an error: the sprite keeps its defaults.
    if (!in) return;
    try {
        auto j = nlohmann::json::parse(in);
        if (auto it = j.find("pivot"); it != j.end() && it->is_array() && it->size() == 2)
            s.pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        // Fields are set one after another, so a string inside "border" is reported, keeps the
        // pivot already set and skips "ppu".
        if (auto it = j.find("border"); it != j.end() && it->is_array() && it->size() == 4)
            s.border = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                        (*it)[3].get<float>()};
        if (auto it = j.find("ppu"); it != j.end() && it->is_number() && it->get<float>() > 0)
            s.pixelsPerUnit = it->get<float>();
    } catch (const std::exception& e) {
        reportError("reading " + path, e.what());
    }
}

/// The size a PNG file states in its header, read without decoding it; none for a file that is not
/// there or is no PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Bytes 0–7 hold the signature, 8–11 the first chunk's length, 12–15 its type, 16–19 the width
    // and 20–23 the height.
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head) ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    // PNG numbers have their highest byte first: 0, 0, 1, 0 gives 256. The casts come before the
    // shifts so that a high byte is not shifted into the sign of an int.
    auto word = [&head](int at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | static_cast<std::uint32_t>(head[at + 3]);
    };
    std::uint32_t w = word(16), h = word(20);
    // A side of 0 or above 32768 gives no size, and `loadTexture` then tries to decode the whole
    // file instead.
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return std::nullopt;
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

} // namespace

Assets::Assets(std::string dataFolder) : folder_(std::move(dataFolder)), previous_(currentAssets) {
    currentAssets = this;
}

Assets::~Assets() {
    // Waits for a read under way to end; pixels not yet delivered are dropped with the worker.
    worker_.reset();
    if (currentAssets == this) currentAssets = previous_;
}

bool Assets::readAhead(const TexturePtr& texture, int level, bool urgent) {
    // A null texture or one of another kind has nothing to read ahead, so it counts as done and
    // the caller need not ask again.
    auto device = std::dynamic_pointer_cast<backend::DeviceTexture>(texture);
    if (!device || device->hasLevel(level)) return true;
    if (!worker_) worker_ = std::make_unique<backend::DecodeWorker>();
    return worker_->request(device, level, urgent);
}

void Assets::beforeUpdate() {
    // Delivery also makes room for new requests, since a level counts against the worker's
    // capacity until then.
    if (worker_) worker_->deliver();
}

Assets& assets() {
    if (currentAssets) return *currentAssets;
    // The constructor makes this object current, so later calls return it above. It is never
    // deleted and stays usable while statics are destroyed at exit.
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
    TexturePtr t;
    if (auto size = pngSize(path)) {
        // Decoded when first drawn or read: the size is all a sprite needs until then.
        t = std::make_shared<backend::DeviceTexture>(size->first, size->second, name, 3, path);
    } else if (auto image = loadImage(path)) {
        t = std::make_shared<backend::DeviceTexture>(std::move(*image), name, 3, path);
    } else {
        // Nothing is stored in the slot, so the next call looks at the disk again.
        missing = true;
        return nullptr;
    }
    slot = t;
    return t;
}

SpritePtr Assets::placeholder(const std::string& name) {
    // All placeholders share this texture, and `blank_` keeps it for as long as this object lives.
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
        // While someone holds the placeholder, further requests return it without looking for the
        // file or reporting it again.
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
        // Reached on every 64th sprite built; cache hits and placeholders do not count. The
        // entries just made survive because `s` and `t` still hold them.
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
