#include "shell/slider_anchords.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/store.h"

const char* SliderAnchords::key() const {
    if (object().name == "HandleSFX") return "VolumeSFX";
    if (object().name == "Handle") return "VolumeMusic";
    return nullptr;
}

void SliderAnchords::awake() {
    rectTransform = &engine::ui::Rect::of(object());
    auto& store = engine::host().store();
    if (object().name == "HandleSFX") SliderAnchorts = store.getFloat("VolumeSFX", 0.4f);
    if (object().name == "Handle") SliderAnchorts = store.getFloat("VolumeMusic", 0.55f);
}

void SliderAnchords::fixedUpdate() {
    const char* k = key();
    if (!k || !rectTransform) return;
    float v = engine::host().store().getFloat(k, SliderAnchorts);
    rectTransform->anchorMin = {v, 0};
    rectTransform->anchorMax = {v, 1};
}
