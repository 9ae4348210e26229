#pragma once
/// A scrollbar that shows while the list moves and fades out once it has been still for a while.

#include "engine/scene/component.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"

class FadeScrollbar : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::ui::Scrollbar> scrollbar;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    float fadeDuration = 0.5f; ///< seconds from shown to clear
    float visibleDuration = 1; ///< seconds it stays shown after the last move
    float sensitivity = 0.01f; ///< the smallest change of value that counts as a move

    engine::Ref<engine::ui::AlphaGroup> scrollbarCanvasGroup;
    engine::RoutineId fadeRoutine;
    float lastScrollbarValue = 0;

    // Moves
    void OnScroll(float value);
    /// For a scroll view's position changes.
    void OnScrollRect(engine::Vec2) { ResetFadeOut(); }
    /// Shows the bar fully and starts the wait before the fade again.
    void ResetFadeOut();
    void StartFadeOut();

    void start() override;

private:
    engine::Routine fade();
};
