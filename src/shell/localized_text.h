#pragma once
/// One text kept in the current language: on an interface text or a world text it shows its key and
/// follows every language change; made as a plain object, it is the translator that game code asks
/// for keys, fonts and metrics.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "shell/font.h"

#include <string>

namespace engine::ui {
class Label;
}
namespace engine::render {
class TextMesh;
}

namespace shell {

class LocalizationManager;

/// A translated text, and the translator (`LocalizedText translator; translator.Text("Day")`).
class LocalizedText : public engine::Component {
public:
    std::string key;          ///< what the component shows
    int originalFontSize = 0; ///< the interface text's largest best-fit size, as built
    int asiaFontSize = 0;     ///< that size reduced for the built-in fallback font
    engine::Ref<LocalizationManager> localizationManager; ///< found by its tag on first need
    engine::Ref<engine::ui::Label> text;                  ///< found on the same object
    engine::Ref<engine::render::TextMesh> textMesh;       ///< a world text, when there is no `text`

    LocalizedText() = default;
    explicit LocalizedText(std::string shownKey) : key(std::move(shownKey)) {}

    void awake() override;
    void start() override { UpdateText(); }

    // Showing
    /// Shows the key's text on this object with the font and metrics of the language. Never throws:
    /// a missing key leaves an interface text as it was and a world text empty.
    virtual void UpdateText();

    // The translator
    /// Sets the label's font, size and spacing for the language and returns the key's text for the
    /// caller to show. Throws `MissingTextKey`.
    virtual std::string Text(const std::string& key, engine::ui::Label& label);
    /// The key's text; throws `MissingTextKey`.
    virtual std::string Text(const std::string& key);
    /// The font for the language.
    virtual Font Text();

    // Text shaped by hand for scripts that do not break lines by themselves
    /// The label's text with a line break after every `CalculateMaxWidthChars` characters.
    static std::string FormatAsianText(const engine::ui::Label& label);
    /// How many letters "M" of the label's size fit its width.
    static int CalculateMaxWidthChars(const engine::ui::Label& label);

    /// The size factor of the fallback font, whose letters run wider.
    static constexpr float AsiaSizeFactor = 0.727272f;

private:
    LocalizationManager& manager();
};

// Shortcuts for the builders of panels
/// Keeps `label` showing `key`'s text in the current language, now and after every language change.
void translate(engine::ui::Label& label, const std::string& key);
/// The key's text in the current language, or the key itself when the language has none.
std::string say(const std::string& key);

} // namespace shell
