/*
 * Builds a picture copy and an outline object for each listed image once, when the component
 * starts. `start` skips sources without a texture, and `CreateOutlineTexture` reads the pixels,
 * passes them to `outline` and wraps the result in a new texture. `outline` works on plain pixels
 * and leaves its source untouched. `SaveTextureToResources` stands apart from this path.
 */
#include "shell/circuit_generator.h"

#include "engine/render/image_ops.h"
#include "engine/scene/object.h"
#include "engine/ui/rect.h"
#include "platform/files.h"
#include "platform/log.h"

#include <algorithm>
#include <filesystem>

namespace {

/// An interface picture of the whole texture at the texture's size, keeping its shape.
engine::ui::Image& showWhole(engine::Object& o, const engine::render::TexturePtr& texture, engine::Vec2 at) {
    auto& rect = engine::ui::Rect::of(o);
    rect.anchoredPosition = at;
    rect.setSize({float(texture->width), float(texture->height)});
    auto& image = o.add<engine::ui::Image>();
    image.setSprite(engine::render::spriteOf(texture));
    image.type = engine::ui::Image::Type::Simple;
    image.preserveAspect = true;
    return image;
}

} // namespace

void CircuitGenerator::start() {
    for (auto& source : texture) {
        // A copy of a picture that is gone, or shows nothing, has nothing to outline.
        if (!source || !source->sprite() || !source->sprite()->texture) continue;
        auto src = source->sprite()->texture;
        auto& copy = object().addChild("ImageObject");
        showWhole(copy, src, imagePosition);
        auto rim = CreateOutlineTexture(*src, outlineColor, outlineThickness);
        // The outline is a child of the copy, so it follows the copy's position. Its picture has
        // an equal margin on each side, so the shapes line up pixel for pixel when both rectangles
        // share a centre.
        auto& line = copy.addChild("OutlineObject");
        line.setAsFirstSibling();
        showWhole(line, rim, {0, 0});
    }
}

// The ink goes onto the shape's own outer pixels, and the added margin gets none. With thickness
// 1, a solid 3x3 source gives a 5x5 result: the eight border pixels are inked one step right and
// down, and the middle one is not, since all its neighbours are opaque. Thickness 0 or less inks
// nothing.
engine::render::Image CircuitGenerator::outline(const engine::render::Image& source, engine::Color color,
                                                int thickness) {
    int t = std::max(0, thickness);
    int w = source.width, h = source.height;
    auto result = engine::render::Image::filled(w + 2 * t, h + 2 * t);
    // Any alpha above zero counts as opaque. Coordinates outside the source count as transparent,
    // which makes a shape that touches the picture's edge get a rim there too.
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && (source.at(x, y) >> 24) != 0;
    };
    std::uint32_t ink = engine::render::toPixel(color);
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (!opaque(sx, sy)) continue;
            bool rim = false;
            // The search stops at the first transparent neighbour; a pixel deep inside the shape
            // costs the full square, 49 tests at thickness 3.
            for (int dy = -t; dy <= t && !rim; ++dy)
                for (int dx = -t; dx <= t && !rim; ++dx) rim = (dx || dy) && !opaque(sx + dx, sy + dy);
            if (rim) result.set(sx + t, sy + t, ink);
        }
    return result;
}

engine::render::TexturePtr CircuitGenerator::CreateOutlineTexture(const engine::render::Texture& source,
                                                                  engine::Color color, int thickness) {
    return engine::render::createTexture(outline(engine::render::pixelsOf(source), color, thickness),
                                         source.name + " outline");
}

void CircuitGenerator::SaveTextureToResources(const engine::render::Texture& texture,
                                              const std::string& fileName) {
    platform::Log log("Textures");
    auto folder = platform::Files::dataFolder() / "Resources" / "Textures";
    std::error_code failed;
    // The error code form reports a failure without throwing, and a folder that already exists is
    // no failure. After a failure here the PNG is not attempted.
    std::filesystem::create_directories(folder, failed);
    auto path = folder / fileName;
    if (failed || !engine::render::savePng(engine::render::pixelsOf(texture), path.string())) {
        log.warn("cannot save the texture to {}", path.string());
        return;
    }
    log.info("Texture saved to {}", path.string());
}
