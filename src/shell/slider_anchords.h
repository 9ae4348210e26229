#pragma once
/// SliderAnchords: keeps a volume slider's handle ("Handle" for the music, "HandleSFX" for the
/// effects) at the fraction of the slider's width that the stored volume gives.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect.h"

class SliderAnchords : public engine::Component {
public:
    engine::Ref<engine::ui::Rect> rectTransform;
    float SliderAnchorts = 0.16f; ///< the volume last read: the default when none is stored

    void awake() override;
    void fixedUpdate() override;

private:
    const char* key() const;
};
