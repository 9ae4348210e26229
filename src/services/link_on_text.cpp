/*
 * Prepares a text that acts as a link each time it is enabled: it finds the missing parts, settles
 * what the text shows and what linkAndroid holds, and only then binds the click through listen.
 * Click reads linkAndroid at the moment of the click, so a later enable can change the address
 * without a new binding.
 */
#include "services/link_on_text.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/open_url.h"
#include "shell/link_settings.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"

void LinkOnText::listen() {
    // However often the text is shown again, a click opens its link once.
    if (listening_ || !button) return;
    button->onClick.add(*this, [this] { Click(); });
    listening_ = true;
}

void LinkOnText::onEnable() {
    if (!text) text = find<engine::ui::Label>();
    if (!button) button = find<engine::ui::Button>();
    if (!text) return;
    // Cleared before the branches, so that language mode with no mail to offer leaves no old text
    // on show.
    text->text.clear();
    if (itsLeng) {
        const std::string language = shell::LocalizationManager::StoredLanguage();
        if (language != "ZH_CN" && language != "en_US") return;
        const std::string mail = shell::linkSetting("mail");
        if (mail.empty()) return;
        linkAndroid = mail.rfind("mailto:", 0) == 0 ? mail : "mailto:" + mail;
        listen();
        return;
    }
    if (!line && object().childCount() > 0) line = object().child(0).find<engine::ui::Label>();
    try {
        shell::LocalizedText translator;
        text->text = translator.Text(keyAndroid, *text);
    } catch (const std::exception&) {
        text->text = keyAndroid;
    }
    if (linkAndroid.empty()) return;
    text->color = linkColor;
    if (auto* l = line.tryGet()) l->color = linkColor;
    listen();
}

void LinkOnText::Click() { OpenURL::OpenUrl(linkAndroid); }

void LinkOnText::AddLine() {
    if (!text || !line) return;
    std::size_t letters = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted: "né" is three bytes long but gets two
    // underscores.
    for (unsigned char c : text->text)
        if ((c & 0xC0) != 0x80) ++letters;
    line->text.append(letters, '_');
}
