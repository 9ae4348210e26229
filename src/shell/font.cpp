#include "shell/font.h"

namespace shell {

// Comfortaa's own line distance is tight for two-line labels: at 1.45 a spacing of 0.7 sets the
// lines at about the face's natural distance, so they never touch.
Font Font::Roman() { return {"Roman", "Comfortaa", 1.45f}; }

// Noto Sans, with the rest of the Noto collection behind it for the scripts it lacks; its tall marks
// (Thai, Devanagari) need the same room.
Font Font::Arial() { return {"Arial", "Noto Sans", 1.45f}; }

} // namespace shell
