#pragma once
// A store-like screen built with the kit: a back button, the coin counter, tabs over a panel, a column
// of categories with a slider, a switch and a speech bubble, and a grid of six cards (one owned, one
// locked).

#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace widgets::testing {

struct SampleWords {
    std::vector<std::string> tabs;
    std::vector<std::string> categories;
    std::vector<std::string> items; ///< six names, in the order of the pictures
    std::string music, sounds, bubble, locked;
};

SampleWords englishWords();
/// Longer words, to see that nothing clips at any shape of window.
SampleWords russianWords();

void buildSampleScreen(engine::Object& canvas, const SampleWords& words);

} // namespace widgets::testing
