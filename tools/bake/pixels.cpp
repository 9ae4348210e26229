/*
 * Draws SVG text into RGBA bytes and prepares them for the game. Drawing leaves colours
 * premultiplied, which is the form halving needs, because the plain mean then weighs each pixel's
 * colour by its alpha. toStraightBled divides the alpha back out and clears the premultiplied
 * flag. writePng stores the bytes as they stand without looking at that flag, so halve first, then
 * convert, then write.
 */
#include "bake/pixels.h"

#include "bake/bake_error.h"

#include <cairo.h>
#include <fmt/format.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace bake {

namespace {

/// Size in SVG units: the view box if there is one, else width and height in pixels.
bool documentSize(RsvgHandle* handle, double& width, double& height) {
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength w{}, h{};
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &box);
    // A view box with a zero side is passed over and the size from width and height is tried
    // instead; false means neither gave a positive size.
    if (hasViewBox && box.width > 0 && box.height > 0) {
        width = box.width;
        height = box.height;
        return true;
    }
    return rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0;
}

} // namespace

Pixels renderSvg(const std::string& svg, const std::string& origin, double scale,
                 const std::filesystem::path& base) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_with_flags(RSVG_HANDLE_FLAGS_NONE);
    // The base must be set before the read below, since librsvg resolves links against it while
    // loading.
    if (!base.empty()) {
        GFile* file = g_file_new_for_path(base.c_str());
        rsvg_handle_set_base_gfile(handle, file);
        g_object_unref(file);
    }
    // The stream reads the string's own bytes without copying them, so `svg` has to stay alive
    // until the synchronous read is done.
    GInputStream* stream =
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr);
    bool ok = rsvg_handle_read_stream_sync(handle, stream, nullptr, &error);
    g_object_unref(stream);
    // Builds the message before freeing the GLib error it quotes, then releases the handle and
    // throws. The code after each call relies on it not returning, and it may be used only while
    // the handle is still held.
    auto fail = [&](const std::string& why) {
        std::string message =
            fmt::format("{}: {}{}", origin, why, error ? std::string(": ") + error->message : "");
        if (error) g_error_free(error);
        g_object_unref(handle);
        throw BakeError(message);
    };
    if (!ok) fail("the SVG cannot be read");
    double width = 0, height = 0;
    if (!documentSize(handle, width, height)) fail("the SVG has no size (give it a viewBox)");

    Pixels image;
    // Rounds up to keep a partly covered edge, while the 1e-3 stops rounding noise from adding a
    // column: 100.0004 gives 100, but 100.5 gives 101.
    image.width = std::max(1, static_cast<int>(std::ceil(width * scale - 1e-3)));
    image.height = std::max(1, static_cast<int>(std::ceil(height * scale - 1e-3)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_t* cr = cairo_create(surface);
    // The viewport keeps the unrounded size, so the drawing holds its exact scale and is not
    // stretched to the whole-pixel surface.
    RsvgRectangle viewport{0, 0, width * scale, height * scale};
    ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!ok) {
        cairo_surface_destroy(surface);
        fail("the SVG cannot be drawn");
    }
    g_object_unref(handle);

    // Cairo keeps 0xAARRGGBB words, premultiplied; we keep bytes R, G, B, A.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        // The stride is in bytes and may exceed width × 4, so the row is found through the byte
        // pointer before being read as words.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p = row[x];
            std::uint8_t* out = image.at(x, y);
            out[0] = static_cast<std::uint8_t>(p >> 16);
            out[1] = static_cast<std::uint8_t>(p >> 8);
            out[2] = static_cast<std::uint8_t>(p);
            out[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Works in place and never changes alpha: a faint pixel below the threshold gets a new colour but
// stays as faint as it was.
void toStraightBled(Pixels& image, int visibleAlpha) {
    const int w = image.width, h = image.height;
    const std::size_t count = static_cast<std::size_t>(w) * h;
    // Per pixel: 0 is not filled yet, 1 is visible, 2 to 254 is the ring that filled it, and 255
    // is queued for the next ring.
    std::vector<std::uint8_t> known(count, 0);
    std::vector<std::size_t> frontier;
    std::size_t visible = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* p = &image.rgba[i * 4];
        int a = p[3];
        // Divides alpha out with rounding: a channel of 64 at alpha 128 becomes (16320 + 64) / 128
        // = 128. Alpha 0 is left out because it cannot be divided by, and 255 because nothing
        // would change.
        if (image.premultiplied && a > 0 && a < 255)
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(std::min(255, (p[c] * 255 + a / 2) / a));
        if (a >= visibleAlpha) {
            known[i] = 1;
            ++visible;
        }
    }
    image.premultiplied = false;
    // With nothing visible there is no colour to spread, and with everything visible there is
    // nothing to fill.
    if (visible == 0 || visible == count) return;

    // Grow the visible colours outwards one ring at a time; each new pixel takes the mean of the rings
    // before it, so a pixel next to red and blue gets their mix and nothing is ever darkened.
    for (std::size_t i = 0; i < count; ++i) {
        if (known[i]) continue;
        int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
        bool touches = false;
        for (int dy = -1; dy <= 1 && !touches; ++dy)
            for (int dx = -1; dx <= 1 && !touches; ++dx) {
                int nx = x + dx, ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h &&
                    known[static_cast<std::size_t>(ny) * w + nx] == 1)
                    touches = true;
            }
        if (touches) frontier.push_back(i);
    }
    std::uint8_t ring = 1;
    std::vector<std::size_t> next;
    while (!frontier.empty()) {
        // Pixels of the current ring are still marked 0 here, so they do not read each other and
        // the result does not depend on their order. They get their ring number only after the
        // whole ring is coloured.
        for (std::size_t i : frontier) {
            int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
            int total[3] = {0, 0, 0}, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                    if (known[j] == 0 || known[j] > ring) continue;
                    for (int c = 0; c < 3; ++c) total[c] += image.rgba[j * 4 + c];
                    ++n;
                }
            // `n` is at least 1, since a pixel joins the frontier only by touching a filled one.
            // One pure red and one pure blue neighbour give (255 + 1) / 2 = 128 in both channels.
            for (int c = 0; c < 3; ++c)
                image.rgba[i * 4 + c] = static_cast<std::uint8_t>((total[c] + n / 2) / n);
        }
        ++ring;
        // The number stops at 254 because 255 is the queued mark.
        if (ring == 255) ring = 254; // far rings only need some visible colour, not an exact one
        for (std::size_t i : frontier) known[i] = ring;
        next.clear();
        for (std::size_t i : frontier) {
            int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                    // Marking at once keeps a pixel that touches several frontier pixels from
                    // being queued twice.
                    if (known[j] == 0) {
                        known[j] = 255; // queued
                        next.push_back(j);
                    }
                }
        }
        for (std::size_t j : next) known[j] = 0;
        std::swap(frontier, next);
    }
}

