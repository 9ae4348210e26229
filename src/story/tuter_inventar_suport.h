#pragma once
/// TuterInventarSuport: the store's side of the first run's tour. It lies under the store's preview;
/// of its children it shows the one of the tour's step (3: only the roofs' tab may be touched, 4: only
/// the first roof) and points its hand at the control the step wants.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

class TuterInventarSuport : public engine::Component {
public:
    engine::Ref<engine::Object> Coorsoir; ///< the store's pointing hand
    inline static engine::Ref<engine::Object> CoorsoirStatic;

    void awake() override;
    void update() override;

    /// What the hand points at in step `count`: the roofs' tab, the first roof, the buy button; none
    /// in the other steps.
    static engine::Object* targetOf(int count);
};
