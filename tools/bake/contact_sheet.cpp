/*
 * Draws the SVGs of a folder as a grid of cards and saves it as one PNG. makeContactSheet lists
 * the files as cells, then worker threads expand and render them, each filling only its own cell
 * with a picture or an error. The size of the sheet depends only on the number of cells, so failed
 * ones keep their place. Drawing happens afterwards on one thread, because all cards go through
 * the same cairo context, whose colour, line width and dash carry over from one call to the next.
 */
#include "bake/contact_sheet.h"

#include "bake/art_source.h"
#include "bake/bake_error.h"
#include "bake/baker.h"
#include "bake/markup.h"
#include "bake/palette.h"
#include "bake/part_library.h"
#include "bake/pixels.h"
#include "bake/worker_pool.h"

#include <cairo.h>
#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

namespace {

// The grid, in sheet pixels.
constexpr int kCellWidth = 320;
// Centred in the card this leaves (320 - 292) / 2 = 14 pixels at each side, the same as the 14
// drawCell leaves above it. The name then starts at 14 + 292 + 12 = 318 and the size at 346,
// within the card's 386.
constexpr int kPictureBox = 292; // the largest a picture is drawn; smaller ones keep their size
constexpr int kCellHeight = 386;
constexpr int kGap = 20;
constexpr int kMargin = 40;
constexpr int kTitleHeight = 70;

struct Rgb {
    double r, g, b;
};

// Looks the name up in the palette and uses `fallback` when it is not there, so a sheet can be
// drawn with a palette that lacks these names. The short form is doubled first: `#f80` becomes
// `#ff8800`, which gives 1, 0.533 and 0.
Rgb colour(const Palette& palette, std::string_view name, const char* fallback) {
    const std::string* hex = palette.find(name);
    std::string value = hex ? *hex : fallback;
    if (value.size() == 4) value = {'#', value[1], value[1], value[2], value[2], value[3], value[3]};
    unsigned v = static_cast<unsigned>(std::stoul(value.substr(1), nullptr, 16));
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

void setColour(cairo_t* cr, Rgb c, double alpha = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Starts a path without a current point; otherwise cairo would draw a line from the last point
    // to the first arc. The straight sides need no calls of their own, as each arc is joined to
    // the end of the one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// `y` is the top of the text, not its baseline, and `size` is in pixels. With a positive `width`
// the text is centred in it and shortened in the middle, so both ends of a long path stay
// readable; 0 leaves it on the left at its full length.
void drawText(cairo_t* cr, const std::string& text, const char* font, int size, double x, double y, int width,
              Rgb ink) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.c_str(), -1);
    if (width > 0) {
        pango_layout_set_width(layout, width * PANGO_SCALE);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_MIDDLE);
    }
    setColour(cr, ink);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(description);
    g_object_unref(layout);
}

