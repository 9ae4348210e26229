/*
 * Dresses the fish at `awake` from two store keys, one for ownership and one for the look worn,
 * and `SwitchFishSkin` swaps and saves the look. Pictures and touch areas are matched to the fish
 * by index; missing entries are skipped.
 */
#include "minigames/lake/fish_skin.h"

#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "platform/store.h"

// Owned means that something other than a comma follows the first comma: "1," gives false, "1,2,"
// gives true.
bool FishSkin::secondOwned() {
    std::string list = engine::host().store().getString("FishSkin", "1,");
    auto comma = list.find(',');
    return comma != std::string::npos && comma + 1 < list.size() && list[comma + 1] != ',';
}

void FishSkin::awake() {
    if (bSwitch) bSwitch->setActive(false);
    if (!secondOwned()) {
        wear(0);
        return;
    }
    if (bSwitch) bSwitch->setActive(true);
    // With nothing stored yet the second look is worn at once, and `SwitchFishSkin` must read the
    // key with the same default to swap away from it.
    wear(engine::host().store().getInt("FishSkinGeted", 1) == 1 ? 1 : 0);
}

void FishSkin::wear(int look) {
    const auto& pictures = look == 1 ? fishSkinPool1 : fishSkinPool0;
    for (std::size_t k = 0; k < Fishs.size(); ++k) {
        if (Fishs[k] && k < pictures.size())
            Fishs[k]->setSprite(engine::render::assets().sprite(pictures[k]));
        // Each fish's touch area follows the look it wears.
        if (k < polygonCollider0.size() && polygonCollider0[k]) polygonCollider0[k]->setEnabled(look == 0);
        if (k < polygonCollider1.size() && polygonCollider1[k]) polygonCollider1[k]->setEnabled(look == 1);
    }
}

void FishSkin::SwitchFishSkin() {
    auto& store = engine::host().store();
    std::int64_t worn = store.getInt("FishSkinGeted", 1);
    // Any other stored value leaves both the look and the store as they are.
    if (worn != 0 && worn != 1) return;
    int next = worn == 1 ? 0 : 1;
    wear(next);
    store.setInt("FishSkinGeted", next);
}
