#pragma once
/// The home's start-up objects, made anew at each load of "SceneHome": the saved state's loaders, the
/// play days' prompts and the update notice, the first-run objects with the language picker, and the
/// season table.

#include "engine/scene/ref.h"
#include "engine/scene/world.h"

class ConvasController;
class GameManager;
class PatreonScroll;
class TimeSystem;
class UpdateNotification;
class Updater;

namespace scenes {

/// What `buildHomeStartup` made, for the scene that holds it.
struct HomeStartup {
    engine::Ref<GameManager> gameManager;
    engine::Ref<Updater> updater;
    engine::Ref<TimeSystem> timeSystem;
    engine::Ref<UpdateNotification> updateNotification;
    engine::Ref<ConvasController> convasController;
    engine::Ref<PatreonScroll> supporters;
    engine::Ref<engine::Object> languagePicker;
    /// The comic book's root (`ConvasController.sceneObject3`), hidden as built.
    engine::Ref<engine::Object> comicBook;
    /// Above the HUD and the scene's panels: the first run's 20 panels (child 7 the language picker).
    engine::Ref<engine::Object> overlay;
};

/// Adds the start-up objects to `scene`, in the order their start relies on: `GameManager`,
/// `Updater` (so that a new game's reset comes after the migration), `TimeSystem`,
/// `UpdateNotification`, `ConvasController`, the season table; then the canvases they point at.
HomeStartup buildHomeStartup(engine::Scene& scene);

} // namespace scenes
