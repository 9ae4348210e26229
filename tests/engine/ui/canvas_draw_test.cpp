// Canvases keep what they gathered of the object tree between frames: every change to the tree must
// show in the very next drawing.
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

/// The pictures drawn, in order, named by the red channel of their colour (tenths).
std::string drawnOrder() {
    render::DrawList list;
    ui::drawCanvases(list);
    std::string out;
    const auto& v = list.vertices();
    for (std::size_t i = 0; i < v.size(); i += 4)
        out += static_cast<char>('0' + std::lround(v[i].color.r * 10));
    return out;
}

Object& swatch(Object& parent, const std::string& name, int tenth) {
    auto& o = UiFrame::picture(parent, name, {100, 100}, {50, 50});
    o.get<ui::Image>().color = {tenth / 10.0f, 0, 0, 1};
    return o;
}

} // namespace

TEST(EngineUiCanvasDraw, EveryChangeToTheTreeShowsInTheNextDrawing) {
    UiFrame f;
    auto& a = swatch(f.canvas, "A", 1);
    auto& b = swatch(f.canvas, "B", 2);
    auto& c = swatch(f.canvas, "C", 3);
    auto& inner = swatch(b, "Inner", 4);
    f.run();
    ASSERT_EQ(drawnOrder(), "1243");

    struct Case {
        const char* what;
        std::function<void()> change;
        const char* want;
    };
    Object* added = nullptr;
    const Case cases[] = {
        {"hide a parent", [&] { b.setActive(false); }, "13"},
        {"show it again", [&] { b.setActive(true); }, "1243"},
        {"hide a leaf", [&] { inner.setActive(false); }, "123"},
        {"move to the front", [&] { c.setAsFirstSibling(); }, "312"},
        {"move under another", [&] { inner.setActive(true), inner.setParent(&a); }, "3142"},
        {"add a child", [&] { added = &swatch(c, "New", 5); }, "35142"},
        {"destroy one", [&] { a.destroy(); }, "352"},
        {"take a picture off", [&] { c.get<ui::Image>().destroy(); }, "52"},
        {"change two branches at once", [&] { added->setActive(false), swatch(b, "Late", 6); }, "26"},
        {"show and hide over many frames",
         [&] {
             for (int i = 0; i <= 40; ++i) {
                 added->setActive(i % 2 == 0);
                 f.run();
                 drawnOrder();
             }
         },
         "526"},
        {"hide the canvas", [&] { f.canvas.setActive(false); }, ""},
    };
    for (const Case& k : cases) {
        k.change();
        f.run(); // destruction happens at the end of the frame
        EXPECT_EQ(drawnOrder(), k.want) << k.what;
    }
    EXPECT_NE(added, nullptr);
}
