#pragma once
/// GetLogs: shows the on-screen log as it stands when it starts (it does not follow later lines).

#include "shell/my_log.h"

#include "engine/scene/ref.h"
#include "engine/ui/label.h"

class GetLogs : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::ui::Label> text;

    void start() override {
        if (text) text->text = MyLog::myLog;
    }
};
