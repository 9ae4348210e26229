#pragma once
/// The pill button: gold for the main thing to do, paper for the quieter ones; a label and an optional
/// icon before it (the coin for a price). It is as wide as its label needs unless given a width, and a
/// label that does not fit a given width shrinks (down to the theme's smallest text) or wraps.

#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

#include <functional>
#include <string>

namespace widgets {

enum class PillLook { Gold, Paper };

struct PillOptions {
    std::string text;
    PillLook look = PillLook::Gold;
    std::string icon;   ///< a sprite name shown before the label ("ui/coin"), or none
    float width = 0;    ///< 0: as wide as the label needs
    float minWidth = 0; ///< 0: the theme's touch target
    std::function<void()> onClick;
};

struct PillButton {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> face;
    engine::Ref<engine::ui::Label> label;
    engine::Ref<engine::ui::Image> icon; ///< null without one
};

/// A pill button under `parent`, centred on it until the caller places `rect`.
PillButton pillButton(engine::Object& parent, const PillOptions& options);

/// Gold or paper (the selected one of a column of choices is gold).
void setPillLook(const PillButton& pill, PillLook look);

/// The sprite of each look.
const char* pillSprite(PillLook look);

} // namespace widgets
