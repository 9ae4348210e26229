/*
 * Turns the text of one SVG drawing into a self-contained picture: shared parts are copied in
 * where `<use href="part:...">` names them, and palette colours are filled in. `expandArt` drives
 * the work, while `expandLevel` and `inlinePart` call each other for parts within parts and share
 * one `Expansion` that collects names, warnings and the open chain. Sprite settings and style
 * warnings are then read from the finished text, so they also see what the parts brought in.
 * Errors that make the result unusable are thrown as `BakeError`; the rest are returned as
 * warnings.
 */
#include "bake/art_source.h"

#include "bake/bake_error.h"
#include "bake/markup.h"
#include "bake/palette.h"
#include "bake/part_library.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace bake {

namespace {

// State of one `expandArt` call, passed by reference through all levels. The first three members
// refer to the caller's objects, so it must not outlive that call, and their order matters because
// they are initialised by position.
struct Expansion {
    const PartLibrary& parts;
    const Palette& palette;
    const std::string& origin; // the file being baked, named in every message
    // Names of the parts being expanded right now, outermost first; a part that turns up here
    // again includes itself.
    std::vector<std::string> stack;
    std::set<std::string> used;
    std::vector<std::string> warnings;
    // Counts the inlined copies across all levels, which gives each copy its own id suffix.
    int instances = 0;
};

// These words have a meaning of their own in SVG and CSS, so `fillParameters` must leave them bare
// and not turn them into palette names.
bool isKeyword(std::string_view value) {
    return value == "none" || value == "inherit" || value == "transparent";
}

/// Fills a part's `{$name|default}` from the `data-name` attributes of its `<use>`. A value that is a
/// colour name becomes `{name}` so that the palette checks and fills it like any other.
std::string fillParameters(std::string_view body, const Part& part,
                           const std::map<std::string, std::string>& given, const std::string& origin) {
    std::string out;
    std::size_t pos = 0;
    while (true) {
        std::size_t open = body.find("{$", pos);
        if (open == std::string_view::npos) break;
        std::size_t close = body.find('}', open);
        if (close == std::string_view::npos)
            throw BakeError(fmt::format("{}: part:{} has an unclosed parameter", origin, part.name));
        // Copies the text before the parameter unchanged. For `{$leaf|green}` the inside is
        // `leaf|green`, which gives the name `leaf` and the default `green`. A value from the
        // `<use>` wins over the default, and with neither the bake stops.
        out.append(body.substr(pos, open - pos));
        std::string_view inside = body.substr(open + 2, close - open - 2);
        std::size_t bar = inside.find('|');
        std::string name(inside.substr(0, bar));
        std::string value;
        if (auto it = given.find(name); it != given.end())
            value = it->second;
        else if (bar != std::string_view::npos)
            value = std::string(inside.substr(bar + 1));
        else
            throw BakeError(
                fmt::format("{}: part:{} needs data-{}=\"...\" on its <use>", origin, part.name, name));
        if (isColourName(value) && !isKeyword(value)) value = "{" + value + "}";
        out += value;
        // Continues behind the closing brace in the source, so an inserted value is not itself
        // searched for parameters.
        pos = close + 1;
    }
    out.append(body.substr(pos));
    return out;
}

/// Gives every id inside one inlined copy of a part a suffix of its own, with the references to it, so
/// that a part used twice does not define the same gradient twice.
std::string renameIds(std::string text, int instance) {
    std::vector<std::string> ids;
    for (std::size_t pos = text.find("id=\""); pos != std::string::npos; pos = text.find("id=\"", pos + 1)) {
        // Only an id that follows white space is an attribute in its own right.
        if (pos == 0 || !std::isspace(static_cast<unsigned char>(text[pos - 1]))) continue; // not `data-id`
        std::size_t start = pos + 4, end = text.find('"', start);
        if (end == std::string::npos) break;
        ids.emplace_back(text.substr(start, end - start));
    }
    std::string suffix = fmt::format("-u{}", instance);
    for (const auto& id : ids) {
        // Covers the definition and three ways of referring to it. The closing quote or bracket is
        // part of each pattern, so renaming `a` leaves `ab` alone, and a name that already has its
        // suffix no longer matches.
        for (const std::string& pattern :
             {"id=\"" + id + "\"", "url(#" + id + ")", "href=\"#" + id + "\"", "url('#" + id + "')"}) {
            std::size_t cut = pattern.find(id) + id.size();
            std::string replacement = pattern.substr(0, cut) + suffix + pattern.substr(cut);
            for (std::size_t at = 0; (at = text.find(pattern, at)) != std::string::npos;
                 at += replacement.size())
                text.replace(at, pattern.size(), replacement);
        }
    }
    return text;
}

// Declared ahead because `inlinePart` and `expandLevel` call each other.
std::string expandLevel(std::string_view text, const std::string& where, Expansion& x);

/// The inlined copy of a part for one `<use>`.
std::string inlinePart(const Tag& use, const std::string& where, Expansion& x) {
    const std::string* href = use.attribute("href");
    if (!href) href = use.attribute("xlink:href");
    // Drops the five characters of `part:`. The caller has already checked that one of the two
    // href forms is present and begins with them; without that check the pointer could be null
    // here.
    std::string name = href->substr(5);
    const Part* part = x.parts.find(name);
    if (!part)
        throw BakeError(fmt::format("{}: missing part '{}' (no _shared/parts/{}.svg){}", x.origin, name, name,
                                    where == x.origin ? "" : " in " + where));
    if (!part->error.empty())
        throw BakeError(fmt::format("{}: uses a broken part: {}", x.origin, part->error));
    // Looks only at parts still open, so using one part twice side by side is fine. If `a` uses
    // `b` and `b` uses `a`, the message reads `a -> b -> a`; without this check the recursion
    // would not end.
    for (const auto& open : x.stack)
        if (open == name) {
            std::string chain;
            for (const auto& step : x.stack) chain += step + " -> ";
            throw BakeError(fmt::format("{}: parts include each other: {}{}", x.origin, chain, name));
        }

    std::map<std::string, std::string> given;
    std::string attributes, transform, dx, dy;
    for (const auto& [key, value] : use.attributes) {
        if (key == "href" || key == "xlink:href") continue;
        if (key == "x") {
            dx = value;
        } else if (key == "y") {
            dy = value;
        } else if (key == "transform") {
            // Attributes are sorted into three groups: position and transform, parameters the part
            // declares, and the rest, which is copied to the new group. An undeclared `data-`
            // attribute is copied too, but with a warning, as it may be a misspelt parameter.
            transform = value;
        } else if (key.starts_with("data-") && part->parameters.count(key.substr(5))) {
            given.emplace(key.substr(5), value);
        } else {
            if (key.starts_with("data-"))
                x.warnings.push_back(
                    fmt::format("{}: part:{} has no parameter '{}'", x.origin, name, key.substr(5)));
            attributes += fmt::format(" {}=\"{}\"", key, value);
        }
    }
    // A group has no x and y, so they become a translation placed after any existing transform, as
    // SVG does for `<use>`. With `rotate(30)` and x="10" the result is `rotate(30) translate(10
    // 0)`.
    if (!dx.empty() || !dy.empty())
        transform += fmt::format("{}translate({} {})", transform.empty() ? "" : " ", dx.empty() ? "0" : dx,
                                 dy.empty() ? "0" : dy);

    x.used.insert(name);
    x.stack.push_back(name);
    // Parameters are filled before the body is expanded, so a value can reach the attributes of a
    // `<use>` inside the part. The name stays on the stack exactly as long as that expansion
    // lasts.
    std::string body = fillParameters(part->body, *part, given, x.origin);
    std::string inner = expandLevel(body, "part:" + name, x);
    x.stack.pop_back();

    // Two nested groups keep the attributes of the `<use>` apart from those of the part's root,
    // since one element may not carry the same attribute twice.
    std::string out = fmt::format("<g data-part=\"{}\"", name);
    if (!transform.empty()) out += fmt::format(" transform=\"{}\"", transform);
    out += attributes + "><g" + part->rootAttributes + ">";
    // The inner parts already carry their own suffixes at this point. An id `g` from a part
    // numbered 1 inside a part numbered 2 ends as `g-u1-u2`, and its references change along with
    // it.
    out += renameIds(std::move(inner), ++x.instances);
    out += "</g></g>";
    return out;
}

/// Inlines the parts used in `text` (itself from `where`), then fills in the palette's colours.
std::string expandLevel(std::string_view text, const std::string& where, Expansion& x) {
    std::string out;
    std::size_t pos = 0;
    while (auto use = findTag(text, "use", pos)) {
        const std::string* href = use->attribute("href");
        if (!href) href = use->attribute("xlink:href");
        // Other `<use>` elements, such as those pointing at an id in the same drawing, are copied
        // through untouched.
        if (!href || !href->starts_with("part:")) {
            out.append(text.substr(pos, use->end - pos));
            pos = use->end;
            continue;
        }
        out.append(text.substr(pos, use->begin - pos));
        std::size_t end = use->end;
        if (!use->selfClosing) {
            // Whatever stands between the opening and closing tags is dropped; the 6 added below
            // is the length of `</use>`.
            std::size_t close = text.find("</use>", end);
            if (close == std::string_view::npos)
                throw BakeError(fmt::format("{}: <use> without </use> in {}", x.origin, where));
            end = close + 6;
        }
        out += inlinePart(*use, where, x);
        pos = end;
    }
    out.append(text.substr(pos));
    // Names both the drawing and the part in palette messages, so a wrong colour inside a shared
    // part can be traced to it.
    std::string origin = where == x.origin ? x.origin : fmt::format("{} (in {})", x.origin, where);
    return x.palette.substitute(out, origin);
}

// A missing attribute gives an empty result, while one that is present but unreadable throws, so a
// typing error does not pass for an unset value.
std::optional<std::vector<float>> numbersOf(const Tag& root, std::string_view key,
                                            const std::string& origin) {
    const std::string* value = root.attribute(key);
    if (!value) return std::nullopt;
    auto numbers = parseNumbers(*value);
    if (!numbers) throw BakeError(fmt::format("{}: {}=\"{}\" is not a list of numbers", origin, key, *value));
    return numbers;
}

void readSpriteSettings(ArtSource& art, const std::string& origin) {
    auto root = findTag(art.svg, "svg");
    if (!root) throw BakeError(fmt::format("{}: no <svg> root", origin));
    if (const std::string* pivot = root->attribute("data-pivot"); pivot && *pivot == "origin") {
        // The drawing's (0, 0) is where it stands: the pivot follows from the view box.
        auto box = numbersOf(*root, "viewBox", origin);
        if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0)
            throw BakeError(fmt::format("{}: data-pivot=\"origin\" needs a viewBox", origin));
        const auto& b = *box;
        // SVG's y grows downwards but the pivot counts from the bottom left, hence the different
        // formula for y. A view box of `-50 -80 100 100` gives x = 50 / 100 = 0.5 and y = (-80 +
        // 100) / 100 = 0.2.
        art.pivot = std::array<float, 2>{-b[0] / b[2], (b[1] + b[3]) / b[3]};
    } else if (auto numbers = numbersOf(*root, "data-pivot", origin)) {
        if (numbers->size() != 2)
            throw BakeError(
                fmt::format("{}: data-pivot needs two numbers, x and y from the bottom left", origin));
        art.pivot = std::array<float, 2>{(*numbers)[0], (*numbers)[1]};
    }
    if (auto numbers = numbersOf(*root, "data-border", origin)) {
        const auto& n = *numbers;
        // A single number stands for all four sides; any count other than one or four is an error.
        if (n.size() == 1)
            art.border = std::array<float, 4>{n[0], n[0], n[0], n[0]};
        else if (n.size() == 4)
            art.border = std::array<float, 4>{n[0], n[1], n[2], n[3]};
        else
            throw BakeError(
                fmt::format("{}: data-border needs one number or four (left bottom right top)", origin));
    }
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

void warnAboutBlack(ArtSource& art, const std::string& origin) {
    const std::string& s = art.svg;
    for (std::size_t at = 0; (at = s.find('#', at)) != std::string::npos; ++at) {
        // Counts the whole run of hex digits first, so `#0000ff` is seen as six digits and not
        // mistaken for `#000`.
        std::size_t digits = 0;
        while (at + 1 + digits < s.size() && isHexDigit(s[at + 1 + digits])) ++digits;
        if ((digits == 3 || digits == 6) && s.compare(at + 1, digits, std::string(digits, '0')) == 0) {
            art.warnings.push_back(
                fmt::format("{}: pure black {} (use {{ink}})", origin, s.substr(at, digits + 1)));
            art.writesBlack = true;
            // One report per picture is enough: the first hit ends the search, and the word
            // `black` is then not looked for.
            return;
        }
    }
    for (std::size_t at = 0; (at = s.find("black", at)) != std::string::npos; at += 5) {
        // The neighbouring characters must not be letters or digits, so `blackbird` does not
        // count.
        bool wordStart = at == 0 || !std::isalnum(static_cast<unsigned char>(s[at - 1]));
        bool wordEnd = at + 5 >= s.size() || !std::isalnum(static_cast<unsigned char>(s[at + 5]));
        if (wordStart && wordEnd) {
            art.warnings.push_back(fmt::format("{}: pure black 'black' (use {{ink}})", origin));
            art.writesBlack = true;
            return;
        }
    }
}

/// Pictures carry no lettering: words belong to the interface, where they can be translated.
void warnAboutLettering(ArtSource& art, const std::string& origin) {
    if (findTag(art.svg, "text"))
        art.warnings.push_back(
            fmt::format("{}: lettering in a picture (<text>); put words in the interface", origin));
}

} // namespace

