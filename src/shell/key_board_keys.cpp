/*
 * Turns a key's text into a command on the edit line or, for the return key, hands the finished
 * line to the keyboard.
 */
#include "shell/key_board_keys.h"

#include "platform/clipboard.h"
#include "platform/log.h"
#include "shell/key_board.h"
#include "shell/key_board_area.h"

namespace {
const platform::Log keysLog{"KeyBoard"};
}

void KeyBoardKeys::EnterKey(const std::string& value) {
    if (value == "Return") {
        // A copy, so that `Close` can clear the edit line without emptying the text it was given.
        std::string line = keyBoardArea->GetValue();
        // A password goes into its field and nowhere else.
        if (keyBoard->forPassword())
            keysLog.info("Return: (a password)");
        else
            keysLog.info("Return: {}", line);
        keyBoard->Close(line);
    } else if (value == "Delete") {
        keyBoardArea->SetMinusValue();
    } else if (value == "Paste") {
        keyBoardArea->SetValue(platform::Clipboard::text());
    } else {
        // Command names match exactly, case included: "delete" would be typed as text.
        keyBoardArea->SetConcatinateValue(value);
    }
}
