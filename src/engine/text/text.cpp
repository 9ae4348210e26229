/*
 * Shapes UTF-8 text with Pango and draws it through Cairo into white textures whose alpha is the
 * letters' coverage. Drawing, measuring, fitting and caret placement share one path: the fonts are
 * opened on demand, a layout is built at some scale, and its extents are divided back into the
 * caller's units. Finished blocks sit in a least-recently-used cache and bare measurements in a
 * separate map. Fonts, cache and measures are process-wide and used without locks, so calls belong
 * on one thread. Opening another font folder drops both stores, because their contents depend on
 * the faces.
 */
#include "engine/text/text.h"

#include "engine/render/assets.h"
#include "engine/scene/world.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <list>
#include <unordered_map>

namespace engine::text {

namespace {

// ---- fonts -------------------------------------------------------------------------------------

/// The game's fonts, behind a fontconfig set-up of its own that knows no system fonts.
struct FontSystem {
    std::string folder;
    // The three handles are made in this order, each set up with the one before, and released in
    // reverse.
    FcConfig* config = nullptr;
    PangoFontMap* map = nullptr;
    PangoContext* context = nullptr;
    // Zero after opening means that the folder gave no usable font.
    int faces = 0;
    std::unordered_map<std::string, double> lineRatio; ///< line height per em, by face

    ~FontSystem() { release(); }
    // Nulling the handles lets this run repeatedly, also before the first open. The ratios go too,
    // since the same family name may mean another face in the next folder.
    void release() {
        if (context) g_object_unref(context);
        if (map) g_object_unref(map);
        if (config) FcConfigDestroy(config);
        context = nullptr;
        map = nullptr;
        config = nullptr;
        lineRatio.clear();
    }

    // A missing folder is logged, not fatal: map and context are still made, so `fonts` sees a
    // context for this folder and does not try again on each call.
    void open(const std::string& dir) {
        release();
        folder = dir;
        config = FcConfigCreate();
        // Only a place for fontconfig's scan results, in the user's cache: no system fonts or rules.
        FcConfigParseAndLoadFromMemory(
            config,
            reinterpret_cast<const FcChar8*>(
                "<fontconfig><cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>"),
            FcFalse);
        // With an error code the directory test reports failure by its result instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec) ||
            !FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(dir.c_str())))
            spdlog::error("no fonts in '{}': text will show boxes", dir);
        // The set belongs to the config and must not be freed here. It counts faces, not files, as
        // one font file can hold several.
        FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
        faces = set ? set->nfont : 0;

        // The FreeType kind is requested by name because only a fontconfig-based map accepts the
        // private config; a platform's default map may be of another kind.
        map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
        context = pango_font_map_create_context(map);
        // Unhinted metrics: a layout keeps its proportions at every scale, so measuring is exact.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, options);
        cairo_font_options_destroy(options);
        pango_context_set_base_dir(context, PANGO_DIRECTION_LTR);
        // Just a starting value: `makeLayout` sets the language again for each text.
        pango_context_set_language(context, pango_language_from_string("en"));
    }
};

// Empty stands for the default, the `fonts` folder under the assets' data folder.
std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

// Declared early because `fonts` needs it before the stores it empties are defined.
void forgetLayouts();

// The wanted folder is worked out on each call, so a change takes effect at the next use.
// Reopening replaces the context and map, so pointers to them must not be kept across calls.
FontSystem& fonts() {
    static auto* system = new FontSystem(); // never freed: blocks may outlive everything at exit
    std::string want = chosenFolder().empty() ? render::assets().dataFolder() + "/fonts" : chosenFolder();
    if (!system->context || system->folder != want) {
        system->open(want);
        forgetLayouts();
    }
    return *system;
}

