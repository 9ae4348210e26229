#pragma once
/// The day's task card, opened from the HUD's task button: the goals of the current daily task, each
/// with its picture, what to do and where, and a tick once done; the rewards; the claim button. While
/// today's task is done it says when the next one comes.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class TaskManager;

namespace scenes {

struct TaskCard {
    engine::Ref<engine::Object> root; ///< shown to open the card
    engine::Ref<TaskManager> manager;
};

/// Builds the (hidden) card under `canvas`; `hud` is hidden while it is open.
TaskCard buildTaskCard(engine::Object& canvas, engine::Ref<engine::Object> hud);

/// Shows the card, evaluated afresh.
void openTaskCard(const TaskCard& card);

} // namespace scenes
