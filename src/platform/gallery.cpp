/*
 * Finds the folder for the game's photos and stores PNG bytes there. savePng checks the bytes and
 * the name before it writes, takes the first free file name in folder(), and leaves the write to
 * Files::writeAtomic, which also creates the folder. folder() asks the environment first, then the
 * desktop's user-dirs.dirs, then falls back to Pictures in the home folder.
 */
#include "platform/gallery.h"

#include "platform/files.h"
#include "platform/log.h"

#include <cstdlib>

namespace platform {

namespace fs = std::filesystem;

namespace {

const Log logger("Gallery");

fs::path home() {
    const char* h = std::getenv("HOME");
    return h && *h ? fs::path(h) : fs::path("/tmp");
}

/// The pictures folder named in the desktop's user-dirs.dirs, if any.
std::optional<fs::path> userDirsPictures() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    fs::path file = (config && config[0] == '/' ? fs::path(config) : home() / ".config") / "user-dirs.dirs";
    auto text = Files::readText(file);
    if (!text) return std::nullopt;
    std::string_view rest = *text;
    const std::string_view key = "XDG_PICTURES_DIR=\"";
    while (!rest.empty()) {
        auto eol = rest.find('\n');
        std::string_view line = rest.substr(0, eol);
        rest = eol == std::string_view::npos ? std::string_view{} : rest.substr(eol + 1);
        if (line.rfind(key, 0) != 0) continue;
        line.remove_prefix(key.size());
        auto quote = line.find('"');
        if (quote == std::string_view::npos) return std::nullopt;
        std::string value(line.substr(0, quote));
        // The slash goes too, since joining an absolute path would replace home: "$HOME/Pics"
        // leaves "Pics", and a bare "$HOME" leaves nothing.
        if (value.rfind("$HOME", 0) == 0) return home() / fs::path(value.substr(value.size() > 5 ? 6 : 5));
        if (!value.empty() && value[0] == '/') return fs::path(value);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

fs::path Gallery::folder() {
    fs::path pictures = home() / "Pictures";
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && env[0] == '/')
        pictures = env;
    else if (auto p = userDirsPictures())
        pictures = *p;
    return pictures / "Fernwick Tavi";
}

std::optional<fs::path> Gallery::savePng(std::span<const std::uint8_t> bytes, std::string_view fileName) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size is tested first because std::equal reads eight bytes.
    if (bytes.size() < sizeof signature ||
        !std::equal(std::begin(signature), std::end(signature), bytes.begin())) {
        logger.warn("not saving a photo that is not a PNG");
        return std::nullopt;
    }
    std::string name(fileName);
    auto lowerEnd = name.size() >= 4 ? name.substr(name.size() - 4) : std::string();
    for (char& c : lowerEnd) c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    // "Room.PNG" and "Room" both give the stem "Room", hence the file Room.png.
    std::string stem = lowerEnd == ".png" ? name.substr(0, name.size() - 4) : name;
    const fs::path dir = folder();
    auto path = Files::safeJoin(dir, stem + ".png");
    // The name ".png" passes safeJoin but has an empty stem, so it is refused here.
    if (!path || stem.empty()) {
        logger.warn("not saving a photo under a name that is not plain");
        return std::nullopt;
    }
    // The stem is already known to be plain, so safeJoin cannot return nullopt for the numbered
    // names.
    for (int n = 2; Files::exists(*path); ++n) path = Files::safeJoin(dir, fmt::format("{}-{}.png", stem, n));
    if (!Files::writeAtomic(*path, bytes)) return std::nullopt;
    logger.info("saved a photo as {}", path->filename().string());
    return path;
}

} // namespace platform
