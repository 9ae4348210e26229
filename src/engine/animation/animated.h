#pragma once
/// What the components that play clips share: handlers for the clips' named events.

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string>

namespace engine::anim {

class Animated : public Component {
public:
    /// Calls `handler` whenever a clip played here passes an event of this name; replaces any earlier
    /// handler of that name.
    void on(const std::string& eventName, std::function<void()> handler);

protected:
    /// Runs an event's own call or the handler of its name; an error ends that handler only.
    void fire(const ClipEvent& e);

private:
    std::map<std::string, std::function<void()>> handlers_;
};

} // namespace engine::anim
