#pragma once
/// The first run's overlays: the home's twenty panels of the tour (the language picker is its child 7,
/// the age screen its child 19) with the pointing hand above them, and the store's own overlay with
/// the blockers under its preview.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class ConvasController;
class PoolObject;
class TutorGame;

namespace scenes {

struct StorePanel;

/// How many panels an overlay of the tour holds, and which of the home's is the language picker.
constexpr int tourPanels = 20;
constexpr int pickerPanel = 7;
constexpr int agePanel = 19;

struct HomeTour {
    engine::Ref<engine::Object> panels; ///< the overlay: its child `Count` is the step's panel
    engine::Ref<TutorGame> tour;
    engine::Ref<engine::Object> picker;
    engine::Ref<engine::Object> hand;
};

/// Fills the home's tutorial canvas; the picker opens `book`.
HomeTour buildHomeTour(engine::Object& canvas, ConvasController& controller,
                       engine::Ref<engine::Object> book);

/// The age screen: how old the player is, the consent to the privacy policy, and the confirm that
/// ends the first run.
engine::Object& buildAgeScreen(engine::Object& parent);

/// The store's side of the tour: its overlay on `overlayCanvas`, the blockers and the hand under the
/// preview of `panel` on `storeCanvas`, and the hooks on the roofs' tab, the first roof and the buy
/// button; it names the store's parts of the tour in `registry`.
void buildStoreTour(engine::Object& storeCanvas, engine::Object& overlayCanvas, const StorePanel& panel,
                    PoolObject& registry);

} // namespace scenes
