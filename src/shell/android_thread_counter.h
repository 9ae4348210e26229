#pragma once
/// AndroidThreadCounter: logs, and shows when it has a text, how many threads the game's process runs,
/// once when it starts.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/label.h"

class AndroidThreadCounter : public engine::Component {
public:
    // Set on the scene object; may be unset
    engine::Ref<engine::ui::Label> threadCountText;

    /// Threads of this process; throws `std::runtime_error` where the device cannot tell.
    static int GetThreadCount();

    void start() override;
};
