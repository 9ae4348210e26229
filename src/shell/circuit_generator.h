#pragma once
/// CircuitGenerator: shows copies of interface pictures with an outline of their shapes, for trying
/// out outlined stickers. Each copy is an "ImageObject" under this object with an "OutlineObject" as
/// its first child; the outline covers the opaque rim of the shape, `outlineThickness` pixels deep.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

#include <string>
#include <vector>

class CircuitGenerator : public engine::Component {
public:
    // Set on the scene object
    std::vector<engine::Ref<engine::ui::Image>> texture; ///< the pictures to copy, in order
    engine::Vec2 imagePosition{0, 0};                    ///< where each copy sits, canvas units
    engine::Color outlineColor{0, 0, 0, 1};
    int outlineThickness = 1; ///< pixels

    void start() override;

    // Outlines
    /// A picture `thickness` pixels larger on each side, of `color` wherever the source is opaque
    /// within `thickness` pixels (across and diagonally) of a transparent pixel or the edge, and
    /// transparent elsewhere.
    static engine::render::Image outline(const engine::render::Image& source, engine::Color color,
                                         int thickness);
    static engine::render::TexturePtr CreateOutlineTexture(const engine::render::Texture& source,
                                                           engine::Color color, int thickness);
    /// For development: writes the picture as a PNG to "Resources/Textures/`fileName`" in the data
    /// folder, making the folders, and logs where.
    static void SaveTextureToResources(const engine::render::Texture& texture, const std::string& fileName);
};
