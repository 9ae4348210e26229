#pragma once
/// The panel that covers a change of menu or scene: it fades in whenever it is shown, and fades out
/// (after a background load, when there is one) to reveal the HUD again. It also plays the menus'
/// background clips.

#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <string>
#include <vector>

/// AnimationOfMenuTransiton: the menu-transition panel.
class AnimationOfMenuTransiton : public engine::Component {
public:
    static constexpr float rate = 4; ///< of the fades, per second

    // Set on the scene object
    std::vector<engine::Ref<engine::ui::Image>> _images;
    std::vector<engine::Ref<engine::ui::Label>> _texts;
    engine::Ref<engine::Object> anim; ///< has the background clips and the panel tree that `PlayAnim2` reads

    std::vector<engine::Color> IStart; ///< the pictures' colours when the panel was made
    std::vector<engine::Color> TStart; ///< the texts' colours when the panel was made
    bool check = true;                 ///< the next background clip is "GhangeFonInvent"
    bool checkobj = true;              ///< the last `PlayAnim2` found no other panel open

    // Covering and revealing
    /// Loads `sceneToLoad` in the background in place of the current scene, then fades out.
    void StartAnimation(std::string sceneToLoad);
    void StopAnimation();

    // Clips
    /// Plays the clip set as `animation`'s default.
    void PlayAnim3(engine::anim::Animation& animation);
    /// Plays the clip named like `animation`'s own clip.
    void PlayAnim(engine::anim::Animation& animation);
    /// Plays "DaedFon".
    void PlayAnimBack(engine::anim::Animation& animation);
    /// Switches the inventory's background, unless a panel other than `ind` is open.
    void PlayAnim2(int ind);

    void awake() override;
    void onEnable() override;

private:
    engine::Routine fadeIn();
    engine::Routine fadeOut();
    engine::Routine loadThenFadeOut(std::string scene);
};
