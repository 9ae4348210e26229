// Makes the news page's little looping film from baked pictures: the dusk pond behind, Tavi asleep on
// her lily pad bobbing on the water, and a firefly circling over her. Two seconds that loop cleanly.
//
//     clip BACK.png PAD.png FIREFLY.png OUT.mp4

#include "engine/render/image_ops.h"
#include "engine/video/video_writer.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>

namespace {

using engine::render::Image;

constexpr int fps = 24;
constexpr int frames = 48; ///< one loop

/// Lays `over` onto `base` with its top left at (x, y), blending by its alpha times `alpha`.
void blend(Image& base, const Image& over, int x0, int y0, float alpha = 1) {
    for (int y = 0; y < over.height; ++y) {
        int by = y0 + y;
        if (by < 0 || by >= base.height) continue;
        for (int x = 0; x < over.width; ++x) {
            int bx = x0 + x;
            if (bx < 0 || bx >= base.width) continue;
            std::uint32_t o = over.at(x, y), b = base.at(bx, by);
            float a = static_cast<float>(o >> 24) / 255 * alpha;
            std::uint32_t out = 0xff000000u;
            for (int k = 0; k < 3; ++k) {
                float oc = static_cast<float>((o >> (8 * k)) & 0xff),
                      bc = static_cast<float>((b >> (8 * k)) & 0xff);
                out |= static_cast<std::uint32_t>(std::lround(bc + (oc - bc) * a)) << (8 * k);
            }
            base.set(bx, by, out);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: clip BACK.png PAD.png FIREFLY.png OUT.mp4\n", stderr);
        return 2;
    }
    auto back = engine::render::loadImage(argv[1]);
    auto pad = engine::render::loadImage(argv[2]);
    auto fly = engine::render::loadImage(argv[3]);
    if (!back || !pad || !fly) {
        std::fputs("clip: a picture cannot be read\n", stderr);
        return 1;
    }
    // The lossy codec wants even sides: an odd last row or column of the backdrop is left out.
    const int w = back->width & ~1, h = back->height & ~1;
    const char* path = argv[4];
    Image backdrop = Image::filled(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) backdrop.set(x, y, back->at(x, y));

    Image picture;
    auto frame = [&](int i) {
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / frames;
        picture = backdrop;
        const int padX = w / 2 - pad->width / 2 + static_cast<int>(std::lround(6 * std::sin(turn)));
        const int padY = h - pad->height - 40 + static_cast<int>(std::lround(4 * std::sin(2 * turn)));
        blend(picture, *pad, padX, padY);
        const int flyX = w / 2 - fly->width / 2 + static_cast<int>(std::lround(110 * std::cos(turn)));
        const int flyY = h / 2 - 70 + static_cast<int>(std::lround(34 * std::sin(turn)));
        blend(picture, *fly, flyX, flyY, 0.75f + 0.25f * std::sin(3 * turn));
        return std::span<const std::uint32_t>(picture.pixels);
    };
    const bool ok = engine::video::writeFilm(
        path, {.width = w, .height = h, .fps = fps, .keyEvery = 12, .quantiser = 4, .container = "mp4"},
        frames, frame);
    if (!ok) std::fprintf(stderr, "clip: cannot write %s\n", path);
    return ok ? 0 : 1;
}
