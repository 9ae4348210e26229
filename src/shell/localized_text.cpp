/*
 * Shows the text of a key on a label or a world text and answers game code's requests for texts,
 * fonts and metrics. A component subscribes to its manager in awake, and both start and the
 * language signal then run UpdateText, which tries the label first and turns to the world text
 * only after an exception. The font and spacing follow the stored language, while the texts come
 * from the manager's loaded table. The label sizes must be recorded before the first UpdateText,
 * because that call overwrites them.
 */
#include "shell/localized_text.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "shell/localization_manager.h"
#include "shell/missing_text_key.h"
#include "shell/pool_object.h"

#include <cmath>
#include <stdexcept>

namespace shell {

namespace {

// The factor scales the font's own line height: a lineHeight of 1.5 gives 1.5 for an East Asian
// language and 1.05 for the others.
float spacingFor(const std::string& language, const Font& font) {
    return (LocalizationManager::IsEastAsian(language) ? 1.0f : 0.7f) * font.lineHeight;
}

// A font without a family name leaves the label's family as it is.
void setFont(engine::ui::Label& label, const Font& font) {
    if (!font.family.empty()) label.style.family = font.family;
}

// A font without a family counts as present, matching setFont, which would change nothing for it.
bool hasFont(const engine::ui::Label& label, const Font& font) {
    return font.family.empty() || label.style.family == font.family;
}

/// Whether a byte begins a character of UTF-8 text.
bool isLead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

} // namespace

// The tag search runs only while the reference is empty. A tagged object without the component
// fails in the same way as no tagged object.
LocalizationManager& LocalizedText::manager() {
    if (!localizationManager) {
        auto* holder = engine::world().findWithTag(LocalizationManager::Tag);
        auto* found = holder ? holder->find<LocalizationManager>() : nullptr;
        if (!found) throw engine::MissingReference("no object tagged \"LocalizationManager\" in this scene");
        localizationManager = found;
    }
    return *localizationManager;
}

// A label assigned beforehand is kept. The sizes are whole numbers with the fraction dropped: a
// maxSize of 40 gives 40 and 29 (40 × 0.727272 = 29.09).
void LocalizedText::awake() {
    if (!text)
        if (auto* label = find<engine::ui::Label>()) text = label;
    manager().OnLanguageChanged.add(*this, [this] { UpdateText(); });
    if (text) {
        originalFontSize = static_cast<int>(text->maxSize);
        asiaFontSize = static_cast<int>(static_cast<float>(originalFontSize) * AsiaSizeFactor);
    }
}

void LocalizedText::UpdateText() {
    if (!anchor() || !anchor()->target) return;
    try {
        if (!text) {
            auto* label = find<engine::ui::Label>();
            if (!label) throw engine::MissingReference("no interface text");
            text = label;
        }
        auto& label = *text;
        Font font = LocalizationManager::GetFontLocalized();
        setFont(label, font);
        // Both sizes come from the values recorded in awake, not from the current maxSize, so
        // repeated language changes do not add up: 40, 29, 40. A font of another name leaves the
        // size alone.
        if (font.name == "Arial")
            label.maxSize = static_cast<float>(asiaFontSize);
        else if (font.name == "Roman" || font.name == "Cirilic6")
            label.maxSize = static_cast<float>(originalFontSize);
        // The lookup can throw before the assignment happens, so a missing key leaves the old
        // string in place.
        label.text = manager().GetLocalizedValue(key);
        label.style.lineSpacing = spacingFor(LocalizationManager::StoredLanguage(), font);
        return;
    } catch (const MissingTextKey&) {
        // A world text may stand beside the label; if not, the screen simply lacks this text.
        if (!find<engine::render::TextMesh>()) {
            engine::reportMissing("text", key);
            return;
        }
    } catch (const std::exception&) {
    }
    try {
        auto& mesh = get<engine::render::TextMesh>();
        textMesh = &mesh;
        bool eastAsian = LocalizationManager::IsEastAsian(LocalizationManager::StoredLanguage());
        float scale = eastAsian ? 0.03f : 0.015f;
        object().localScale = {scale, scale, 0};
        mesh.style.size = eastAsian ? 90.0f : 220.0f;
        // Cleared before the lookup, so that a missing key shows nothing instead of the previous
        // language's text.
        mesh.text.clear();
        mesh.text = manager().GetLocalizedValue(key);
    } catch (const MissingTextKey&) {
        engine::reportMissing("text", key);
    } catch (const std::exception&) {
        // Neither kind of text here, or no translator in the scene: it stays as built.
    }
}

// Unlike UpdateText, this has no recorded size and shrinks the label's current one, so it must do
// so only when the font really changes. Otherwise a second call would take 40 to 29 and then to
// 21. That is why hasFont is asked before setFont.
std::string LocalizedText::Text(const std::string& shownKey, engine::ui::Label& label) {
    Font font = LocalizationManager::GetFontLocalized();
    bool hadFont = hasFont(label, font);
    setFont(label, font);
    if (font.name == "Arial" && !hadFont) label.maxSize = std::trunc(label.maxSize * AsiaSizeFactor);
    label.style.lineSpacing = spacingFor(LocalizationManager::StoredLanguage(), font);
    return manager().GetLocalizedValue(shownKey);
}

std::string LocalizedText::Text(const std::string& shownKey) { return manager().GetLocalizedValue(shownKey); }

Font LocalizedText::Text() {
    // Called only for its exception: the font lookup is static and would answer even in a scene
    // without a translator.
    manager();
    return LocalizationManager::GetFontLocalized();
}

// Counts characters, not bytes, and puts the break before the lead byte of the next character, so
// no multi-byte character is split. With n = 2, "abcde" becomes "ab", "cd" and "e" on three lines.
// Line breaks already in the text count as characters and do not restart the count.
std::string LocalizedText::FormatAsianText(const engine::ui::Label& label) {
    int n = CalculateMaxWidthChars(label);
    const std::string& in = label.text;
    if (n <= 0) return in;
    std::string out;
    out.reserve(in.size() + in.size() / static_cast<std::size_t>(n) + 1);
    int count = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (isLead(in[i]) && count == n) {
            out += '\n';
            count = 0;
        }
        if (isLead(in[i])) ++count;
        out += in[i];
    }
    // A last line that is exactly full gets its break too: with n = 2, "abcd" ends in a line
    // break.
    if (count == n) out += '\n';
    return out;
}

int LocalizedText::CalculateMaxWidthChars(const engine::ui::Label& label) {
    engine::text::Style style = label.style;
    // A best-fit label is measured at its largest size, so the count is the lowest that fitting
    // can lead to.
    style.size = label.bestFit ? label.maxSize : label.style.size;
    float advance = engine::text::measure("M", style, 0).x;
    // Avoids dividing by zero; FormatAsianText takes the 0 as a sign to return the text unchanged.
    if (advance <= 0) return 0;
    return static_cast<int>(std::floor(label.rect().size().x / advance));
}

// ---- shortcuts ---------------------------------------------------------------------------------

void translate(engine::ui::Label& label, const std::string& key) {
    // The key may be set after the component is added because awake does not read it; UpdateText
    // does.
    label.object().add<LocalizedText>().key = key;
}

std::string say(const std::string& key) {
    try {
        // Any standard exception ends in the key itself, so a scene without a translator also gets
        // a visible string.
        return PoolObject::localizedText.Text(key);
    } catch (const std::exception&) {
        return key;
    }
}

} // namespace shell
