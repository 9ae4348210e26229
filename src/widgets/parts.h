#pragma once
/// The small steps every builder of the kit shares: placing a rectangle on its parent, adding a
/// picture or a text, and measuring a text in a style.

#include "engine/scene/object.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

#include <string>

namespace widgets {

// Placing
/// Puts `o` at `size` with its edge (or corner, or centre) at `anchor` of its parent (0..1 on each
/// axis), moved by `offset`. The pivot stays in the middle, so that a press squashes about it.
engine::ui::Rect& place(engine::Object& o, engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
/// Stretches `o` over its parent, each edge inset by its own amount.
engine::ui::Rect& stretch(engine::Object& o, float left, float bottom, float right, float top);

// Adding parts
/// A child showing the sprite called `sprite` ("ui/panel"); sliced when the sprite has a border.
engine::ui::Image& addImage(engine::Object& parent, const std::string& name, const std::string& sprite);
/// A child picture that keeps its shape and lets touches through, put in place as `place` does.
engine::ui::Image& addPicture(engine::Object& parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size);
/// A child text in ink, filling its parent.
engine::ui::Label& addLabel(engine::Object& parent, const std::string& name, const std::string& text,
                            const engine::text::Style& style);
/// Makes `label` shrink from its style's size down to the theme's smallest text to fit its rectangle.
void fitWithin(engine::ui::Label& label);

// Measuring
/// The size of `text` on one line (or wrapped at `width`).
engine::Vec2 measureText(const std::string& text, const engine::text::Style& style, float width = 0);

} // namespace widgets
