/*
 * Builds the guide layer: a shield of four touch blockers round a hole, a note with optional
 * button and portrait, and a pointing hand. Each frame the shield's lateUpdate asks the target
 * callback for a control and layOut turns its rectangle into the places of blockers and rim. guide
 * puts a note over an optional shield, while touchShield and pointingHand also work alone. The
 * hand does not follow anything: pointAt places it once per call.
 */
#include "widgets/guide.h"

#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "widgets/panel.h"
#include "widgets/parts.h"
#include "widgets/pill_button.h"
#include "widgets/theme.h"

#include <algorithm>

namespace widgets {

namespace ui = engine::ui;
using engine::Vec2;

void TouchShield::layOut(Vec2 holeMin, Vec2 holeSize, Vec2 screen) {
    // The hole is clipped to the screen and hi is never below lo, so no box gets a negative size.
    // On a 1920 by 1080 screen, a hole at (-20, 100) sized 220 by 120 becomes (0, 100) to (200,
    // 220): left has no width, right is 1720 wide, below is 200 by 100 and above 200 by 860.
    Vec2 lo{std::clamp(holeMin.x, 0.0f, screen.x), std::clamp(holeMin.y, 0.0f, screen.y)};
    Vec2 hi{std::clamp(holeMin.x + holeSize.x, lo.x, screen.x),
            std::clamp(holeMin.y + holeSize.y, lo.y, screen.y)};
    // Left and right run the screen's height; below and above fill the column between them.
    const std::array<std::pair<Vec2, Vec2>, 4> boxes{{{{0, 0}, {lo.x, screen.y}},
                                                      {{hi.x, 0}, {screen.x - hi.x, screen.y}},
                                                      {{lo.x, 0}, {hi.x - lo.x, lo.y}},
                                                      {{lo.x, hi.y}, {hi.x - lo.x, screen.y - hi.y}}}};
    // Each box is a position and a size, in the order of blockers. They can be written straight to
    // the rectangles because touchShield puts anchors and pivots at the bottom left.
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        auto* r = blockers[i].tryGet();
        if (!r) continue;
        r->anchoredPosition = boxes[i].first;
        r->sizeDelta = boxes[i].second;
    }
    if (auto* r = rim.tryGet()) {
        r->anchoredPosition = lo;
        r->sizeDelta = hi - lo;
    }
}

void TouchShield::lateUpdate() {
    Vec2 screen = ui::boxOf(object()).size;
    engine::Object* o = target ? target() : nullptr;
    // A control that is hidden counts as no target, so the screen stays shut until it appears.
    auto* rect = o && o->activeInHierarchy() ? o->find<ui::Rect>() : nullptr;
    if (!rect) {
        // Shut: the hole closes in the middle of the screen.
        layOut(screen * 0.5f, {0, 0}, screen);
        // With an empty hole the left and right blockers each take half the width and meet in the
        // middle; the other two have no width.
        return;
    }
    ui::Box box = rect->worldRect();
    Vec2 origin = ui::Rect::of(object()).worldRect().min;
    // Subtracting the origin makes the position relative to the shield's own corner. With the
    // margin at 14, a control at (500, 300) sized 200 by 80 gets a hole at (486, 286) sized 228 by
    // 108.
    layOut(box.min - origin - Vec2{margin, margin}, box.size + Vec2{2 * margin, 2 * margin}, screen);
}

TouchShield& touchShield(engine::Object& parent, const std::string& name, float dim) {
    auto& root = parent.addChild(name);
    stretch(root, 0, 0, 0, 0);
    auto& shield = root.add<TouchShield>();
    // The order must match blockers, as layOut assigns its boxes by index.
    const char* names[] = {"Left", "Right", "Below", "Above"};
    for (std::size_t i = 0; i < shield.blockers.size(); ++i) {
        auto& part = root.addChild(names[i]);
        auto& image = part.add<ui::Image>();
        // dim is the alpha, so at the default of 0 the blockers are invisible.
        image.color = {theme().ink.r, theme().ink.g, theme().ink.b, dim};
        auto& r = ui::Rect::of(part);
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        r.sizeDelta = {0, 0};
        shield.blockers[i] = r;
    }
    auto& rim = addImage(root, "Rim", "ui/guide_hole");
    rim.color = {theme().ink.r, theme().ink.g, theme().ink.b, dim};
    rim.takesTouches = false;
    auto& rr = ui::Rect::of(rim.object());
    rr.anchorMin = rr.anchorMax = rr.pivot = {0, 0};
    rr.sizeDelta = {0, 0};
    shield.rim = rr;
    // Until the first frame lays it out, it shuts the whole screen.
    shield.blockers[0]->sizeDelta = {4000, 4000};
    return shield;
}

