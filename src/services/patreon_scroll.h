#pragma once
/// PatreonScroll: the list of the game's supporters. Its address is a remote setting, so each fresh
/// fetch of the remote settings may point it elsewhere; the list itself is drawn by its panel.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class Object;
}

class PatreonScroll : public engine::Component {
public:
    /// The remote setting that names the list's address.
    static constexpr const char* addressKey = "PatreonListUrl";

    engine::Ref<engine::Object> content; ///< where the supporters' rows go
    std::string address;                 ///< the list's address; empty until a fetch names one

    /// Asks for a fetch of the remote settings and takes the list's address from each completed one.
    void Order();

private:
    void LoadKeys();
    bool listening_ = false;
};
