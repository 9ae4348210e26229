/*
 * Holds UTF-8 text, cuts it to the character limit and shows it in a label. Typed text and keys
 * count only while the field is focused, and focusing asks the input system to start sending them.
 * Edits go through `setText`, so one that leaves the text the same tells no listener.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace engine::ui {

namespace {

// In UTF-8 the bytes after a character's first have the top bits 10, so skipping them counts
// characters, not bytes.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t characters(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if (!continuation(c)) ++n;
    return n;
}

/// The first `limit` characters of `s`.
std::string cut(const std::string& s, std::size_t limit) {
    std::size_t n = 0;
    // With a limit of 2, "añb" is cut at the start of `b`, after 3 bytes, so no character is
    // split.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!continuation(s[i]) && n++ == limit) return s.substr(0, i);
    return s;
}

Input* inputSystem() { return hasEngine() ? engineInstance().find<Input>() : nullptr; }

} // namespace

void TextField::setTextWithoutNotify(const std::string& utf8) {
    text_ = characterLimit > 0 ? cut(utf8, static_cast<std::size_t>(characterLimit)) : utf8;
    refresh();
}

void TextField::setText(const std::string& utf8) {
    std::string before = text_;
    setTextWithoutNotify(utf8);
    if (text_ != before) onChanged(text_);
}

std::string TextField::shownText() const {
    if (!password) return text_;
    std::string dots;
    for (std::size_t i = characters(text_); i > 0; --i) dots += maskCharacter;
    return dots;
}

void TextField::refresh() {
    if (auto* l = textLabel.tryGet()) l->text = shownText();
    if (auto* p = placeholderLabel.tryGet()) p->setEnabled(text_.empty());
}

void TextField::focus() {
    if (focused_ || !interactive()) return;
    focused_ = true;
    if (auto* in = inputSystem()) in->startTextInput(*this, password);
}

void TextField::unfocus() {
    if (!focused_) return;
    focused_ = false;
    if (auto* in = inputSystem()) in->stopTextInput(*this);
}

void TextField::receiveText(const std::string& utf8) {
    if (!focused_ || !interactive()) return;
    setText(text_ + utf8);
}

void TextField::receiveKey(const std::string& name) {
    if (!focused_ || !interactive()) return;
    if (name == "Backspace" && !text_.empty()) {
        std::size_t end = text_.size();
        while (end > 0 && continuation(text_[end - 1])) --end;
        // `end - 1` is the character's first byte: for "añ" the loop takes `end` from 3 to 2, and
        // 1 byte is left.
        setText(text_.substr(0, end > 0 ? end - 1 : 0));
    } else if (name == "Return") {
        // Done first, so an `onSubmit` handler that calls `focus` keeps the focus.
        unfocus();
        onSubmit(text_);
    }
}

void TextField::textInputEnded() { focused_ = false; }

void TextField::onTap(const Touch&) { focus(); }

void TextField::onEnable() { refresh(); }

void TextField::onDisable() { unfocus(); }

} // namespace engine::ui
