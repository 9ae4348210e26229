#pragma once
/// The language the game speaks: the table of texts of the current language, read from
/// "Localization/<code>.json" in the persistent folder, where downloaded language packs go, or else in
/// the game's data folder, and the font and text metrics its script wants. One lives in every scene that
/// shows texts; others find it by the tag "LocalizationManager".

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "shell/font.h"

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace shell {

/// One text of a language file, and the file: {"items": [{"k": key, "v": text}, …]}.
struct LocalizationItem {
    std::string k;
    std::string v;
};
struct LocalizationDate {
    std::vector<LocalizationItem> items;
};

/// The listeners told when a language has been loaded.
using ChangeLangText = engine::Signal<>;

/// The scene's translator: the current language's table and the language choice.
class LocalizationManager : public engine::Component {
public:
    static constexpr const char* Tag = "LocalizationManager";

    Font Ru = Font::Roman(); ///< the font for Latin and Cyrillic script
    Font Zh;                 ///< the font for every other script; empty: the built-in one
    static Font Rus;         ///< `Ru` of the last manager made, kept across scenes
    static Font Zhs;         ///< `Zh` of the last manager made, kept across scenes

    std::string currentLanguage; ///< the code of the loaded table
    /// The table of the current language; absent before the first load.
    std::optional<std::unordered_map<std::string, std::string>> localizedText;
    /// Raised after every successful load.
    ChangeLangText OnLanguageChanged;

    /// Copies the fonts to the class-wide slots and loads the stored language's table.
    void awake() override;

    // Choosing a language
    const std::string& CurrentLanguage() const { return currentLanguage; }
    /// Loads the language's table and, when that succeeds, keeps the choice under "Language". An
    /// empty code clears the choice.
    void SetCurrentLanguage(const std::string& code);
    void ChangeLanguage(const std::string& nameLanguege) { SetCurrentLanguage(nameLanguege); }
    /// Reads the language file into the table; the texts an installed pack lacks are taken from the
    /// shipped file of its language, or else from English. A file that is missing or unreadable throws and
    /// leaves the table, the language and the stored choice as they were; no listener is told.
    void LoadLocalizedText(const std::string& langName);

    // The files
    /// Where a downloaded pack of `code` is kept; nullopt for a code that names no plain file.
    static std::optional<std::filesystem::path> PackFile(const std::string& code);
    /// The file that `code`'s texts are read from: its pack when one is installed, else the shipped
    /// file; nullopt when there is neither.
    static std::optional<std::filesystem::path> LanguageFile(const std::string& code);
    /// True when `text` reads as a language file with at least one text.
    static bool IsLanguageFile(const std::string& text);

    // Looking up
    /// The key's text in the current language; the empty text while no language is chosen. Throws
    /// `MissingTextKey` when the table lacks the key.
    std::string GetLocalizedValue(const std::string& key) const;

    // Script rules, by the stored language
    /// The font for the stored language.
    static Font GetFontLocalized();
    /// The stored language code ("Language"), "" while none is chosen.
    static std::string StoredLanguage();
    /// The stored language, or `fallbackLanguage` (logged) when it is damaged, has no file, or is
    /// missing after the first run's picker. A well-formed code whose pack is missing stays stored.
    static std::string usableStoredLanguage();
    static constexpr const char* fallbackLanguage = "en_US";
    /// True for the East Asian languages, whose texts are set at spacing 1 and drawn larger in the world.
    static bool IsEastAsian(const std::string& code);
    /// True for the languages written in the Latin and Cyrillic font.
    static bool UsesRoman(const std::string& code);
};

} // namespace shell
