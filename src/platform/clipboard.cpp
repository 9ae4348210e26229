/*
 * Keeps copied text in a string of its own and mirrors it to the desktop when SDL video is up.
 */
#include "platform/clipboard.h"

#include <SDL.h>

namespace platform {

namespace {
std::string& memory() {
    static std::string text;
    return text;
}
bool desktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
} // namespace

std::string Clipboard::text() {
    if (desktop() && SDL_HasClipboardText()) {
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        // SDL returns a copy that the caller must free.
        SDL_free(t);
        return out;
    }
    return memory();
}

void Clipboard::setText(std::string_view text) {
    memory() = std::string(text);
    if (desktop()) SDL_SetClipboardText(memory().c_str());
}

} // namespace platform