/// A language for the text's letters, so that shared Han characters take the right regional forms
/// and nothing falls back on the user's environment.
const char* guessLanguage(const std::string& utf8) {
    // Flags are gathered over the whole text because one kana settles it: kanji followed by kana
    // gives "ja", the same kanji alone "zh-cn". Hangul likewise outranks Han. Of the remaining
    // scripts the first one met wins, and only if none of these three occurs.
    bool kana = false, hangul = false, han = false;
    const char* other = nullptr;
    const char* p = utf8.c_str();
    const char* end = p + utf8.size();
    while (p < end) {
        gunichar c = g_utf8_get_char_validated(p, end - p);
        // GLib returns -1 for an invalid sequence and -2 for a truncated one. Scanning stops
        // there, and the letters read so far decide.
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) break;
        if ((c >= 0x3040 && c <= 0x30ff) || (c >= 0x31f0 && c <= 0x31ff))
            kana = true;
        else if ((c >= 0xac00 && c <= 0xd7af) || (c >= 0x1100 && c <= 0x11ff) || (c >= 0x3130 && c <= 0x318f))
            hangul = true;
        else if (c >= 0x4e00 && c <= 0x9fff)
            han = true;
        else if (!other && c >= 0x0600 && c <= 0x06ff)
            other = "ar";
        else if (!other && c >= 0x0e00 && c <= 0x0e7f)
            other = "th";
        else if (!other && c >= 0x0900 && c <= 0x097f)
            other = "hi";
        else if (!other && c >= 0x0400 && c <= 0x04ff)
            other = "ru";
        p = g_utf8_next_char(p);
    }
    if (kana) return "ja";
    if (hangul) return "ko";
    if (han) return "zh-cn";
    return other ? other : "en";
}

/// Whether the text's first strongly directed letter reads right to left (Hebrew, Arabic and kin).
bool startsRightToLeft(const std::string& utf8) {
    const char* p = utf8.c_str();
    const char* end = p + utf8.size();
    while (p < end) {
        gunichar c = g_utf8_get_char_validated(p, end - p);
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) break;
        bool rtl = (c >= 0x0590 && c <= 0x08ff) || (c >= 0xfb1d && c <= 0xfdff) ||
                   (c >= 0xfe70 && c <= 0xfeff) || (c >= 0x10800 && c <= 0x10fff) ||
                   (c >= 0x1e800 && c <= 0x1efff);
        // Only letters count. Digits, spaces and punctuation are passed over, so "12" before a
        // Hebrew word still gives true, while a Latin letter in front gives false.
        if (rtl && g_unichar_isalpha(c)) return true;
        if (g_unichar_isalpha(c)) return false;
        p = g_utf8_next_char(p);
    }
    return false;
}

// The caller frees the result. An absolute size is in pixels, not points, so screen resolution
// plays no part; anything below one pixel is raised to one.
PangoFontDescription* describe(const Style& style, double pixelSize) {
    PangoFontDescription* fd = pango_font_description_new();
    pango_font_description_set_family(fd, style.family.c_str());
    pango_font_description_set_weight(fd, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(fd, std::max(1.0, pixelSize) * PANGO_SCALE);
    return fd;
}

/// The face's natural line height per em, so that a style's size can be its line height.
double lineRatio(FontSystem& fs, const Style& style) {
    std::string key = style.family + (style.bold ? "/b" : "/r");
    if (auto it = fs.lineRatio.find(key); it != fs.lineRatio.end()) return it->second;
    // Measuring at 1000 pixels keeps rounding small. A height of 1,228,800 Pango units is 1200
    // pixels (1024 units each), hence a ratio of 1.2.
    PangoFontDescription* fd = describe(style, 1000);
    PangoFontMetrics* m = pango_context_get_metrics(fs.context, fd, pango_language_from_string("en"));
    double h = pango_font_metrics_get_height(m);
    // Pango gives a height of zero when it is unknown; ascent plus descent then serves, and 1.2 if
    // that is zero too.
    if (h <= 0) h = pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m);
    pango_font_metrics_unref(m);
    pango_font_description_free(fd);
    double ratio = h > 0 ? h / PANGO_SCALE / 1000.0 : 1.2;
    fs.lineRatio[key] = ratio;
    return ratio;
}

/// A Pango layout of the request at `scale` pixels per unit; the caller unrefs it.
PangoLayout* makeLayout(const std::string& utf8, const Style& style, float maxWidth, double scale) {
    FontSystem& fs = fonts();
    const char* lang = style.language.empty() ? guessLanguage(utf8) : style.language.c_str();
    // The context is shared by all layouts, so the language must be set every time or the previous
    // text's would carry over.
    pango_context_set_language(fs.context, pango_language_from_string(lang));
    PangoLayout* layout = pango_layout_new(fs.context);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));

    // Dividing by the ratio turns line height into font size: size 36 with a ratio of 1.2 asks for
    // 30 pixels at scale 1, or 60 at scale 2.
    PangoFontDescription* fd = describe(style, style.size / lineRatio(fs, style) * scale);
    pango_layout_set_font_description(layout, fd);
    // The layout has taken its own copy.
    pango_font_description_free(fd);

    if (style.wrap && maxWidth > 0) {
        // The width is in Pango units: 200 units at scale 2 become 409,600. Word wrapping never
        // splits a word, so a long one can still exceed this width.
        pango_layout_set_width(layout, static_cast<int>(std::lround(maxWidth * scale * PANGO_SCALE)));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    // Pango mirrors left and right for a right-to-left paragraph; alignment here means the window's.
    bool rtl = startsRightToLeft(utf8);
    PangoAlignment align = PANGO_ALIGN_CENTER;
    if (style.align == HAlign::Left) align = rtl ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
    if (style.align == HAlign::Right) align = rtl ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(layout, align);
    // Pango reads a factor of zero as "not set" and would return to natural spacing, hence the
    // small floor.
    if (style.lineSpacing != 1) pango_layout_set_line_spacing(layout, std::max(0.01f, style.lineSpacing));
    return layout;
}

