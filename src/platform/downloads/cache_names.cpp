/*
 * Decides from the text of an address alone whether it may be fetched and which file name it gets.
 * The names are built without touching the disk, and the same address gives the same name each
 * time, which lets a later launch find its file again. The hash serves both as a picture's content
 * key and as the substitute for an unusable name.
 */
#include "platform/downloads/cache_names.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace platform::downloads {

namespace {

// Bytes from 0x80 up, as in UTF-8 text, do not count as control characters.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

// Only `text` is folded, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool fetchable(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c == ' ' || isControl(c); });
}

std::string sha256Hex(std::span<const std::uint8_t> bytes) {
    // The static runs the library's set-up once, before the first hash.
    static const bool ready = sodium_init() >= 0;
    (void)ready;
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, bytes.data(), bytes.size());
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (unsigned char b : digest) {
        // High half first: 0x3a gives "3", then "a".
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

std::string sha256Hex(std::string_view text) {
    return sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string GetFileNameFromUrl(std::string_view url) {
    auto slash = url.rfind('/');
    std::string_view name = slash == std::string_view::npos ? url : url.substr(slash + 1);
    bool unsafe =
        name.empty() || name == "." || name == ".." ||
        std::any_of(name.begin(), name.end(), [](unsigned char c) { return c == '\\' || isControl(c); });
    return unsafe ? sha256Hex(url) : std::string(name);
}

std::string hashFileName(const std::string& name) {
    return std::filesystem::path(name).replace_extension("hash").string();
}

} // namespace platform::downloads
