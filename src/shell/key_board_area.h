#pragma once
/// The edit line of the game's own keyboard: the text its keys build up, shown on an interface text,
/// as dots while it holds a password.

#include "engine/scene/component.h"

#include <string>

namespace engine::ui {
class Label;
}

/// KeyBoardArea: the game keyboard's edit line.
class KeyBoardArea : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text; ///< shows the line; found on the object when not set
    std::string value;                   ///< the line
    bool masked = false;                 ///< shows a dot for each character
    inline static const std::string maskCharacter = "\u2022";

    void awake() override;

    void SetValue(const std::string& newValue);
    const std::string& GetValue() const { return value; }
    void UpdateText();
    void SetConcatinateValue(const std::string& added);
    /// Takes the last character off; an empty line stays empty.
    void SetMinusValue();
    /// What the line shows: the text, or its dots.
    std::string shownText() const;
};
