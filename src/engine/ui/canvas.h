#pragma once
/// The root of an interface layer: everything below it is laid out on the screen's canvas (1080 units
/// high, as wide as the window allows, origin bottom left) and drawn over the world.
///
/// Canvases draw in `order`, lower first, and take touches the other way round; canvases kept across
/// loads and those of the loaded scene sort together. Within a canvas, sibling order is drawing order.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace engine::render {
class Camera;
class DrawList;
} // namespace engine::render

namespace engine::ui {

class Canvas final : public Component {
public:
    int order = 0;
    /// The camera whose view the canvas belongs to (for code that maps between the two); every canvas
    /// is still laid out on the whole window.
    Ref<render::Camera> worldCamera;

    // The usual layers, back to front
    static constexpr int hudOrder = 0;
    static constexpr int panelOrder = 100;
    static constexpr int tutorialOrder = 200;
    static constexpr int toastOrder = 300;
    static constexpr int curtainOrder = 400;

    /// The enabled canvases of shown objects, in drawing order (equal orders: the first enabled first).
    static std::vector<Canvas*> all();

    void onEnable() override;
    void onDisable() override;

private:
    std::uint64_t sequence_ = 0;
};

/// Brings every canvas up to date: content fitters and layouts, then the rectangles' positions.
/// Drawing and touch delivery do this themselves.
void layoutCanvases();

/// Draws every canvas, back to front, into `list` in window pixels.
void drawCanvases(render::DrawList& list);

} // namespace engine::ui
