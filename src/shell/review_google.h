#pragma once
/// The rate-the-game button: opens the game's page in the platform's app store. The pages' addresses
/// are shipped settings ("store_pages.json" in the data folder: "apple" and "android").

#include "engine/scene/component.h"

#include <string>

/// ReviewGoogle: the button that opens the game's store page.
class ReviewGoogle : public engine::Component {
public:
    /// Makes `Open` the click handler of the button on its object.
    void awake() override;
    /// Opens this platform's store page: Apple's on Apple systems, the Android store's elsewhere.
    void Open();

    /// The page `Open` opens, from the settings; empty when they name none.
    static std::string storePage();
};
