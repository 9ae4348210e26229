#include "engine/render/image_ops.h"

#include "engine/render/backend/device_texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine::render {

namespace {

/// Reads the PNG that `png` has open into `im` as RGBA of 8 bits, whatever its own kind. The caller
/// keeps the image and the row table, so that a failure (a jump back to here) leaves nothing of this
/// frame to clean up.
bool readPng(png_structp png, png_infop info, Image& im, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
#ifdef PNG_IGNORE_ADLER32
    // The chunks' own checks still guard the data; the second sum over the inflated bytes only costs.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_uint_32 width = 0, height = 0;
    int depth = 0, kind = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &kind, nullptr, nullptr, nullptr);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (depth == 16) png_set_strip_16(png);
    if (kind == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (kind == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (kind == PNG_COLOR_TYPE_GRAY || kind == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(kind & PNG_COLOR_MASK_ALPHA) && !transparency) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(width) * 4) return false;
    im.width = static_cast<int>(width);
    im.height = static_cast<int>(height);
    im.pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(&im.pixels[static_cast<std::size_t>(y) * width]);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

/// A PNG file as straight RGBA; none when it is not a PNG or cannot be read whole.
std::optional<Image> loadPng(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    unsigned char signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0)
        return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_set_sig_bytes(png, sizeof signature);
    Image im;
    std::vector<png_bytep> rows;
    bool read = readPng(png, info, im, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read || im.empty()) return std::nullopt;
    return im;
}

/// The picture SDL_image decoded, as straight RGBA; takes `loaded` and frees it. None for none.
std::optional<Image> fromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image im = Image::filled(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&im.pixels[static_cast<std::size_t>(y) * im.width],
                    static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(im.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return im;
}

} // namespace

Image Image::filled(int width, int height, std::uint32_t pixel) {
    Image im;
    im.width = std::max(0, width);
    im.height = std::max(0, height);
    im.pixels.assign(static_cast<std::size_t>(im.width) * im.height, pixel);
    return im;
}

std::uint32_t toPixel(Color c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Color fromPixel(std::uint32_t p) {
    auto f = [](std::uint32_t v) { return static_cast<float>(v & 0xff) / 255.0f; };
    return {f(p), f(p >> 8), f(p >> 16), f(p >> 24)};
}

void bleedTransparent(Image& image) {
    const int w = image.width, h = image.height;
    if (w <= 0 || h <= 0) return;
    auto& px = image.pixels;
    const std::size_t n = px.size();
    bool anyClear = false, anyCovered = false, oneColour = true;
    const std::uint32_t first = px[0] & 0x00ffffffu;
    for (std::uint32_t p : px) {
        if (p >> 24) {
            anyCovered = true;
        } else {
            anyClear = true;
        }
        if ((p & 0x00ffffffu) != first) oneColour = false;
        if (anyClear && anyCovered && !oneColour) break;
    }
    // Nothing to do: a video frame, a blank picture, or one colour under every pixel (a text's).
    if (!anyClear || !anyCovered || oneColour) return;
    // Breadth first from every pixel with some coverage: each transparent pixel is reached first from
    // its nearest one and takes that colour.
    std::vector<int> queue;
    queue.reserve(n);
    std::vector<unsigned char> done(n, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (px[i] >> 24) {
            done[i] = 1;
            queue.push_back(static_cast<int>(i));
        }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        int i = queue[head];
        int x = i % w, y = i / w;
        std::uint32_t rgb = px[static_cast<std::size_t>(i)] & 0x00ffffffu;
        for (int dy = -1; dy <= 1; ++dy) {
            int ny = y + dy;
            if (ny < 0 || ny >= h) continue;
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx;
                if (nx < 0 || nx >= w) continue;
                std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                if (done[j]) continue;
                done[j] = 1;
                px[j] = rgb; // alpha 0
                queue.push_back(static_cast<int>(j));
            }
        }
    }
}

Image pixelsOf(const Texture& texture) {
    auto* device = dynamic_cast<const backend::DeviceTexture*>(&texture);
    if (!device) return {};
    return const_cast<backend::DeviceTexture*>(device)->pixels();
}

Image halfSize(const Image& src) {
    Image out;
    if (src.empty()) return out;
    out.width = std::max(1, (src.width + 1) / 2);
    out.height = std::max(1, (src.height + 1) / 2);
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float r = 0, g = 0, b = 0, a = 0, pr = 0, pg = 0, pb = 0;
            for (int k = 0; k < 4; ++k) {
                int sx = std::min(src.width - 1, x * 2 + (k & 1));
                int sy = std::min(src.height - 1, y * 2 + (k >> 1));
                std::uint32_t p = src.at(sx, sy);
                float pa = static_cast<float>(p >> 24);
                float cr = static_cast<float>(p & 0xff), cg = static_cast<float>((p >> 8) & 0xff),
                      cb = static_cast<float>((p >> 16) & 0xff);
                r += cr * pa, g += cg * pa, b += cb * pa, a += pa;
                pr += cr, pg += cg, pb += cb;
            }
            // Colour weighted by coverage, so transparent neighbours do not darken an edge.
            if (a > 0) {
                r /= a, g /= a, b /= a;
            } else {
                r = pr / 4, g = pg / 4, b = pb / 4;
            }
            auto byte = [](float v) {
                return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
            };
            out.set(x, y, byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a / 4) << 24);
        }
    }
    return out;
}

std::optional<Image> loadImage(const std::string& path) {
    if (auto png = loadPng(path)) return png;
    return fromSurface(IMG_Load(path.c_str()));
}

bool savePng(const Image& image, const std::string& path) {
    if (image.empty()) return false;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return std::nullopt;
    auto im = fromSurface(IMG_Load_RW(source, 1));
    if (!im || im->empty()) return std::nullopt;
    return im;
}

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

bool writePng(png_structp png, png_infop info, const Image& im, std::vector<std::uint8_t>& out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, &appendBytes, &flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(im.width), static_cast<png_uint_32>(im.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < im.height; ++y) {
        auto* row = reinterpret_cast<png_const_bytep>(&im.pixels[static_cast<std::size_t>(y) * im.width]);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    std::vector<std::uint8_t> out;
    if (image.empty()) return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return out;
    png_infop info = png_create_info_struct(png);
    bool ok = info && writePng(png, info, image, out);
    png_destroy_write_struct(&png, info ? &info : nullptr);
    if (!ok) out.clear();
    return out;
}

} // namespace engine::render