/// The scale at which to measure: large enough for the shaping to be exact at any size.
double measureScale(const Style& style) { return style.size > 0 ? std::max(1.0, 64.0 / style.size) : 1.0; }

// ---- the cache ---------------------------------------------------------------------------------

struct Request {
    // Together these fields are the cache key, so anything that changes a layout's result has to
    // be among them.
    std::string text;
    Style style;
    float maxWidth;
    float pixelsPerUnit;
    bool operator==(const Request&) const = default;
};

// Line spacing, wrapping and language are left out. Requests that differ only there share a hash,
// and the equality test tells them apart.
struct RequestHash {
    std::size_t operator()(const Request& r) const {
        std::size_t h = std::hash<std::string>()(r.text);
        auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
        mix(std::hash<std::string>()(r.style.family));
        mix(std::hash<float>()(r.style.size));
        mix(std::hash<float>()(r.maxWidth));
        mix(std::hash<float>()(r.pixelsPerUnit));
        mix(static_cast<std::size_t>(r.style.align) * 2 + r.style.bold);
        return h;
    }
};

/// The most recently used layouts, bounded by count and by texture pixels.
class LayoutCache {
public:
    static constexpr std::size_t maxEntries = 512;
    static constexpr std::size_t maxPixels = 32u << 20;

    std::shared_ptr<const Block> find(const Request& r) {
        auto it = index_.find(r);
        if (it == index_.end()) return nullptr;
        // Splicing moves the node to the front without invalidating iterators, so the index stays
        // correct.
        order_.splice(order_.begin(), order_, it->second);
        return it->second->block;
    }
    // Expects a request not yet held; `layout` calls `find` first.
    void add(Request r, std::shared_ptr<const Block> block) {
        std::size_t px =
            block->texture ? static_cast<std::size_t>(block->texture->width) * block->texture->height : 0;
        // The request is stored here as well as in the index, so that eviction can find the index
        // key from the list's last entry.
        order_.push_front({r, std::move(block), px});
        index_[std::move(r)] = order_.begin();
        pixels_ += px;
        // The newest entry always stays, even above the limit: an 8192 by 8192 texture has
        // 67,108,864 pixels against a bound of 33,554,432, and leaves when the next one is added.
        while (order_.size() > 1 && (order_.size() > maxEntries || pixels_ > maxPixels)) {
            pixels_ -= order_.back().pixels;
            index_.erase(order_.back().request);
            order_.pop_back();
        }
    }
    void clear() {
        index_.clear();
        order_.clear();
        pixels_ = 0;
    }
    int size() const { return static_cast<int>(order_.size()); }

private:
    struct Entry {
        Request request;
        std::shared_ptr<const Block> block;
        std::size_t pixels;
    };
    // Front is the most recently used. Each index entry points at its list node, and `pixels_` is
    // the sum over the list, so all three change together.
    std::list<Entry> order_;
    std::unordered_map<Request, std::list<Entry>::iterator, RequestHash> index_;
    std::size_t pixels_ = 0;
};

// Left allocated on purpose, so no static destructor releases textures during exit.
LayoutCache& cache() {
    static auto* c = new LayoutCache();
    return *c;
}

/// Measures asked for again and again (a fit tries several sizes of every caption, and many captions
/// say the same): the size and line count of each, until there are too many to keep.
struct Measured {
    Vec2 size;
    int lines;
};
// On reaching this count the whole map is emptied, which spares the bookkeeping of an eviction
// order.
constexpr std::size_t maxMeasures = 4096;

