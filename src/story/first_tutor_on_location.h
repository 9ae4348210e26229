#pragma once
/// FirstTutorOnLocation: a few slides over a location on the player's first visit. While they show,
/// the jump menu, the store button and the achievements button are put away; the last slide brings
/// them back and remembers that the slides were seen; leaving before the last brings them back too.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>
#include <utility>
#include <vector>

class FirstTutorOnLocation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> slids; ///< the slides, in order
    int count = 0;                                  ///< the slide shown

    /// Where the slides of `name` are remembered as seen.
    static std::string seenKey(const std::string& name) { return name + "TutorPlay"; }

    void start() override;
    /// Slides cut short with their scene (the player leaves mid-way) give the HUD back.
    void onDestroy() override { restoreHud(); }
    /// The slides' next control.
    void SlashSlide();

private:
    void hideHud();
    void restoreHud();

    /// What was put away, and whether each was shown before.
    std::vector<std::pair<engine::Ref<engine::Object>, bool>> putAway;
};
