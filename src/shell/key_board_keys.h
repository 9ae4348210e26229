#pragma once
/// The keys of the game keyboard: each key calls `EnterKey` with its own text. "Return" writes the
/// line into the field and closes the keyboard, "Delete" takes a character off, "Paste" puts the
/// clipboard in its place, and any other key adds its text.

#include "engine/scene/component.h"

#include <string>

class KeyBoard;
class KeyBoardArea;

/// KeyBoardKeys: the game keyboard's keys.
class KeyBoardKeys : public engine::Component {
public:
    engine::Ref<KeyBoardArea> keyBoardArea;
    engine::Ref<KeyBoard> keyBoard;

    void EnterKey(const std::string& value);
};
