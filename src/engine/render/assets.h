#pragma once
/// The game's pictures by name: "home/table_toadstool" is <data>/art/home/table_toadstool.png, with
/// its pivot, pixels per unit and slicing border from an optional name.json beside it.
///
/// A picture's size is read when it is first asked for, its pixels only when it is first drawn (or its
/// pixels are read), and it is freed when nothing holds it any more: the cache keeps weak references
/// only. A missing picture is reported and stands in as a small transparent
/// sprite.

#include "engine/engine.h"
#include "engine/render/texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::render {

namespace backend {
class DecodeWorker;
}

class Assets : public System {
public:
    /// `dataFolder` holds art/ (and fonts/); this becomes the assets that `assets()` returns.
    explicit Assets(std::string dataFolder);
    ~Assets() override;
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    const std::string& dataFolder() const { return folder_; }

    // Pictures
    SpritePtr sprite(const std::string& name);
    /// The texture alone (sprites of one picture share it).
    TexturePtr texture(const std::string& name);
    /// Whether the picture's file exists.
    bool exists(const std::string& name) const;
    /// <data>/art/<name>.png
    std::string picturePath(const std::string& name) const;

    /// How many pictures are loaded and held by someone now.
    int loadedCount();

    /// Asks for the pixels of `texture` at size level `level` to be read on a worker thread, ahead
    /// of its drawing; they arrive at the start of a later frame. An `urgent` ask, for a picture
    /// waited for on the screen, is read before the others. True when they are in memory, on their
    /// way or asked for now; false when the worker has enough to read (ask again later).
    bool readAhead(const TexturePtr& texture, int level, bool urgent = false);
    /// Hands the pixels read ahead to their pictures.
    void beforeUpdate() override;

private:
    TexturePtr loadTexture(const std::string& name, bool& missing);
    SpritePtr placeholder(const std::string& name);

    std::string folder_;
    std::unordered_map<std::string, std::weak_ptr<const Sprite>> sprites_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> textures_;
    TexturePtr blank_;
    int loads_ = 0;
    Assets* previous_ = nullptr;
    std::unique_ptr<backend::DecodeWorker> worker_; ///< started by the first picture read ahead
};

/// The assets of the running game. With none made yet, one on the folder named by the environment's
/// FT_DATA_DIR (or "data").
Assets& assets();

} // namespace engine::render
