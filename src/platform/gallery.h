#pragma once
/// Saving a photo of the player's room where their pictures live: `Fernwick Tavi` inside the
/// desktop's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

class Gallery {
public:
    Gallery() = delete;
    static std::filesystem::path folder();
    /// Writes a PNG under `fileName` (a plain name; ".png" is added when missing; an existing photo is
    /// never replaced: "-2", "-3"… are added instead). The path written, or nullopt for a name that is
    /// not plain, bytes that are not a PNG, or a failed write.
    static std::optional<std::filesystem::path> savePng(std::span<const std::uint8_t> bytes,
                                                        std::string_view fileName);
};

} // namespace platform