// Expects premultiplied input and marks its result premultiplied without checking, so call it
// before toStraightBled.
Pixels halve(const Pixels& image) {
    Pixels out;
    out.width = std::max(1, (image.width + 1) / 2);
    out.height = std::max(1, (image.height + 1) / 2);
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    out.premultiplied = true;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int total[4] = {0, 0, 0, 0}, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = 2 * x + dx, sy = 2 * y + dy;
                    // On odd sizes the last column or row has fewer sources: width 5 gives 3, and
                    // output column 2 reads only source column 4. Dividing by `n` rather than 4
                    // keeps that edge from fading.
                    if (sx >= image.width || sy >= image.height) continue;
                    const std::uint8_t* p = image.at(sx, sy);
                    for (int c = 0; c < 4; ++c) total[c] += p[c];
                    ++n;
                }
            std::uint8_t* q = out.at(x, y);
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((total[c] + n / 2) / n);
        }
    return out;
}

std::size_t countBlack(const Pixels& image) {
    std::size_t black = 0;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const std::uint8_t* p = &image.rgba[i];
        if (p[3] < 128) continue;
        // Premultiplied channels are already scaled by alpha, so the limit shrinks with them: at
        // alpha 128 it is 1024 / 255 = 4.
        int limit = image.premultiplied ? 8 * p[3] / 255 : 8;
        if (p[0] < limit + 1 && p[1] < limit + 1 && p[2] < limit + 1) ++black;
    }
    return black;
}

void writePng(const Pixels& image, const std::filesystem::path& file) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) throw BakeError(fmt::format("{}: cannot write", file.string()));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw BakeError(fmt::format("{}: cannot start a PNG", file.string()));
    }
    // libpng reports errors by jumping back here. `out` is created before this point, so the throw
    // still closes the file; keep objects with destructors out of the code below, as the jump
    // would skip them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw BakeError(fmt::format("{}: failed writing the PNG", file.string()));
    }
    png_init_io(png, out.get());
    // Rows stored unfiltered: the art's flat colours and wide clear areas pack as small that way, and
    // the game reads them several times faster than rows predicted from their neighbours.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.at(0, y)));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

} // namespace bake
