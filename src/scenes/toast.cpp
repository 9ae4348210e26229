// The board's children follow AlertTablo's order: 0 the toast (its child 0 the text), 1 the popup
// (0 icon, 1 target, 2 bar, the current value at 0/0/0/0 under the bar).

#include "scenes/toast.h"

#include "engine/render/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scrollbar.h"
#include "shell/alert_tablo.h"
#include "shell/tag_not_destroed.h"
#include "widgets/kit.h"

namespace scenes {

namespace {
/// From the window's top to the achievement popup: the HUD's top row (28 + 120) and a gap.
constexpr float toastTop = 168;
/// From the window's bottom to the toast: below every panel's title and close button, between the
/// HUD's bottom corners.
constexpr float toastBottom = 40;
} // namespace

AlertTablo& buildToast(engine::Scene& scene) {
    namespace ui = engine::ui;
    const auto& t = widgets::theme();
    auto& canvas = scene.create("Toast Canvas");
    canvas.add<ui::Canvas>().order = ui::Canvas::toastOrder;
    canvas.add<TagNotDestroed>();
    auto& board = canvas.addChild("Board");
    widgets::stretch(board, 0, 0, 0, 0);

    // 0: the toast, a paper pill that lets touches through. It stands at the bottom, so that it hides
    // neither the HUD's top row nor the title and close button of an open panel.
    auto& toast = board.addChild("Toast");
    widgets::place(toast, {0.5f, 0}, {0, toastBottom}, {900, 110});
    auto& face = toast.add<ui::Image>();
    face.setSprite(engine::render::assets().sprite("ui/pill_paper"));
    face.type = ui::Image::Type::Sliced;
    face.takesTouches = false;
    auto& text = widgets::addLabel(toast, "Text", "", t.body);
    widgets::stretch(text.object(), t.labelInset, 14, t.labelInset, 14);
    widgets::fitWithin(text);
    toast.setActive(false);

    // 1: the achievement popup
    auto& popup = board.addChild("Achievement");
    widgets::place(popup, {0.5f, 1}, {0, -toastTop}, {760, 300});
    // It rests on the toast's place: held by the point that lies as high above its lower edge as the
    // toast's middle lies above the toast's, so that the two stand on the same line, all on screen.
    ui::Rect::of(popup).pivot = {0.5f, 55.0f / 300.0f};
    auto& sheet = popup.add<ui::Image>();
    sheet.setSprite(engine::render::assets().sprite("ui/panel"));
    sheet.type = ui::Image::Type::Sliced;
    sheet.takesTouches = false;
    auto& icon = widgets::addImage(popup, "Icon", "");
    icon.takesTouches = false;
    widgets::place(icon.object(), {0, 0.5f}, {40, 0}, {220, 220});
    auto& target = widgets::addLabel(popup, "Target", "", t.heading);
    widgets::place(target.object(), {1, 1}, {-40, -40}, {420, 70});
    // Like the sheet, the bar only shows: the panel the popup rests on keeps its controls.
    auto& track = widgets::addImage(popup, "Bar", "ui/slider_track");
    track.takesTouches = false;
    constexpr float barWidth = 420;
    widgets::place(track.object(), {1, 0}, {-40, 60}, {barWidth, 60});
    auto& bar = track.object().add<ui::Scrollbar>();
    bar.direction = ui::Direction::LeftToRight;
    bar.interactable = false;
    auto& handle = widgets::addImage(track.object(), "Fill", "ui/slider_fill");
    handle.takesTouches = false;
    widgets::stretch(handle.object(), 0, 0, 0, 0);
    bar.handle = &ui::Rect::of(handle.object());
    // The count stands in the middle of the whole bar from the popup's first frame, so that the popup
    // comes in saying how far the player has got while its fill is still to grow. It hangs from the
    // fill's left end, which stays where the bar's does, at the bar's full width.
    auto& a = handle.object().addChild("Value");
    auto& ar = ui::Rect::of(a);
    ar.anchorMin = {0, 0};
    ar.anchorMax = {0, 1};
    ar.pivot = {0, 0.5f};
    ar.sizeDelta = {barWidth, 0};
    ar.anchoredPosition = {0, 0};
    auto& b = a.addChild("Shown");
    widgets::stretch(b, 0, 0, 0, 0);
    auto& value = widgets::addLabel(b, "Number", "", t.caption);
    widgets::stretch(value.object(), 0, 0, 0, 0);
    popup.setActive(false);

    return board.add<AlertTablo>();
}

} // namespace scenes
