/*
 * Keeps a list of enabled cameras, whose first entry is the main one, and converts between world
 * and window coordinates. The conversions all go through the matrix built for a given window size;
 * the versions without a size use the current screen.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

namespace engine::render {

namespace {

std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> all;
    return all;
}

Vec2 screenSize() { return {static_cast<float>(screen().width), static_cast<float>(screen().height)}; }

} // namespace

Camera* Camera::main() {
    auto& all = enabledCameras();
    return all.empty() ? nullptr : all.front();
}

// Enabling twice keeps the first place in the list, so the main camera doesn't change.
void Camera::onEnable() {
    auto& all = enabledCameras();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Camera::onDisable() { std::erase(enabledCameras(), this); }

Camera::~Camera() { std::erase(enabledCameras(), this); }

float Camera::pixelsPerUnit(Vec2 windowSize) const {
    // A halfHeight of 5 in a window 600 high gives 60. The lower bound prevents division by zero.
    return windowSize.y / (2 * std::max(halfHeight, 1e-6f));
}
float Camera::pixelsPerUnit() const { return pixelsPerUnit(screenSize()); }

float Camera::halfWidth(Vec2 windowSize) const {
    return windowSize.y > 0 ? halfHeight * windowSize.x / windowSize.y : 0;
}
float Camera::halfWidth() const { return halfWidth(screenSize()); }

Affine Camera::worldToWindow(Vec2 windowSize) const {
    float ppu = pixelsPerUnit(windowSize);
    // Flips y and moves the origin to the window's centre. At 60 pixels per unit in 800 × 600, a
    // point 1 right of and 2 above the camera lands at (460, 180).
    Affine toPixels{ppu, 0, 0, -ppu, windowSize.x / 2, windowSize.y / 2, 0};
    const Object& o = object();
    // Scale is fixed at one, so scaling the camera's object doesn't zoom the view.
    Affine view = Affine::trs(o.position(), o.rotation(), {1, 1, 1}).inverse();
    return toPixels * view;
}
Affine Camera::worldToWindow() const { return worldToWindow(screenSize()); }

Vec2 Camera::worldToWindow(Vec3 world) const {
    Vec3 p = worldToWindow().apply(world);
    return {p.x, p.y};
}

Vec3 Camera::windowToWorld(Vec2 window, float z) const {
    Vec3 p = worldToWindow().inverse().apply({window.x, window.y, 0});
    return {p.x, p.y, z};
}

} // namespace engine::render
