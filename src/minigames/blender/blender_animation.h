#pragma once
/// The blending: the jar's blades whirl and the liquid swirls for five seconds while it takes on the
/// drink's colour; and the start button that runs it together with the balance rating.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <array>
#include <vector>

class YogurtRatingSistem;

/// BlenderAnimation: the blending of one drink.
class BlenderAnimation : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> blender; ///< the blades' frames
    std::vector<engine::Ref<engine::Object>> liquid;  ///< the swirling liquid's frames
    std::vector<engine::Ref<engine::Object>> ingrid;  ///< what blending hides inside the jar

    inline static int index = 1; ///< the drink's colour: its recipe + 1

    static constexpr float step = 0.1f;     ///< between frames
    static constexpr float seconds = 5.0f;  ///< of blending
    static constexpr int restingLiquid = 4; ///< the liquid's frame once blended

    /// The drink colours, by recipe + 1.
    static engine::Color drinkColor(int key);

    float counterRepiting = 0;
    int i = 0, j = 0;

    void StartBlend();
    void StopBlend();
    bool blending() const { return blending_; }

    // Repeated every `step` while blending
    void Blender();
    void Liquid();
    void DisableIngrid();

private:
    engine::Routine LerpRainbow();
    static void showOnly(const std::vector<engine::Ref<engine::Object>>& frames, int k);
    bool blending_ = false;
    int ticks_ = 0;
    engine::RoutineId tint_;
};

/// StartButtonYogurt: the blender's start button, lit once the blend is the drink.
class StartButtonYogurt : public engine::Component {
public:
    engine::Ref<BlenderAnimation> blenderAnimation;
    engine::Ref<YogurtRatingSistem> yogurtRatingSistem;
    engine::Color startColor{1, 1, 1, 1}; ///< its dim look, recorded when created

    void awake() override;
    void onPress(const engine::Touch& touch) override;
};
