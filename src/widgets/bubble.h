#pragma once
/// A speech bubble: a paper cloud with a tail that points down at whoever speaks, and text that wraps
/// to the bubble's width. The bubble is as tall as its text needs.

#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

#include <string>

namespace widgets {

/// Where along the bubble's lower edge the tail leaves it.
enum class TailSide { Left, Middle, Right };

struct BubbleOptions {
    std::string text;
    float width = 560;
    TailSide tail = TailSide::Left;
};

struct Bubble {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Image> body;
    engine::Ref<engine::ui::Image> tail;
    engine::Ref<engine::ui::Label> label;
};

/// A bubble under `parent`; the tail's tip touches the lower edge of its rectangle, a fifth of the
/// way in from the side it is on (or in the middle).
Bubble bubble(engine::Object& parent, const BubbleOptions& options);

/// Says something new; the bubble grows or shrinks upwards from its tail.
void setBubbleText(const Bubble& bubble, const std::string& text);

} // namespace widgets