std::unordered_map<Request, Measured, RequestHash>& measures() {
    static auto* m = new std::unordered_map<Request, Measured, RequestHash>();
    return *m;
}

// Blocks that callers still hold live on through their shared pointers.
void forgetLayouts() {
    cache().clear();
    measures().clear();
}

std::shared_ptr<const Block> makeBlock(const std::string& utf8, const Style& style, float maxWidth,
                                       float pixelsPerUnit) {
    auto block = std::make_shared<Block>();
    // Empty text or a size of zero or less gives a default block: no texture, no lines, zero size.
    if (utf8.empty() || style.size <= 0) return block;
    double scale = pixelsPerUnit;
    PangoLayout* layout = makeLayout(utf8, style, maxWidth, scale);
    PangoRectangle ink{}, logical{};
    pango_layout_get_extents(layout, &ink, &logical);
    // Rounded up to whole pixels: a width of 100.3 becomes 101, and at scale 2 the block reports
    // 50.5 units.
    int lineW = static_cast<int>(std::ceil(static_cast<double>(logical.width) / PANGO_SCALE));
    int lineH = static_cast<int>(std::ceil(static_cast<double>(logical.height) / PANGO_SCALE));
    // The picture holds the ink beyond the line box too, so that nothing drawn is cut off.
    auto beyond = [](double pangoUnits) {
        return std::max(0, static_cast<int>(std::ceil(pangoUnits / PANGO_SCALE)));
    };
    int left = 0, top = 0, right = 0, bottom = 0;
    // Text of spaces alone has no ink, and its empty rectangle must not be taken for an overhang.
    if (ink.width > 0 && ink.height > 0) {
        left = beyond(logical.x - ink.x);
        top = beyond(logical.y - ink.y);
        // Right and bottom are taken from the rounded line box, so ink within the rounding slack
        // adds nothing.
        right = beyond(ink.x + ink.width - logical.x - static_cast<double>(lineW) * PANGO_SCALE);
        bottom = beyond(ink.y + ink.height - logical.y - static_cast<double>(lineH) * PANGO_SCALE);
    }
    int w = lineW > 0 ? lineW + left + right : 0;
    int h = lineH > 0 ? lineH + top + bottom : 0;
    block->lines = pango_layout_get_line_count(layout);
    block->unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);
    block->rightToLeft = startsRightToLeft(utf8);
    // One pixel of slack absorbs rounding: 200 units at scale 2 overflow only above 401 pixels.
    block->overflowsWidth =
        style.wrap && maxWidth > 0 && logical.width > maxWidth * scale * PANGO_SCALE + PANGO_SCALE;

    // Beyond this side, overhang included, no texture is made, yet size, line count and flags are
    // still filled in.
    constexpr int maxSide = 8192;
    if (w > 0 && h > 0 && w <= maxSide && h <= maxSide) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        // Moves the logical box to (`left`, `top`). A 100-pixel line centred in 400 starts at x
        // 150; with `left` 2 the shift is -148, so the picture holds the text without the empty
        // margin.
        cairo_translate(cr, left - static_cast<double>(logical.x) / PANGO_SCALE,
                        top - static_cast<double>(logical.y) / PANGO_SCALE);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        pango_cairo_show_layout(cr, layout);
        cairo_destroy(cr);
        // Cairo requires a flush before its pixels are read directly.
        cairo_surface_flush(surface);

        // Coverage becomes alpha over white: straight colour, nothing to bleed.
        render::Image im = render::Image::filled(w, h);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Rows may be padded, so they are stepped by stride and not by width.
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < h; ++y) {
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            // Alpha is the top byte of each native 32-bit word: 0x80808080 becomes 0x80ffffff.
            for (int x = 0; x < w; ++x) im.set(x, y, 0x00ffffffu | (row[x] & 0xff000000u));
        }
        cairo_surface_destroy(surface);
        block->texture = render::createTexture(im, utf8.substr(0, 32), 1);
    } else if (w > maxSide || h > maxSide) {
        spdlog::warn("text too large to draw at {} pixels per unit: '{}'", pixelsPerUnit, utf8.substr(0, 40));
    }
    // Size and overhang come from the same whole pixels, so together they match the texture
    // exactly.
    block->size = {static_cast<float>(lineW / scale), static_cast<float>(lineH / scale)};
    block->overhang = {static_cast<float>(left / scale), static_cast<float>(bottom / scale),
                       static_cast<float>(right / scale), static_cast<float>(top / scale)};
    g_object_unref(layout);
    return block;
}

} // namespace

