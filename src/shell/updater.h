#pragma once
/// Updater: brings saves made by earlier versions up to date. Each numbered step appends the items and
/// outfits that one version added; "updateCount" is the next step to apply.

#include "engine/scene/component.h"

#include <array>
#include <string>

class Updater : public engine::Component {
public:
    using Steps = std::array<std::string, 4>;

    int version = 3; ///< the last step
    Steps addNewIndexOfByed{"I3140I3220I3540I3563I3683I3701I3723I3743I3760I3780I3800I3820I3840I3880", "",
                            "I4020I4050I4080I4280I4321I4374I4480I4490I4500I4510I4520", "I1855I3950"};
    Steps addNewIndToAdder = addNewIndexOfByed;
    Steps addNewClothesAll{"", "", ",1400,1500,1600", ""};
    Steps addNewClothesInvent = addNewClothesAll;

    void start() override;

    /// Saves that already hold step 0's items but were counted from the start are set to step 2, once.
    void CheckVersion(const std::string& key, char spltValue);
    /// Rewrites the list under `key` without its empty entries.
    static void ClearEmpteyValue(const std::string& key, char spltValue);
};
