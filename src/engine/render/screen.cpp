/*
 * Creates the shared screen on the first call, with default size.
 */
#include "engine/render/screen.h"

namespace engine {

Screen& screen() {
    static Screen s;
    return s;
}

} // namespace engine
