#pragma once
/// ButtonTypesInStore: a category tab of a store page. Tapped, it highlights itself among the page's
/// tabs and shows its category's cards in place of the others.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

class SelectButton;
class SetPosTypes;

class ButtonTypesInStore : public engine::Component {
public:
    int _number = 0;                                   ///< this tab's index among the page's tabs
    std::vector<engine::Ref<engine::Object>> _strings; ///< every category's cards on the page
    engine::Ref<engine::Object> _stringsOn;            ///< this category's cards
    engine::Ref<SetPosTypes> _setPosTypes;             ///< kept for the scene; no code reads it
    engine::Ref<SelectButton> _selectButton;           ///< the page's tab highlight
    engine::Ref<engine::audio::AudioSource> _audioSource;

    /// Listens to its own button.
    void start() override;
    /// Shows this category.
    void Reload();
};