std::shared_ptr<const Block> layout(const std::string& utf8, const Style& style, float maxWidth,
                                    float pixelsPerUnit) {
    // Written as a negation so that NaN is replaced too, along with zero and negatives.
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 1;
    Request r{utf8, style, maxWidth, pixelsPerUnit};
    if (auto hit = cache().find(r)) return hit;
    auto block = makeBlock(utf8, style, maxWidth, pixelsPerUnit);
    // Runs only on a cache miss, so text drawn every frame is not reported every frame.
    if (block->unknownGlyphs > 0) reportMissing("glyphs", utf8.substr(0, 40));
    cache().add(std::move(r), block);
    return block;
}

Vec2 measure(const std::string& utf8, const Style& style, float maxWidth, int* lines) {
    if (lines) *lines = 0;
    if (utf8.empty() || style.size <= 0) return {0, 0};
    fonts(); // a change of font folder forgets the measures made with the old fonts
    // Inputs that cannot affect the result are set to zero, so unwrapped text shares one entry
    // whatever its `maxWidth`.
    Request r{utf8, style, style.wrap && maxWidth > 0 ? maxWidth : 0, 0};
    auto& known = measures();
    if (auto it = known.find(r); it != known.end()) {
        if (lines) *lines = it->second.lines;
        return it->second.size;
    }
    double scale = measureScale(style);
    PangoLayout* layout = makeLayout(utf8, style, maxWidth, scale);
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    const int count = pango_layout_get_line_count(layout);
    if (lines) *lines = count;
    g_object_unref(layout);
    const Vec2 size{static_cast<float>(logical.width / scale / PANGO_SCALE),
                    static_cast<float>(logical.height / scale / PANGO_SCALE)};
    if (known.size() >= maxMeasures) known.clear();
    known.emplace(std::move(r), Measured{size, count});
    return size;
}

// Tries whole sizes only: 10.2 to 14.9 searches 11 to 14. With no whole size between the bounds
// `minSize` is returned, and if even the smallest fails it is returned regardless.
float bestFit(const std::string& utf8, Style style, Vec2 box, float minSize, float maxSize) {
    int lo = static_cast<int>(std::ceil(minSize)), hi = static_cast<int>(std::floor(maxSize));
    if (hi < lo) return minSize;
    auto fits = [&](int size) {
        style.size = static_cast<float>(size);
        Vec2 s = measure(utf8, style, box.x);
        return s.x <= box.x + 1e-3f && s.y <= box.y + 1e-3f;
    };
    if (!fits(lo)) return static_cast<float>(lo);
    // The largest size that fits: sizes that fit form a prefix of the range.
    while (lo < hi) {
        // Rounds up, since with `hi` one above `lo` a lower middle would equal `lo` and never
        // advance. From 11 to 14 it tries 13; if that fits, 14; if that fails, 13 is the answer.
        int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(lo);
}

Vec2 caretPosition(const std::string& utf8, const Style& style, float maxWidth, int index) {
    if (utf8.empty() || style.size <= 0) return {0, 0};
    double scale = measureScale(style);
    PangoLayout* layout = makeLayout(utf8, style, maxWidth, scale);
    PangoRectangle logical{}, strong{};
    pango_layout_get_extents(layout, nullptr, &logical);
    // The index is a byte offset, clamped to the text; its end is a valid caret place. The strong
    // position is where text of the paragraph's own direction would be inserted.
    pango_layout_get_cursor_pos(layout, std::clamp(index, 0, static_cast<int>(utf8.size())), &strong,
                                nullptr);
    g_object_unref(layout);
    // Subtracting the logical origin removes the margin that alignment leaves within the wrap
    // width.
    return {static_cast<float>((strong.x - logical.x) / scale / PANGO_SCALE),
            static_cast<float>((strong.y - logical.y) / scale / PANGO_SCALE)};
}

void setFontFolder(const std::string& folder) {
    if (chosenFolder() == folder) return;
    chosenFolder() = folder;
    // Needed at once because `layout` looks in the cache before anything reopens the fonts. The
    // measures can wait: `measure` calls `fonts` first, which drops them.
    cache().clear();
}

// Opens the fonts if they are not open yet, so it is valid before any text is laid out.
int fontFaceCount() { return fonts().faces; }
int cachedLayoutCount() { return cache().size(); }
void clearLayoutCache() { forgetLayouts(); }

} // namespace engine::text
