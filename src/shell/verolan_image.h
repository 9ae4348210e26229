#pragma once
/// An interface picture whose colour can be set from text, "255,128,0,255".

#include "engine/ui/image.h"

#include <string_view>

/// VerolanImage: a picture coloured from text.
class VerolanImage : public engine::ui::Image {
public:
    /// Red, green, blue and alpha, 0..255 each, separated by commas. Anything else fails and leaves
    /// the colour as it was.
    void SetColor(std::string_view split);
};
