/*
 * Each frame it switches its object off if the marker stored for nameActions reads 1.
 */
#include "story/exclamation_point.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/store.h"
#include "story/exclamation_message.h"

void ExclamationPoint::update() {
    if (engine::host().store().getInt(ExclamationMessage::markerKey(nameActions), 0) == 1)
        object().setActive(false);
}
