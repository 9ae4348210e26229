/*
 * Builds the kit's palette and text styles once and hands them out by const reference; spacing and
 * part sizes keep the defaults set in the struct.
 */
#include "widgets/theme.h"

namespace widgets {
namespace {

engine::text::Style styleOf(float size) {
    engine::text::Style s;
    s.family = "Comfortaa";
    s.bold = true;
    s.size = size;
    return s;
}

Theme makeTheme() {
    using engine::hex;
    Theme t;
    t.ink = hex("#4b3328");
    // Each hue is filled in the order main, shade, light.
    t.paper = {hex("#f6e7c8"), hex("#e9cf9f"), hex("#fff6e3")};
    t.wood = {hex("#c98d58"), hex("#96603c"), hex("#e3b27a")};
    t.leaf = {hex("#7fa650"), hex("#557c45"), hex("#b3cf78")};
    t.teal = {hex("#6fb1a8"), hex("#468681"), hex("#a7cfcc")};
    t.rose = {hex("#e58a7c"), hex("#c25f57"), hex("#fdbbb1")};
    t.gold = {hex("#f5bd4f"), hex("#d9902f"), hex("#ffe29a")};
    t.lilac = {hex("#bb98ee"), hex("#8a6cc0"), hex("#ddccf7")};
    t.title = styleOf(54);
    t.heading = styleOf(42);
    t.button = styleOf(38);
    t.body = styleOf(34);
    t.caption = styleOf(30);
    return t;
}

} // namespace

const Theme& theme() {
    // Built on the first call; later calls return the same object.
    static const Theme t = makeTheme();
    return t;
}

} // namespace widgets
