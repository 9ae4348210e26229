/*
 * Small helpers for reading SVG text without building a document tree. findTag scans for one start
 * tag and hands over to readTagRest for its attributes, giving offsets into the text it was
 * passed, so these hold only as long as that text is not changed. The scan is lenient and passes
 * over what it cannot read; checkWellFormed is the strict test, and reports bad XML as a
 * BakeError.
 */
#include "bake/markup.h"

#include "bake/bake_error.h"

#include <fmt/format.h>
#include <glib.h>

#include <charconv>

namespace bake {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isNameChar(char c) {
    // The cast matters: isalnum is undefined for negative values, which bytes above 127 can be in
    // a plain char. The colon keeps `xlink:href` in one piece.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

/// Reads the attributes and the end of a start tag whose name ends at `pos`.
bool readTagRest(std::string_view text, std::size_t pos, Tag& tag) {
    while (pos < text.size()) {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos >= text.size()) return false;
        if (text[pos] == '>') {
            tag.end = pos + 1;
            return true;
        }
        if (text[pos] == '/' && pos + 1 < text.size() && text[pos + 1] == '>') {
            tag.selfClosing = true;
            tag.end = pos + 2;
            return true;
        }
        std::size_t keyStart = pos;
        while (pos < text.size() && isNameChar(text[pos])) ++pos;
        if (pos == keyStart) return false;
        std::string key(text.substr(keyStart, pos - keyStart));
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos >= text.size() || text[pos] != '=') return false;
        ++pos;
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos >= text.size() || (text[pos] != '"' && text[pos] != '\'')) return false;
        char quote = text[pos++];
        // Only the quote that opened the value closes it, so a `>`, a `/` or the other kind of
        // quote may stand inside. The value is kept as written, with entities such as `&amp;` not
        // decoded.
        std::size_t close = text.find(quote, pos);
        if (close == std::string_view::npos) return false;
        tag.attributes.emplace_back(std::move(key), std::string(text.substr(pos, close - pos)));
        pos = close + 1;
    }
    return false;
}

} // namespace

const std::string* Tag::attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes)
        if (k == key) return &v;
    return nullptr;
}

std::optional<Tag> findTag(std::string_view text, std::string_view name, std::size_t from) {
    std::size_t pos = from;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        if (text.compare(pos, 4, "<!--") == 0) {
            std::size_t close = text.find("-->", pos + 4);
            if (close == std::string_view::npos) return std::nullopt;
            pos = close + 3;
            continue;
        }
        std::size_t after = pos + 1 + name.size();
        // The character after the name must end it, so a search for `use` does not stop at
        // `<user>`. For `<use href="part:a"/>` at the start of the text, `begin` is 0 and `end` is
        // 20, one past the `>`.
        if (text.compare(pos + 1, name.size(), name) == 0 && after < text.size() &&
            (isSpace(text[after]) || text[after] == '>' || text[after] == '/')) {
            Tag tag;
            tag.begin = pos;
            tag.name = std::string(name);
            if (readTagRest(text, after, tag)) return tag;
        }
        ++pos;
    }
    return std::nullopt;
}

std::string stripComments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find("<!--", pos);
        if (open == std::string_view::npos) break;
        out.append(text.substr(pos, open - pos));
        std::size_t close = text.find("-->", open + 4);
        // A comment that is never closed swallows the rest of the text.
        pos = close == std::string_view::npos ? text.size() : close + 3;
    }
    if (pos < text.size()) out.append(text.substr(pos));
    return out;
}

void checkWellFormed(std::string_view text, const std::string& origin) {
    // With no callbacks set, GLib only checks the syntax. The second call, made only if the first
    // succeeds, is what notices elements still open at the end.
    GMarkupParser parser{};
    GMarkupParseContext* context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, nullptr, nullptr);
    GError* error = nullptr;
    bool ok = g_markup_parse_context_parse(context, text.data(), static_cast<gssize>(text.size()), &error) &&
              g_markup_parse_context_end_parse(context, &error);
    std::string why;
    // The message is copied before the error is freed, and the throw waits until the context is
    // freed too.
    if (!ok) why = fmt::format("{}: bad XML: {}", origin, error ? error->message : "unreadable");
    if (error) g_error_free(error);
    g_markup_parse_context_free(context);
    if (!ok) throw BakeError(why);
}

// Any run of spaces and commas separates numbers, so `0, 0 10.5` gives three. Empty text gives an
// empty list, not a failure, so callers must check the count themselves.
std::optional<std::vector<float>> parseNumbers(std::string_view text) {
    std::vector<float> numbers;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (isSpace(text[pos]) || text[pos] == ',')) ++pos;
        if (pos >= text.size()) break;
        float value = 0;
        const char* first = text.data() + pos;
        // from_chars does not take a leading plus sign, so it is stepped over.
        if (*first == '+') ++first;
        auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
        if (ec != std::errc() || ptr == first) return std::nullopt;
        numbers.push_back(value);
        pos = static_cast<std::size_t>(ptr - text.data());
        // Refuses a number with something stuck to it, such as `10px`.
        if (pos < text.size() && !isSpace(text[pos]) && text[pos] != ',') return std::nullopt;
    }
    return numbers;
}

} // namespace bake
