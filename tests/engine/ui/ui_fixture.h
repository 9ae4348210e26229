#pragma once
// A running engine with an input system and one canvas, and helpers to put controls on it at known
// places.
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

#include <string>
#include <vector>

namespace engine::testing {

/// Writes every touch callback into a journal, as "object.callback".
class TouchJournal : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void onPress(const Touch&) override { note("press"); }
    void onDrag(const Touch&) override { note("drag"); }
    void onRelease(const Touch& t) override { note(t.overTarget ? "release" : "release-away"); }
    void onTap(const Touch&) override { note("tap"); }
    void onEnter(const Touch&) override { note("enter"); }
    void onExit(const Touch&) override { note("exit"); }

private:
    void note(const char* what) {
        if (journal) journal->push_back(object().name + "." + what);
    }
};

struct UiFrame {
    Engine engine;
    World& w = engine.world();
    Input& in = engine.add<Input>();
    Object& canvas = makeCanvas(w);

    static Object& makeCanvas(World& world) {
        screen() = Screen{};
        auto& c = world.create("Canvas");
        c.add<ui::Canvas>();
        return c;
    }
    /// Frames as the game runs them: a step, then the canvases drawn.
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.step(1.0f / 60);
            render::DrawList list;
            ui::drawCanvases(list);
        }
    }
    /// An object with a rectangle centred at `centre` (canvas units, from the parent's bottom left).
    static Object& placed(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
        auto& o = parent.addChild(name);
        auto& r = o.add<ui::Rect>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = centre;
        r.sizeDelta = size;
        return o;
    }
    static Object& picture(Object& parent, const std::string& name, Vec2 centre, Vec2 size) {
        auto& o = placed(parent, name, centre, size);
        o.add<ui::Image>();
        return o;
    }
    static Vec2 window(Vec2 canvasPoint) { return screen().canvasToWindow(canvasPoint); }
};

} // namespace engine::testing
