/*
 * Reads a texture's pixels, then either builds a new texture from them or writes them out as a
 * PNG, where a failed write ends in a logged warning.
 */
#include "shell/image_processor.h"

#include "engine/render/image_ops.h"
#include "platform/log.h"

engine::render::TexturePtr ImageProcessor::ProcessImage(const engine::render::Texture& source) {
    auto pixels = engine::render::pixelsOf(source);
    // Alpha is the top byte: 0x40 becomes 0xff - 0x40 = 0xbf, giving 0xbfffffff.
    for (auto& p : pixels.pixels) p = 0x00ffffffu | ((0xffu - (p >> 24)) << 24);
    return engine::render::createTexture(pixels, source.name + " negative");
}

void ImageProcessor::SaveTextureToFile(const engine::render::Texture& texture, const std::string& filePath) {
    platform::Log log("Textures");
    if (!engine::render::savePng(engine::render::pixelsOf(texture), filePath)) {
        log.warn("cannot save the texture to {}", filePath);
        return;
    }
    log.info("Saved texture to {}", filePath);
}
