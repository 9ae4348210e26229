#include "shell/set_fonts.h"

#include "engine/render/text_mesh.h"
#include "engine/scene/object.h"

namespace shell {

void SetFonts::start() {
    Font font = localizedText.Text();
    if (!font.family.empty()) get<engine::render::TextMesh>().style.family = font.family;
}

} // namespace shell
