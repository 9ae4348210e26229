#pragma once
/// AddPlayBuy: turns a location's view to a newly placed item. A placement leaves a request here (the
/// item and the offset its slot group chose); at the next physics step of a location scene the view
/// of the item's location is set that far from its reference point, once.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

class AddPlayBuy : public engine::Component {
public:
    /// The five locations' dragged views, each with its reference point as its first child.
    engine::Ref<engine::Object> Home, Cafe, Gard, Store, Chill;

    // The request, kept across scene loads until a location serves it
    inline static int id = -1;                         ///< the placed ItemNumber
    inline static engine::Vec3 ScenePosition{0, 0, 0}; ///< the offset; only its y is used
    inline static bool check = false;                  ///< a request waits

    /// Leaves a request for `item` with `offset`.
    static void request(int item, engine::Vec3 offset);

    /// Serves a waiting request: the view of the item's location stands `ScenePosition.y` from its
    /// reference point. An item of no location moves nothing, and the request is consumed all the same.
    void fixedUpdate() override;
};
