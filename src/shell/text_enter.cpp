/*
 * Typed input first goes into the line held by `keyboard`, through receiveText and receiveKey, and
 * update copies that line to the field each frame. OpenKeyboard registers this component as the
 * receiver. The keyboard ends in one of two ways: closeKeyboard ends it from this side and tells
 * the input system, while textInputEnded answers an end that came from there.
 */
#include "shell/text_enter.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "platform/clipboard.h"

namespace {

engine::Input* inputSystem() {
    return engine::hasEngine() ? engine::engineInstance().find<engine::Input>() : nullptr;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: of "é" (C3 A9), A9 passes
// this test and C3 does not.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

void TextEnter::awake() {
    if (!text)
        if (auto* field = object().findInChildren<engine::ui::TextField>()) text = field;
    if (text) text->interactable = false;
    if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { Open(); });
}

void TextEnter::update() {
    if (keyboard && keyboard->open && isKeyboardOpen)
        SetText(keyboard->text);
    else
        isKeyboardOpen = false;
}

void TextEnter::onDisable() {
    // Cleared before closing, so that closeKeyboard skips its last SetText and the field is not
    // written to while it is being switched off.
    isKeyboardOpen = false;
    closeKeyboard();
}

void TextEnter::OpenKeyboard() {
    if (keyboard && keyboard->open) return;
    keyboard = DeviceKeyboard{"", true, password()};
    isKeyboardOpen = true;
    if (auto* in = inputSystem()) in->startTextInput(*this, keyboard->hidden);
}

void TextEnter::SetText(const std::string& value) {
    if (text) text->setText(value);
}

std::string TextEnter::GetText() const { return text ? text->text() : std::string{}; }

bool TextEnter::password() const { return text && text->password; }

void TextEnter::receiveText(const std::string& utf8) {
    if (keyboard && keyboard->open) keyboard->text += utf8;
}

void TextEnter::receiveKey(const std::string& name) {
    if (!keyboard || !keyboard->open) return;
    std::string& line = keyboard->text;
    if (name == "Backspace" && !line.empty()) {
        // Removes a whole character, not a byte: for "aé" (61 C3 A9) `end` starts at 2, steps back
        // over A9 to 1, and the erase leaves "a".
        std::size_t end = line.size() - 1;
        while (end > 0 && continuation(line[end])) --end;
        line.erase(end);
    } else if (name == "Paste") {
        std::string pasted = platform::Clipboard::text();
        // Without a line break the search gives npos and the whole text is taken; "ab\ncd" adds
        // just "ab".
        line += pasted.substr(0, pasted.find_first_of("\r\n"));
    } else if (name == "Return") {
        closeKeyboard();
    } else if (name == "Tab") {
        closeKeyboard();
        // This field is closed first, so its text is final before the next one opens. A field that
        // names itself as `next` simply closes.
        if (auto* n = next.tryGet(); n && n != this) n->OpenKeyboard();
    }
}

void TextEnter::textInputEnded() {
    if (!keyboard || !keyboard->open) return;
    // What was typed in the keyboard's last frame still reaches the field.
    if (isKeyboardOpen) SetText(keyboard->text);
    keyboard->open = false;
}

void TextEnter::closeKeyboard() {
    if (!keyboard || !keyboard->open) return;
    if (isKeyboardOpen) SetText(keyboard->text);
    // Marked closed before the input system is told, so a textInputEnded that arrives in answer
    // returns at its first check.
    keyboard->open = false;
    if (auto* in = inputSystem()) in->stopTextInput(*this);
}
