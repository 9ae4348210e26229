#pragma once
/// The fixed-step ticker of a scene: it gathers the frame time and gives every registered animatable
/// one step of 1/60 s for each whole step gathered, so decorations move at the same pace at any frame
/// rate. A long frame catches up completely.

#include "engine/scene/component.h"
#include "shell/i_animatable.h"

#include <cstdint>
#include <vector>

class AnimationUpdateManager : public engine::Component {
public:
    static constexpr float StepTime = 1.0f / 60;

    /// The live manager; a second one destroys its own object when it is made.
    inline static engine::Ref<AnimationUpdateManager> Instance;

    // Registration
    /// Appends `animatable`; the same one may be listed twice.
    void Register(IAnimatable& animatable);
    /// Removes the first listing of `animatable`.
    void Unregister(IAnimatable& animatable);
    std::size_t count() const { return animatables.size(); }

    float accumulator = 0; ///< frame time not yet ticked

    void awake() override;
    void update() override;

private:
    struct Entry {
        IAnimatable* animatable;
        engine::Ref<engine::Component> owner; ///< set when the animatable is a component
        bool owned;
        bool live() const { return !owned || static_cast<bool>(owner); }
    };
    void tick();

    std::vector<Entry> animatables;
    std::uint64_t changes_ = 0; ///< counts registrations, to catch a list changed while it is ticked
};
