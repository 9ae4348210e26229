#pragma once
/// AchivmentImageController: the HUD's achievement badge. Anything that reaches a tier raises `check`;
/// the HUD's watcher clears it, plays the tier sound and shows the badge.

class AchivmentImageController {
public:
    inline static bool check = false; ///< a tier was reached since the watcher last looked
};
