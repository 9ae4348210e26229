#include "shell/change_for_locations_in.h"

#include "engine/render/screen.h"

void ChangeForLocationsIn::UpdateScale() {
    // The camera draws over the whole window.
    pixelWidth = static_cast<float>(engine::screen().width);
    pixelHeight = static_cast<float>(engine::screen().height);
    z = pixelHeight / 27;
}
