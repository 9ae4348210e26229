#pragma once
/// TaskCheckButton: the label of the button that opens the daily tasks. Once all ninety tasks are
/// claimed it reads as the closing text; until then it keeps the words the scene gave it.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

namespace engine::ui {
class Label;
}

class TaskCheckButton : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text;
    /// Shown together with the closing text (the tag that carries `text`); may be none.
    engine::Ref<engine::Object> shown;

    void onEnable() override { Reload(); }
    void Reload();
};
