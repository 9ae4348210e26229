#pragma once
/// AdventCalendarPart: one day's box of the advent calendar. A box of a past day opens only after a
/// reward request; once it is granted the box opens as if tapped on its own day, and the calendar pays
/// the day's prize itself.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <functional>

class AdventCalendarPart : public engine::Component {
public:
    engine::Ref<engine::Object> add; ///< the badge of a past day's box, which offers the request
    bool addMod = false;             ///< a past day's box: a tap offers the request
    /// The box's tap, run again once the request is raised (the box then opens as on its own day).
    std::function<void()> tap;

    /// The play button of the request panel: the box leaves its past-day state, the request is
    /// raised and the box is opened.
    void PlayAd();
};
