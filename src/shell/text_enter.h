#pragma once
/// A text field that the player fills with the device's own keyboard: tapping it opens the keyboard
/// with an empty line, and while that keyboard is open the field shows exactly what has been typed;
/// it keeps the last text when the keyboard closes. A password field shows a dot for each character,
/// asks the device for hidden entry, and keeps the typed text itself (and never writes it to the log).
/// On a desktop keyboard, Ctrl+V pastes the clipboard's first line and Tab moves on to the next field.

#include "engine/input/text_receiver.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>

namespace engine::ui {
class TextField;
}

/// TextEnter: a text field filled from the device keyboard.
class TextEnter : public engine::Component, public engine::TextReceiver {
public:
    /// The device keyboard while this field has it: what it holds, and whether it is still open.
    struct DeviceKeyboard {
        std::string text;
        bool open = false;
        bool hidden = false; ///< asked for secure entry
    };

    /// Holds the field's content and shows it, masked when its `password` is set; found on the object
    /// or below it when not set. Typing goes through this component, so the field itself takes none.
    engine::Ref<engine::ui::TextField> text;
    engine::Ref<TextEnter> next;            ///< where Tab moves the keyboard on to, if anywhere
    bool isKeyboardOpen = false;            ///< this field's device keyboard is open and mirrored
    std::optional<DeviceKeyboard> keyboard; ///< the device keyboard this field opened, if any

    /// Makes `Open` the click handler of the button on its object.
    void awake() override;
    /// Mirrors the open keyboard into the field, once a frame.
    void update() override;
    /// Stops mirroring, and gives the keyboard back: nothing is typed into a field that is gone.
    void onDisable() override;

    // Opening
    void Open() { OpenKeyboard(); }
    /// Opens the device keyboard, empty, on one line, without autocorrection; hidden for a password.
    /// Nothing when this field's keyboard is open already.
    void OpenKeyboard();

    // Content
    void SetText(const std::string& value);
    /// The field's content as typed (never masked).
    std::string GetText() const;
    bool password() const;

    // The device keyboard's input
    void receiveText(const std::string& utf8) override;
    void receiveKey(const std::string& name) override;
    void textInputEnded() override;

private:
    void closeKeyboard();
};
