#include "story/close_open_tutor.h"

#include "engine/ui/button.h"
#include "platform/log.h"
#include "shell/closer_all_colider.h"
#include "shell/stat.h"

namespace {

const platform::Log logger("Tutorial");

/// The HUD's places whose buttons the lock switches off: the map (0/2), the store (1/0), the
/// inventory (1/1) and the view-clearing eye (3).
constexpr int lockedHud[][2] = {{0, 2}, {1, 0}, {1, 1}, {3, -1}};

/// The button of `o` and those of its children: a place of the HUD keeps its button on a child.
void setButtons(engine::Object& o, bool on) {
    if (auto* b = o.find<engine::ui::Button>()) b->setEnabled(on);
    for (const auto& child : o.children())
        if (auto* b = child->find<engine::ui::Button>()) b->setEnabled(on);
}

} // namespace

void CloseOpenTutor::lock(bool locked) {
    for (auto& c : colliders)
        if (auto* collider = c.tryGet()) collider->setEnabled(!locked);
    if (auto* hud = Stat::panels.tryGet()) {
        for (const auto& at : lockedHud) {
            if (at[0] >= hud->childCount()) continue;
            engine::Object* place = &hud->child(at[0]);
            if (at[1] >= 0) {
                if (at[1] >= place->childCount()) continue;
                place = &place->child(at[1]);
            }
            setButtons(*place, !locked);
        }
    }
    CloserAllColider::ColseAllButtonsStatic(!locked);
    logger.debug("{}", locked ? "ENABLE" : "DISABLE");
}
