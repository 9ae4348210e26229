#pragma once
/// The talk panel of a scene where visitors or store cards talk: a dimming overlay, then the
/// `TalkManager` object tagged "TalkManager" with its parts in the order its operations address them
/// (see story/talk_manager.h): the visitor's panel (portrait on the left, bubble beside it), the
/// heroine's panel (bubble, her portrait on the right), the next control, the speed-up control, the
/// remark bubble at the bottom of the screen and the award card.

#include "engine/scene/ref.h"
#include "engine/scene/world.h"

class TalkManager;

namespace scenes {

struct TalkPanelOptions {
    /// The store's panel: item talks step with `NN`, and nothing stands for visitors' remarks.
    bool itemTalks = false;
};

/// Builds the talk panel on a canvas of its own, above the scene's other panels.
engine::Ref<TalkManager> buildTalkPanel(engine::Scene& scene, const TalkPanelOptions& options = {});

/// The heroine's lines about `item` exist: its card in the store gets a talk control.
bool itemTalks(int item);

} // namespace scenes
