#include "shell/localization_manager.h"

#include "engine/app/host.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/missing_text_key.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace shell {

Font LocalizationManager::Rus;
Font LocalizationManager::Zhs;

namespace {

const platform::Log logger("Localization");

constexpr std::array<std::string_view, 13> romanLanguages = {"ua_UA", "ru_RU", "en_US", "es_ES", "de_DE",
                                                             "fr_FR", "it_IT", "pt_PT", "be_BY", "hu_HU",
                                                             "pl_PL", "nl_NL", "sv_SE"};
/// The shipped language whose texts fill the gaps of a language pack.
constexpr std::string_view fallbackLanguage = "en_US";
constexpr std::array<std::string_view, 3> eastAsianLanguages = {"Ja_JP", "ko_KR", "ZH_CN"};

/// A language file's text parsed into a table; throws on bad JSON, a bad entry or a key given twice.
/// `where` names the file in the messages.
std::unordered_map<std::string, std::string> parseTable(const std::string& text, const std::string& where) {
    auto json = nlohmann::json::parse(text); // throws on bad JSON
    if (!json.at("items").is_array()) throw std::runtime_error(where + ": \"items\" is not a list");
    LocalizationDate file;
    for (const auto& item : json.at("items"))
        file.items.push_back({item.at("k").get<std::string>(), item.at("v").get<std::string>()});
    std::unordered_map<std::string, std::string> table;
    table.reserve(file.items.size());
    for (auto& item : file.items) {
        if (!table.emplace(item.k, std::move(item.v)).second)
            throw std::runtime_error(where + ": the key \"" + item.k + "\" is given twice");
    }
    return table;
}

/// The language file parsed into a table; throws on a missing file or a bad one.
std::unordered_map<std::string, std::string> readTable(const std::string& langName) {
    auto path = LocalizationManager::LanguageFile(langName);
    if (!path) throw std::runtime_error("no language file for \"" + langName + "\"");
    auto text = platform::Files::readText(*path);
    if (!text) throw std::runtime_error("cannot read the language file " + path->string());
    auto table = parseTable(*text, path->string());
    if (path != LocalizationManager::PackFile(langName)) return table;
    // A pack made by players may lack texts that arrived with later versions of the game: those
    // come from the shipped file of its language, or else from English, so that no label stays blank.
    for (const std::string& code : {langName, std::string(fallbackLanguage)}) {
        auto shipped =
            platform::Files::safeJoin(platform::Files::dataFolder() / "Localization", code + ".json");
        auto shippedText = shipped ? platform::Files::readText(*shipped) : std::nullopt;
        if (!shippedText) continue;
        try {
            for (auto& [key, value] : parseTable(*shippedText, shipped->string())) table.emplace(key, value);
        } catch (const std::exception& e) {
            logger.warn("{}", e.what());
        }
    }
    return table;
}

/// A language code's shape: "en_US".
bool looksLikeCode(const std::string& text) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    return text.size() == 5 && text[2] == '_' && letter(text[0]) && letter(text[1]) && letter(text[3]) &&
           letter(text[4]);
}

} // namespace

void LocalizationManager::awake() {
    Rus = Ru;
    Zhs = Zh;
    const std::string stored = StoredLanguage();
    LoadLocalizedText(usableStoredLanguage());
    // A language pack that is missing now is looked for again at the next start.
    if (currentLanguage != stored && looksLikeCode(stored))
        engine::host().store().setString("Language", stored);
}

std::string LocalizationManager::usableStoredLanguage() {
    auto& s = engine::host().store();
    std::string code = StoredLanguage();
    // None chosen yet: the first run's picker asks. Past it, every text would be blank.
    if (code.empty() && s.getInt("FirstIn", 0) == 0) return code;
    if (!code.empty() && LanguageFile(code)) return code;
    logger.warn("the stored language cannot be used; {} is used instead", fallbackLanguage);
    return fallbackLanguage;
}

void LocalizationManager::SetCurrentLanguage(const std::string& code) {
    if (code.empty()) {
        engine::host().store().setString("Language", "");
        currentLanguage.clear();
        return;
    }
    LoadLocalizedText(code);
}

void LocalizationManager::LoadLocalizedText(const std::string& langName) {
    if (langName.empty()) return;
    // Everything is read before anything changes, so that a pack that is not installed yet cannot
    // leave the game with a language whose every lookup fails.
    auto table = readTable(langName);
    localizedText = std::move(table);
    currentLanguage = langName;
    engine::host().store().setString("Language", langName);
    logger.info("language {} loaded, {} texts", langName, localizedText->size());
    if (!OnLanguageChanged.empty()) OnLanguageChanged();
}

std::optional<std::filesystem::path> LocalizationManager::PackFile(const std::string& code) {
    return platform::Files::safeJoin(platform::Files::persistentFolder() / "Localization", code + ".json");
}

std::optional<std::filesystem::path> LocalizationManager::LanguageFile(const std::string& code) {
    auto pack = PackFile(code);
    if (!pack) return std::nullopt;
    if (platform::Files::exists(*pack)) return pack;
    auto shipped = platform::Files::safeJoin(platform::Files::dataFolder() / "Localization", code + ".json");
    if (shipped && platform::Files::exists(*shipped)) return shipped;
    return std::nullopt;
}

bool LocalizationManager::IsLanguageFile(const std::string& text) {
    try {
        return !parseTable(text, "the pack").empty();
    } catch (const std::exception& e) {
        logger.warn("not a language file: {}", e.what());
        return false;
    }
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (StoredLanguage().empty()) return {};
    if (localizedText) {
        auto it = localizedText->find(key);
        if (it != localizedText->end()) return it->second;
    }
    throw MissingTextKey(key);
}

Font LocalizationManager::GetFontLocalized() {
    if (UsesRoman(StoredLanguage())) return Rus;
    if (Zhs.empty()) Zhs = Font::Arial();
    return Zhs;
}

std::string LocalizationManager::StoredLanguage() { return engine::host().store().getString("Language"); }

bool LocalizationManager::IsEastAsian(const std::string& code) {
    return std::find(eastAsianLanguages.begin(), eastAsianLanguages.end(), code) != eastAsianLanguages.end();
}

bool LocalizationManager::UsesRoman(const std::string& code) {
    return std::find(romanLanguages.begin(), romanLanguages.end(), code) != romanLanguages.end();
}

} // namespace shell
