#pragma once
/// The blender and what goes into it: base liquids dropped on its jar, berries tapped in once the
/// drink's base is poured, and the bin that empties it.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/blender/blender_rules.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
}
class RecipeBlender;

/// BlenderLogic: the blender jar. Its trigger area takes the dropped liquids; its base state decides
/// what a further liquid does, which liquid pictures show and when the berries may go in.
class BlenderLogic : public engine::Component {
public:
    engine::Ref<engine::Collider> collision; ///< the piece last seen over the jar
    bool check = false;                      ///< a piece is over the jar (or left it just now)

    // The liquid pictures inside the jar
    engine::Ref<engine::Object> _milk, _milkice, _yogurt, _yogurtice, _ice, _matcha;
    std::vector<engine::Ref<engine::Object>> _berriesButton; ///< berry 1 first
    std::vector<engine::Ref<engine::Object>> _berries;       ///< the berries inside the jar, berry 1 first
    engine::Ref<RecipeBlender> recipeBlender;

    static constexpr float berryLift = 0.6f;  ///< berries float higher on a tall base
    static constexpr float leaveDelay = 0.1f; ///< a piece just off the jar still counts this long

    blender::Base base() const { return base_; }

    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Enters `state`: the blend restarts with its liquids, its pictures show, and the berries light
    /// up when it is the drink's base.
    void ChangeAgrigation(blender::Base state);
    /// Empties the jar.
    void ResetGame();
    void SetColorBerriesOn();
    void SetColorBerriesOff();
    void UnCheck() { check = false; }
    /// A berry button was tapped: berry `n` (1 to 7) goes in.
    void dropBerry(int n);

private:
    void showLiquids(blender::Base state);
    void placeBerries();
    void playClip(const char* name);

    blender::Base base_ = blender::Base::Empty;
    std::vector<engine::Vec3> _berriesStartPos;
    bool lifted_ = false;
    bool placed_ = false;
};

/// IngredientsBlenderLogic: a berry button, named by its berry ("1" to "7").
class IngredientsBlenderLogic : public engine::Component {
public:
    engine::Ref<BlenderLogic> blender;
    void onTap(const engine::Touch& touch) override;
};

/// TrashBlander: the blender's bin; a tap empties the jar and takes the card's ticks off.
class TrashBlander : public engine::Component {
public:
    engine::Ref<BlenderLogic> blenderLogic;
    engine::Ref<RecipeBlender> recipeBlender;
    void onTap(const engine::Touch& touch) override;
    void Pres();
};
