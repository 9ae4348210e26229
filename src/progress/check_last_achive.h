#pragma once
/// The goal lines met once the top reward of an achievement is owned: the lake's, the coffee
/// machine's, the blender's or the bouquets'. Each sits on a goal line and checks its line of the task
/// that `manager` is evaluating, through the manager's own check.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "progress/task_manager.h"

class CheckLastAchive : public engine::Component {
public:
    engine::Ref<TaskManager> manager;
    int stingNumber = 1; ///< the goal line, 1 for the card's first

    /// Ticks the line when its reward is owned; otherwise the task is not complete.
    void Check() {
        if (auto* m = manager.tryGet()) (m->*check_)(stingNumber);
    }

protected:
    using Rule = void (TaskManager::*)(int);
    explicit CheckLastAchive(Rule check) : check_(check) {}

private:
    Rule check_;
};

class CheckLastAchiveLake : public CheckLastAchive {
public:
    CheckLastAchiveLake() : CheckLastAchive(&TaskManager::CheckLastAchiveLake) {}
};

class CheckLastAchiveCofe : public CheckLastAchive {
public:
    CheckLastAchiveCofe() : CheckLastAchive(&TaskManager::CheckLastAchiveCofe) {}
};

class CheckLastAchiveCoctail : public CheckLastAchive {
public:
    CheckLastAchiveCoctail() : CheckLastAchive(&TaskManager::CheckLastAchiveCoctail) {}
};

class CheckLastAchiveFlowers : public CheckLastAchive {
public:
    CheckLastAchiveFlowers() : CheckLastAchive(&TaskManager::CheckLastAchiveFlowers) {}
};
