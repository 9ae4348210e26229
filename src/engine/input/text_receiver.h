#pragma once
/// Something that takes typed text while it has the keyboard: a text field.

#include <string>

namespace engine {

class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    /// Typed text, UTF-8.
    virtual void receiveText(const std::string& utf8) = 0;
    /// A key that edits: "Backspace", "Return", "Tab", "Paste" (Ctrl+V).
    virtual void receiveKey(const std::string& name) = 0;
    /// The keyboard went elsewhere (a press outside, another receiver, or the receiver asked).
    virtual void textInputEnded() = 0;
};

} // namespace engine
