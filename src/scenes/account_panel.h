#pragma once
/// The account panel: sign in, register, ask for a new password, and the signed-in screen with the
/// cloud save's countdown. Opened from the settings; kept across loads with its `AuthManager`.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace scenes {

struct AccountPanel {
    engine::Ref<engine::Object> root; ///< the panel (its `UIManager`); shown to open it
};

/// Builds the hidden panel under `canvas`, and its `AuthManager` on `services` (never hidden);
/// `hud` comes back when the panel closes.
AccountPanel buildAccountPanel(engine::Object& canvas, engine::Object& services,
                               engine::Ref<engine::Object> hud);

void openAccountPanel(const AccountPanel& panel);

/// Whether the account may be opened yet: once the first run is through and the day counter has
/// begun, so that neither the new-game reset nor the first day can undo a restore.
bool accountOpens();

} // namespace scenes