// One card of the sheet, filled by a worker and only read by drawCell. `picture` is set as the
// worker's last step, so a cell with an error has none, though its warnings and sizes may be
// filled in already.
struct Cell {
    fs::path file;
    std::string name;
    std::optional<Pixels> picture; // premultiplied, at the size it is shown
    double scale = 1;
    int width = 0, height = 0; // full size
    std::optional<std::array<float, 4>> border;
    std::optional<std::array<float, 2>> pivot;
    std::string error;
    std::vector<std::string> warnings;
};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(fmt::format("{}: cannot read", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void drawCell(cairo_t* cr, const Cell& cell, double x, double y, const Palette& palette) {
    const Rgb ink = colour(palette, "ink", "#4b3328"), light = colour(palette, "paper-light", "#fff6e3"),
              shade = colour(palette, "paper-shade", "#e9cf9f"),
              wood = colour(palette, "wood-shade", "#96603c"), teal = colour(palette, "teal", "#6fb1a8"),
              rose = colour(palette, "rose", "#e58a7c");
    roundedRect(cr, x, y, kCellWidth, kCellHeight, 18);
    setColour(cr, cell.error.empty() ? light : colour(palette, "rose-light", "#fdbbb1"));
    // Keeps the path, so that the outline below follows the same shape.
    cairo_fill_preserve(cr);
    setColour(cr, shade);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    const double boxX = x + (kCellWidth - kPictureBox) / 2.0, boxY = y + 14;
    // A faint check behind the picture shows its edges, even where it is as light as the card.
    cairo_save(cr);
    roundedRect(cr, boxX, boxY, kPictureBox, kPictureBox, 12);
    cairo_clip(cr);
    setColour(cr, colour(palette, "paper", "#f6e7c8"));
    cairo_paint(cr);
    setColour(cr, shade, 0.35);
    // Odd rows start one square further right: row 0 has squares at 0, 32, 64 and row 1 at 16, 48,
    // 80. As 292 is not a multiple of 16, the last squares stick out and the clip cuts them off.
    for (int cy = 0; cy < kPictureBox; cy += 16)
        for (int cx = (cy / 16) % 2 * 16; cx < kPictureBox; cx += 32)
            cairo_rectangle(cr, boxX + cx, boxY + cy, 16, 16);
    cairo_fill(cr);
    cairo_restore(cr);
    if (cell.picture) {
        const Pixels& p = *cell.picture;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
        // Cairo requires a flush before its pixels are written directly and mark_dirty afterwards,
        // or it may go on using what it had cached.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int py = 0; py < p.height; ++py) {
            auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(py) * stride);
            for (int px = 0; px < p.width; ++px) {
                const std::uint8_t* q = p.at(px, py);
                // Cairo's ARGB32 is a premultiplied 32-bit word in the machine's own byte order,
                // with alpha on top. Building the word by shifts from the R, G, B, A bytes is
                // therefore right on either byte order, where copying bytes would not be.
                row[px] = (std::uint32_t{q[3]} << 24) | (std::uint32_t{q[0]} << 16) |
                          (std::uint32_t{q[1]} << 8) | q[2];
            }
        }
        cairo_surface_mark_dirty(surface);
        // Rounded to whole pixels, so the picture is copied one to one and not blurred by
        // resampling.
        double px = std::round(boxX + (kPictureBox - p.width) / 2.0),
               py = std::round(boxY + (kPictureBox - p.height) / 2.0);
        cairo_set_source_surface(cr, surface, px, py);
        cairo_paint(cr);
        cairo_surface_destroy(surface);

        // Guides: the 9-slice border in teal, the pivot as a small rose cross.
        cairo_set_line_width(cr, 1);
        if (cell.border) {
            const auto& b = *cell.border;
            // The border is in pixels of the full-size picture, so it is scaled to what is shown:
            // a left border of 20 at scale 0.5 is drawn 10 pixels in. The half pixel puts a line
            // one pixel wide on the middle of a pixel, which keeps it sharp.
            const double s = cell.scale;
            double dash[] = {4, 3};
            cairo_set_dash(cr, dash, 2, 0);
            setColour(cr, teal, 0.9);
            cairo_move_to(cr, px + b[0] * s + 0.5, py);
            cairo_rel_line_to(cr, 0, p.height);
            cairo_move_to(cr, px + p.width - b[2] * s - 0.5, py);
            cairo_rel_line_to(cr, 0, p.height);
            cairo_move_to(cr, px, py + b[3] * s + 0.5);
            cairo_rel_line_to(cr, p.width, 0);
            cairo_move_to(cr, px, py + p.height - b[1] * s - 0.5);
            cairo_rel_line_to(cr, p.width, 0);
            cairo_stroke(cr);
            // Back to solid lines, or the pivot cross and the outlines of later cards would be
            // dashed too.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        if (cell.pivot) {
            // The pivot counts from the bottom and cairo from the top, hence 1 - y. On a picture
            // of 200 by 100 a pivot of (0.5, 0) lands 100 pixels right and 100 down, in the middle
            // of the bottom edge.
            double cx = px + (*cell.pivot)[0] * p.width, cy = py + (1 - (*cell.pivot)[1]) * p.height;
            setColour(cr, rose);
            cairo_set_line_width(cr, 2);
            cairo_move_to(cr, cx - 6, cy);
            cairo_rel_line_to(cr, 12, 0);
            cairo_move_to(cr, cx, cy - 6);
            cairo_rel_line_to(cr, 0, 12);
            cairo_stroke(cr);
        }
    }
    const double textY = boxY + kPictureBox + 12;
    drawText(cr, cell.name, "Comfortaa Bold", 17, x + 10, textY, kCellWidth - 20, ink);
    std::string size =
        cell.error.empty() ? fmt::format("{} × {}", cell.width, cell.height) : "cannot be drawn";
    if (cell.error.empty() && cell.scale != 1) size += fmt::format("  ({:.0f}%)", cell.scale * 100);
    drawText(cr, size, "Comfortaa Bold", 13, x + 10, textY + 28, kCellWidth - 20, wood);
}

} // namespace

