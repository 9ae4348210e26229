#pragma once
/// The first-run language picker: a picture-book pond with Tavi peeking over a sheet that holds one
/// button per language, labelled in that language. Picking one loads its texts and opens the comic
/// book; there is no way past it without a language.

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <string>
#include <utility>
#include <vector>

namespace scenes {

/// The languages offered: code and the fixed label in the language itself.
const std::vector<std::pair<std::string, std::string>>& pickerLanguages();

/// Builds the picker under `parent`, filling it; its language buttons are named by their codes and
/// open `book`.
engine::Object& buildLanguagePicker(engine::Object& parent, engine::Ref<engine::Object> book);

} // namespace scenes
