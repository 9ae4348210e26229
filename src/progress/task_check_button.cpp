#include "progress/task_check_button.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "items/universal_product.h"
#include "platform/log.h"
#include "platform/store.h"
#include "progress/task_table.h"
#include "shell/localized_text.h"
#include "shell/missing_text_key.h"

namespace {
const platform::Log buttonLog{"TaskCheckButton"};
}

void TaskCheckButton::Reload() {
    const bool finished = engine::host().store().getInt("TaskCount", 0) == progress::taskCount;
    buttonLog.debug("all tasks done: {}", finished);
    auto* label = text.tryGet();
    if (!finished || !label) return;
    if (auto* tag = shown.tryGet()) tag->setActive(true);
    // A label that keeps its own key in the current language is given the new key, so a change of
    // language later keeps the closing text.
    if (auto* words = label->object().find<shell::LocalizedText>()) {
        words->key = "EndDalyQest";
        words->UpdateText();
        return;
    }
    try {
        label->text = UniversalProduct::localizedText.Text("EndDalyQest", *label);
    } catch (const shell::MissingTextKey&) {
        buttonLog.warn("no text for EndDalyQest");
    }
}
