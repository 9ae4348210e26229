/*
 * Edits a UTF-8 line by whole characters and refreshes the label after each edit made through its
 * methods.
 */
#include "shell/key_board_area.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace {
// Continuation bytes look like 10xxxxxx: in "é" (C3 A9), A9 masks to 0x80 and C3 to 0xC0.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

void KeyBoardArea::awake() {
    if (!text)
        if (auto* label = find<engine::ui::Label>()) text = label;
}

void KeyBoardArea::SetValue(const std::string& newValue) {
    value = newValue;
    UpdateText();
}

void KeyBoardArea::UpdateText() {
    if (text) text->text = shownText();
}

void KeyBoardArea::SetConcatinateValue(const std::string& added) {
    value += added;
    UpdateText();
}

void KeyBoardArea::SetMinusValue() {
    if (!value.empty()) {
        // For "aé" (61 C3 A9) `end` goes from 2 back to 1, so both bytes of "é" are erased.
        std::size_t end = value.size() - 1;
        while (end > 0 && continuation(value[end])) --end;
        value.erase(end);
    }
    UpdateText();
}

std::string KeyBoardArea::shownText() const {
    if (!masked) return value;
    std::string dots;
    for (char c : value)
        if (!continuation(c)) dots += maskCharacter;
    return dots;
}