Guide guide(engine::Object& parent, const std::string& name, const GuideOptions& o) {
    const Theme& t = theme();
    auto& root = parent.addChild(name);
    stretch(root, 0, 0, 0, 0);
    // The parts start out null; shield and button stay so when the options leave them out.
    Guide g{root, nullptr, nullptr, nullptr, nullptr};
    // Made before the note, so that it lies beneath it and the note's button can still be touched.
    if (o.shield) g.shield = touchShield(root, "Shield", o.dim);

    // Whoever speaks peeks over the note's top edge, the note hiding the lower part.
    engine::Ref<ui::Image> peeker;
    if (!o.peeker.empty()) {
        auto& face = addImage(root, "Speaker", o.peeker);
        face.takesTouches = false;
        face.preserveAspect = true;
        peeker = face;
    }
    auto sheet = panel(root, {.closable = false, .sprig = true});
    sheet.root->name = "Note";
    g.card = sheet.root;
    // A handler without a label still makes a button, since its text may be set later.
    const bool withButton = !o.button.empty() || static_cast<bool>(o.onButton);
    float textHeight = t.body.size * 3.2f;
    float height = textHeight + 2 * t.padding + (withButton ? t.pillHeight + 2 * t.gap : 0);
    // The middle of the note, from the middle of a screen 1080 high.
    float y = o.spot == GuideSpot::Top      ? 540 - 200 - height * 0.5f
              : o.spot == GuideSpot::Bottom ? -540 + 40 + height * 0.5f
                                            : 0;
    // For a note 300 high, Top gives y = 190, its upper edge 200 below the screen's top; Bottom
    // gives y = -350, its lower edge 40 above the screen's bottom.
    place(*sheet.root, {0.5f, 0.5f}, {0, y}, {o.width, height});
    // Placed only now because it depends on the note's height and y. Of its 260 units, 70 lie
    // behind the note and 190 show above it.
    if (auto* face = peeker.tryGet()) {
        constexpr float size = 260, hidden = 70;
        place(face->object(), {0.5f, 0.5f},
              {-o.width * 0.5f + size * 0.5f + 40, y + height * 0.5f - hidden + size * 0.5f}, {size, size});
    }

    auto& label = addLabel(*sheet.content, "Text", o.text, t.body);
    // Clear of the sprig in the note's corner.
    auto& lr = stretch(label.object(), 96, 0, 56, 0);
    // Pins the label to the top of the content with a fixed height, starting 10 units down, which
    // keeps it off the button at the bottom.
    lr.anchorMin.y = 1;
    lr.sizeDelta.y = textHeight;
    lr.anchoredPosition.y = -textHeight * 0.5f - 10;
    fitWithin(label);
    label.takesTouches = false;
    g.label = label;
    if (withButton) {
        auto pill = pillButton(*sheet.content, {.text = o.button, .width = 340, .onClick = o.onButton});
        pill.root->name = "Button";
        place(*pill.root, {0.5f, 0}, {0, 0}, pill.rect->sizeDelta);
        g.button = pill.button;
    }
    return g;
}

ui::Image& pointingHand(engine::Object& parent, const std::string& name) {
    auto& hand = addImage(parent, name, "ui/tutor_hand");
    hand.takesTouches = false;
    hand.preserveAspect = true;
    auto& r = ui::Rect::of(hand.object());
    // Anchored to the parent's bottom left corner, from which pointAt measures.
    r.anchorMin = r.anchorMax = {0, 0};
    r.sizeDelta = {160, 160};
    return hand;
}

void pointAt(engine::Object& hand, Vec2 at) {
    auto& r = ui::Rect::of(hand);
    // Without a parent rectangle the point is used as it is.
    auto* frame = hand.parent() ? hand.parent()->find<ui::Rect>() : nullptr;
    Vec2 origin = frame ? frame->worldRect().min : Vec2{0, 0};
    // The fingertip, at the bottom right, rests a little short of the point.
    r.anchoredPosition = at - origin + Vec2{-r.sizeDelta.x * 0.5f + 10, r.sizeDelta.y * 0.5f - 10};
}

} // namespace widgets
