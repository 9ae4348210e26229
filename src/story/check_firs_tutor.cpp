#include "story/check_firs_tutor.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"

bool CheckFirsTutor::seen(const std::string& name) { return engine::host().store().getInt(name, 0) != 0; }

void CheckFirsTutor::start() {
    const std::string& name = object().name;
    if (seen(name)) return;
    engine::host().store().setInt(name, 1);
    CloserAllColider::ColseAllButtonsStatic(false);
    if (auto* button = find<engine::ui::Button>()) button->click();
}
