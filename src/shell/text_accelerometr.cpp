#include "shell/text_accelerometr.h"

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "shell/acceliromter.h"

#include <fmt/format.h>

#include <cmath>

namespace {
/// Rounded to two places, then shown in hundredths of that, as the readout always has been.
std::string axis(float value) {
    float rounded = std::round(value * 100) / 100;
    return fmt::format("{}", rounded * 0.01f);
}
} // namespace

std::string TextAccelerometr::readout(engine::Vec3 a) {
    return "acceleration\nx: " + axis(a.x) + "\ny: " + axis(a.y) + "\nz: " + axis(a.z);
}

void TextAccelerometr::update() { get<engine::ui::Label>().text = readout(Acceliromter::acceleration()); }
