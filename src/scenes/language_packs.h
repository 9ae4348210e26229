#pragma once
/// The language-pack board of the settings: a button for each language whose pack the remote settings
/// offer (with a badge while a newer pack waits), and a language's dashboard with its download button.
/// It shares the settings' sheet: opening it hides the main settings, installing a pack shows them again.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace scenes {

/// Builds the board and the dashboard on `sheet` (hidden) and its opening control in `languageRow`,
/// `size` wide and right-aligned at `right` from the row's right edge. `main` holds the main settings.
void buildLanguagePacks(engine::Object& sheet, engine::Ref<engine::Object> main, engine::Object& languageRow,
                        float right, float width);

} // namespace scenes
