#pragma once
/// UpdateNotification: the panel that asks the player to update the game, shown after the tutorial
/// when the remote settings say that this platform's build is out of date.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class Object;
}

class UpdateNotification : public engine::Component {
public:
    int idUpdateAndroid = 12;
    int idUpdateIOS = 12;
    engine::Ref<engine::Object> panel;      ///< the update panel
    engine::Ref<engine::Object> goolgePlay; ///< its button to the Android store
    engine::Ref<engine::Object> appStore;   ///< its button to Apple's store

    /// Listens for the remote settings and asks for them.
    void start() override;
    /// Shows the panel if the fetched settings ask for it; listens no longer.
    void LoadKeys();
    /// The remote setting that asks this platform's players to update.
    std::string updateKey() const;

private:
    bool listening_ = false;
};
