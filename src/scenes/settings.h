#pragma once
/// The settings panel: music and effects volumes, the language, the reminders and their time of day,
/// the supporters and links panel, the account, and quitting the game.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <functional>

class VolumeValue;
class NotificationToggleButton;

namespace scenes {

struct Settings {
    engine::Ref<engine::Object> root;                ///< shown to open the panel
    engine::Ref<NotificationToggleButton> reminders; ///< the reminders' switch
};

/// Builds the (hidden) panel under `canvas`. The sliders store their volumes through `music` and
/// `effects`; `hud` is hidden while the panel is open.
/// `openAccount`, when given, is the account button's action; the button shows only once the account
/// may be opened.
Settings buildSettings(engine::Object& canvas, engine::Ref<VolumeValue> music,
                       engine::Ref<VolumeValue> effects, engine::Ref<engine::Object> hud,
                       std::function<void()> openAccount = {});

/// Shows the panel with the stored volumes and language.
void openSettings(const Settings& settings);

} // namespace scenes
