#pragma once
/// The orthographic camera that looks at a location.

#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine::render {

class Camera : public Component {
public:
    float halfHeight = 5; ///< world units from the centre to the top edge
    Color background{0.965f, 0.906f, 0.784f, 1};

    /// The camera the world is drawn and picked through: the first enabled one.
    static Camera* main();

    /// World (y up) to window pixels (top left, y down), and back (z kept as given).
    Affine worldToWindow() const;
    Vec2 worldToWindow(Vec3 world) const;
    Vec3 windowToWorld(Vec2 window, float z = 0) const;
    float halfWidth() const;

    // The same for a window of any size (drawing into a picture).
    Affine worldToWindow(Vec2 windowSize) const;
    float halfWidth(Vec2 windowSize) const;
    /// Window pixels per world unit.
    float pixelsPerUnit(Vec2 windowSize) const;
    float pixelsPerUnit() const;

    Camera() = default;
    Camera(const Camera&) = default;
    ~Camera() override;
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine::render
