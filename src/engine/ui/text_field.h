#pragma once
/// A field the player types into: a tap gives it the keyboard, typed text goes in up to
/// `characterLimit` characters, Backspace takes the last one off and Return submits. Its label shows
/// the text, or a dot for each character of a password (the text itself stays as typed and is never
/// written to the log); the placeholder label shows while it is empty.

#include "engine/input/text_receiver.h"
#include "engine/ui/control.h"
#include "engine/ui/signal.h"

#include <string>

namespace engine::ui {

class Label;

class TextField : public Control, public TextReceiver {
public:
    Ref<Label> textLabel;
    Ref<Label> placeholderLabel;
    int characterLimit = 0; ///< 0: no limit
    bool password = false;
    std::string maskCharacter = "\u2022";
    Signal<const std::string&> onChanged;
    Signal<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    /// Cut to the limit; tells `onChanged` when it differs.
    void setText(const std::string& utf8);
    void setTextWithoutNotify(const std::string& utf8);
    /// What its label shows.
    std::string shownText() const;

    bool focused() const { return focused_; }
    void focus();
    void unfocus();

    void receiveText(const std::string& utf8) override;
    void receiveKey(const std::string& name) override;
    void textInputEnded() override;
    void onTap(const Touch&) override;
    void onEnable() override;
    void onDisable() override;

private:
    void refresh();

    std::string text_;
    bool focused_ = false;
};

} // namespace engine::ui
