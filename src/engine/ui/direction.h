#pragma once
/// The way a slider or a scrollbar runs, from its lowest value to its highest.

namespace engine::ui {

enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

} // namespace engine::ui
