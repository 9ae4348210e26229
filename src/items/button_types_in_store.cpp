/*
 * Ties the tab's button to Reload, which swaps the visible cards.
 */
#include "items/button_types_in_store.h"

#include "engine/ui/button.h"
#include "shell/select_button.h"

void ButtonTypesInStore::start() {
    if (auto* button = find<engine::ui::Button>()) {
        engine::Ref<ButtonTypesInStore> self(*this);
        button->onClick.add(*this, [self] { self->Reload(); });
    }
}

void ButtonTypesInStore::Reload() {
    if (auto* sound = _audioSource.tryGet()) sound->play();
    if (auto* highlight = _selectButton.tryGet()) highlight->Reload(_number);
    // Hiding comes first because _strings includes this tab's own cards; in the reverse order they
    // would vanish again.
    for (auto& rows : _strings)
        if (auto* o = rows.tryGet()) o->setActive(false);
    if (auto* on = _stringsOn.tryGet()) on->setActive(true);
}
