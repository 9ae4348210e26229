#pragma once
/// ImageProcessor: a development aid that turns a picture into its negative mask (white, opaque where
/// the picture is clear) and saves pictures as PNG files.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

#include <string>

class ImageProcessor : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::ui::Image> targetImage;
    engine::render::SpritePtr sprite;

    /// A picture of the same size, each pixel white with the opposite of the source's alpha.
    static engine::render::TexturePtr ProcessImage(const engine::render::Texture& source);
    /// Writes the picture as a PNG to `filePath` and logs where.
    static void SaveTextureToFile(const engine::render::Texture& texture, const std::string& filePath);
};
