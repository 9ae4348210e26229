#pragma once
/// How a decoration's picture sits in its frame on store cards and preview panels: a table in the
/// game's data ("/FaviconParam/position.json") gives, per item, its place, its scale and how it is
/// drawn; an item without an entry is fitted into a standard box.

#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace engine::ui {
class Image;
}

namespace shell {

/// The reader and applier of the interface image table.
class CovertImageInUI : public engine::Component {
public:
    /// One item's entry, as the table file holds it.
    struct FaviImageConvertation {
        std::string key; ///< the ItemNumber in decimal
        float x = 0, y = 0, z = 0;
        float scale = 1;
        bool specific = false; ///< the drawing settings below apply; otherwise the picture is plain
        bool useSpriteMesh = false;
        bool preserveAspect = false;
        float pixelsPerUnitMultiplier = 1;
        std::string imageType = "Simple"; ///< "Simple", "Sliced", "Tiled" or "Filled"
        std::string imageFillMethod; ///< "Horizontal", "Vertical", "Radial 90", "Radial 180", "Radial 360"
        int fillOrigin = 0;          ///< the origin's index for the fill method
        float fillAmount = 1;
        bool clockwise = true;
    };

    /// The table by ItemNumber text; absent until a `CovertImageInUI` has been made.
    static std::optional<std::unordered_map<std::string, FaviImageConvertation>> transformPosition;

    /// The box an item without an entry is fitted into.
    static constexpr float FitWidth = 280, FitHeight = 220;

    /// Reads the table anew.
    void awake() override;

    /// Places and draws the picture of item `key` by its entry, or fits it when it has none. Throws
    /// when no table has been read.
    static void SetParam(int key, engine::ui::Image& obj);
    /// Shrinks the image to fit the box, keeping its shape; small pictures are not enlarged.
    static void ResizeImageToFit(engine::ui::Image* targetImage, float maxWidth, float maxHeight);
    /// Plain drawing at scale 1.
    static void ToDefoult(engine::ui::Image& obj);
    /// The image type a table text names; "Simple" for anything unknown.
    static int DetepminateImageType(const std::string& str);
};

} // namespace shell
