#pragma once
/// A placed flower's care: it asks for water every 8 hours by showing a bobbing water marker and
/// switching its tap area on. Its next care times live in the text table of the typed save store,
/// under the flower's ItemNumber (watering) and the ItemNumber followed by "Fertilizer".
///
/// The flower's object is named by its ItemNumber and carries one box collider, its tap area; the
/// object's parent holds the coin mark (next to last child) and the water marker (last child).

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "platform/clock.h"

#include <string>

/// Fluer: the care behaviour of a placed flower.
class Fluer : public engine::Component {
public:
    /// How long a watering lasts.
    static constexpr platform::Ticks careInterval = 8 * platform::ticks::perHour;

    engine::Vec3 StartPos{0, 0, 0};            ///< the coin mark's place in its parent, taken when created
    engine::Ref<engine::Collider> tapCollider; ///< the flower's tap area, taken when created

    // ---- care times ------------------------------------------------------------------------------
    /// The care time stored under `key`; the zero time (never set) when absent or unreadable.
    static platform::Ticks LoadDateTime(const std::string& key);
    /// Stores `time` (local) under `key` as "yyyy-MM-dd HH:mm:ss".
    static void SaveDateTime(const std::string& key, platform::Ticks time);

    // ---- the flower --------------------------------------------------------------------------------
    /// Tests the flower again: the marker and the tap come on only when its watering time has passed
    /// and it is shown. A flower never cared for gets its first times 8 hours ahead.
    void Reload();
    /// Takes the flower out of care for the rest of the visit, once the care panel has served it: no
    /// more tests, the marker hidden and the tap area off.
    void Disable();
    /// Resets the old care keys of the flower named `name` when it is put on its map or taken off:
    /// "0" under `name` and under `name` + "DeadLine", each written by itself.
    static void Disable(const std::string& name);

    void awake() override;

private:
    engine::Object& marker() const;
    engine::Routine bob();

    bool bobbing_ = false;
};
