#pragma once
/// A language carousel: arrows step through a list of codes, and three texts show the codes before,
/// at and after the current one.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace engine::ui {
class Label;
}

namespace shell {

class LocalizationManager;

/// The language carousel.
class ChangeLanguege : public engine::Component {
public:
    engine::Ref<LocalizationManager> localizationManager; ///< found by its tag when not set
    int numberRaw = 1;                                    ///< position in `langueages`, from 1
    engine::Ref<engine::ui::Label> back, curent, next;
    std::vector<std::string> langueages; ///< codes in carousel order

    /// One step back (-1) or forward (1); nothing past either end.
    void Change(int count);
    void update() override;

private:
    LocalizationManager& manager();
};

} // namespace shell