std::string ArtSource::sidecarJson() const {
    // Empty text means the drawing sets neither value. If it sets just one, both are written, with
    // the middle as the default pivot and zero as the default border.
    if (!pivot && !border) return {};
    nlohmann::ordered_json doc;
    // Rounded so that 0.2 is written 0.2 and not as the float nearest to it.
    auto tidy = [](float v) -> nlohmann::ordered_json {
        double rounded = std::round(static_cast<double>(v) * 10000) / 10000;
        // Whole values are written as integers, so 12 does not appear as 12.0; the size limit
        // keeps the conversion well within range.
        if (rounded == std::floor(rounded) && std::abs(rounded) < 1e9) return static_cast<long long>(rounded);
        return rounded;
    };
    std::array<float, 2> p = pivot.value_or(std::array<float, 2>{0.5f, 0.5f});
    doc["pivot"] = {tidy(p[0]), tidy(p[1])};
    std::array<float, 4> b = border.value_or(std::array<float, 4>{0, 0, 0, 0});
    doc["border"] = {tidy(b[0]), tidy(b[1]), tidy(b[2]), tidy(b[3])};
    doc["ppu"] = 100;
    return doc.dump() + "\n";
}

// The order matters: the text is checked before anything searches it for tags, and comments go
// before expansion, so a `<use>` or a parameter mentioned in a comment has no effect.
ArtSource expandArt(std::string_view text, const std::string& origin, const PartLibrary& parts,
                    const Palette& palette) {
    checkWellFormed(text, origin);
    std::string clean = stripComments(text);
    if (clean.find("{$") != std::string::npos)
        throw BakeError(fmt::format("{}: {{$...}} parameters belong in shared parts", origin));
    Expansion x{parts, palette, origin};
    ArtSource art;
    art.svg = expandLevel(clean, origin, x);
    // Moved out only after `expandLevel` returns, as the nested levels add to both collections
    // until then.
    art.parts = std::move(x.used);
    art.warnings = std::move(x.warnings);
    readSpriteSettings(art, origin);
    warnAboutBlack(art, origin);
    warnAboutLettering(art, origin);
    return art;
}

} // namespace bake
