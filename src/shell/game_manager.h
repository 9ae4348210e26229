#pragma once
/// GameManager: the home scene's start-up component. Its statics hold the saved lists' defaults.

#include "engine/scene/component.h"

#include <string>

class GameManager : public engine::Component {
public:
    /// The placed items (an ItemNumberList); a new game's are the 56 starter items.
    inline static std::string indToAdder =
        "I1990I1180I1151I1090I1120I1060I1210I1000I1030I1780I1810I1840I100I180I220I320I360I540I560I580I2000"
        "I2030I2060I2090I2120I2150I2180I2330I2690I3140I3220I3540I3563I3683I3701I3723I3743I3760I3780I3800"
        "I3820I3840I3880I4020I4050I4080I4280I4321I4374I4480I4490I4500I4510I4520I1855I3950";
};