SheetSummary makeContactSheet(const SheetOptions& options) {
    if (!fs::exists(options.folder))
        throw BakeError(fmt::format("{}: no such folder or picture", options.folder.string()));
    fs::path root = options.artRoot.empty() ? findArtRoot(options.folder) : options.artRoot;
    if (root.empty())
        throw BakeError(
            fmt::format("{}: no art folder (one holding _shared/) above it", options.folder.string()));
    Palette palette = Palette::load(root / "_shared" / "palette.json");
    PartLibrary parts = PartLibrary::loadArt(root);

    std::vector<Cell> cells;
    std::error_code ec;
    fs::path folder = fs::absolute(options.folder, ec);
    std::vector<fs::path> files;
    // A sheet of the parts themselves is useful too, so the folder may be inside `_shared`.
    if (fs::is_regular_file(folder, ec)) {
        files.push_back(folder);
        // Names are made relative to `folder`, so for a single picture it has to become the folder
        // around it.
        folder = folder.parent_path();
    } else {
        for (auto it = fs::recursive_directory_iterator(folder, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        Cell cell;
        cell.file = file;
        cell.name = fs::relative(file, folder).replace_extension().generic_string();
        cells.push_back(std::move(cell));
    }

    forEachInParallel(cells.size(), options.jobs, [&](std::size_t i) {
        Cell& cell = cells[i];
        std::error_code ec;
        try {
            std::string text = readFile(cell.file);
            // A part is shown as a picture that uses it with its defaults, framed by its own view box.
            if (fs::equivalent(cell.file.parent_path(), root / "_shared" / "parts", ec)) {
                auto tag = findTag(stripComments(text), "svg");
                const std::string* box = tag ? tag->attribute("viewBox") : nullptr;
                // A file `parts/leg.svg` is drawn through `part:leg`, so it takes the same way
                // through expandArt as in a real picture. The part's own file only supplies the
                // view box.
                text = fmt::format(
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}"><use href="part:{}"/></svg>)",
                    box ? *box : "0 0 100 100", cell.file.stem().string());
            }
            ArtSource art = expandArt(text, fs::relative(cell.file, root).generic_string(), parts, palette);
            cell.warnings = art.warnings;
            cell.border = art.border;
            cell.pivot = art.pivot;
            Pixels full = renderSvg(art.svg, cell.name, 1.0, cell.file);
            cell.width = full.width;
            cell.height = full.height;
            // The zoom applies until the longer side fills the box. A picture of 584 by 300 is
            // shrunk to 292 / 584 = 0.5 even at zoom 1, and one of 146 by 100 at zoom 4 stops at
            // 292 / 146 = 2.
            cell.scale =
                std::min(options.zoom, kPictureBox / static_cast<double>(std::max(full.width, full.height)));
            // Another scale is rendered anew from the SVG, which keeps edges sharper than resizing
            // the pixels would.
            cell.picture =
                cell.scale != 1 ? renderSvg(art.svg, cell.name, cell.scale, cell.file) : std::move(full);
        } catch (const std::exception& e) {
            cell.error = e.what();
        }
    });

    const int count = static_cast<int>(cells.size());
    // Ten pictures give ceil(sqrt(18)) = 5 columns, and the rounded-up division below gives 2
    // rows. The sheet is then 80 + 1600 + 80 = 1760 pixels wide and 80 + 70 + 772 + 20 = 942 high.
    int columns = options.columns > 0 ? options.columns
                                      : std::clamp(static_cast<int>(std::ceil(std::sqrt(count * 1.8))), 1, 8);
    // No more columns than pictures, but at least one, so that an empty folder still gives a sheet
    // of valid size.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int width = 2 * kMargin + columns * kCellWidth + (columns - 1) * kGap;
    const int height = 2 * kMargin + kTitleHeight + rows * kCellHeight + (rows - 1) * kGap;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    setColour(cr, colour(palette, "paper", "#f6e7c8"));
    cairo_paint(cr);
    std::string title = fs::relative(folder, root, ec).generic_string();
    if (title.empty() || title == ".") title = folder.filename().string();
    drawText(cr, fmt::format("{}  ·  {} picture{}", title, count, count == 1 ? "" : "s"), "Comfortaa Bold",
             30, kMargin, kMargin - 6, 0, colour(palette, "ink", "#4b3328"));

    SheetSummary summary;
    summary.pictures = count;
    for (int i = 0; i < count; ++i) {
        const Cell& cell = cells[static_cast<std::size_t>(i)];
        double x = kMargin + (i % columns) * (kCellWidth + kGap);
        double y = kMargin + kTitleHeight + (i / columns) * (kCellHeight + kGap);
        drawCell(cr, cell, x, y, palette);
        if (!cell.error.empty()) summary.errors.push_back(cell.error);
        for (const auto& warning : cell.warnings) summary.warnings.push_back(warning);
    }
    cairo_destroy(cr);
    // Made absolute because a bare `out.png` has no parent path to create.
    fs::create_directories(fs::absolute(options.output).parent_path());
    cairo_status_t status = cairo_surface_write_to_png(surface, options.output.c_str());
    // Freed before the status is looked at, so the throw below does not leak it.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw BakeError(fmt::format("{}: cannot write the sheet: {}", options.output.string(),
                                    cairo_status_to_string(status)));
    return summary;
}

} // namespace bake
