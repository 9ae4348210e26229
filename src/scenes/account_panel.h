#pragma once
/// The account panel: sign in, register, ask for a new password, and the signed-in screen with the
/// cloud save's countdown. Opened from the settings; kept across loads with its `AuthManager`.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "platform/clock.h"

#include <string>

class AuthManager;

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

/// The "Save now" button: the save that is otherwise due once a day, at once. Like that one it signs
/// in afresh and reads the copy first, so a device that no longer owns it signs out instead of
/// overwriting another device's save.
void saveToCloudNow(AuthManager& manager);

/// How the signed-in screen words the time left until the next cloud save: "23:59:58", "2 d 01:00:00",
/// or a word for "due now" once the time has passed.
std::string nextSaveText(platform::Ticks span);

} // namespace scenes
