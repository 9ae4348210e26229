#include "shell/gradient_image.h"

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

void GradientImage::ApplyGradient() {
    auto* image = object().find<engine::ui::Image>();
    if (!image || !gradient) return;
    auto pixels = engine::render::Image::filled(1, height);
    // Rows are counted from the top; the run starts at the bottom.
    for (int i = 0; i < height; ++i)
        pixels.set(0, height - 1 - i, engine::render::toPixel(gradient->evaluate(i / float(height - 1))));
    image->setSprite(engine::render::spriteOf(engine::render::createTexture(pixels, "gradient")));
}
