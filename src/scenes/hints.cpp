// Tavi's hint bubbles, the marks that lead to them and the slides of a first visit.

#include "scenes/hints.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "scenes/minigame_signs.h"
#include "shell/closer_all_colider.h"
#include "shell/localized_text.h"
#include "story/close_open_tutor.h"
#include "story/exclamation_point.h"
#include "widgets/kit.h"

#include <algorithm>
#include <optional>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using shell::say;
using shell::translate;

constexpr Vec2 bubbleSize{800, 190};
constexpr float portraitSize = 200;
constexpr float ringSize = 104;
constexpr Vec2 slideSize{980, 700};
constexpr float slidePicture = 330;

/// Shows a location's hint bubble only while what it speaks of is on the screen: dragging the view
/// away fades the bubble out, and bringing it back fades it in again. A faded bubble takes no touch,
/// and its message's time waits for it.
class HintWhileInView : public engine::Component {
public:
    static constexpr float fadeSeconds = 0.2f;

    engine::Ref<engine::Object> view; ///< the location's dragged view
    engine::Vec3 point{0, 0, 0};      ///< what the bubble speaks of, in location units
    /// When set, the bubble hangs by what it speaks of: its lower left corner this far from it, in
    /// interface units, wherever the window's shape brings it; otherwise it keeps the place it was given.
    std::optional<Vec2> hang;

    void lateUpdate() override {
        if (hang) hangBy(*hang);
        auto& group = object().get<engine::ui::AlphaGroup>();
        const float step = engine::time().deltaTime / fadeSeconds;
        group.alpha = std::clamp(group.alpha + (inView() ? step : -step), 0.0f, 1.0f);
        group.interactable = group.blocksTouches = group.alpha > 0.5f;
        if (auto* hint = object().find<ExclamationMessage>()) {
            if (group.alpha <= 0)
                hint->Pause();
            else
                hint->Resume();
        }
    }

private:
    /// From the top of the interface to the lowest of the HUD's top row, and from the sides to the
    /// HUD's columns: the bubble stays within, clear of the HUD's buttons.
    static constexpr float hudTop = 170, hudSide = 150;

    void hangBy(Vec2 offset) {
        auto* camera = engine::render::Camera::main();
        auto* v = view.tryGet();
        const auto& screen = engine::screen();
        if (!camera || !v || screen.height <= 0) return;
        // The interface's units, with its origin at the window's lower left.
        const float units = 1 / screen.canvasScale();
        engine::Vec2 at = camera->worldToWindow(v->worldMatrix().apply(point));
        Vec2 corner{at.x * units + offset.x, (static_cast<float>(screen.height) - at.y) * units + offset.y};
        auto& rect = engine::ui::Rect::of(object());
        const Vec2 size = rect.sizeDelta;
        corner.x = std::clamp(corner.x, hudSide, std::max(hudSide, screen.canvasWidth() - hudSide - size.x));
        corner.y = std::min(corner.y, screen.canvasHeight - hudTop - size.y);
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = corner + size * 0.5f;
    }

    bool inView() const {
        auto* camera = engine::render::Camera::main();
        auto* v = view.tryGet();
        if (!camera || !v) return true;
        float y = camera->worldToWindow(v->worldMatrix().apply(point)).y;
        return y >= 0 && y <= static_cast<float>(engine::screen().height);
    }
};

/// Shows the bubble while the sign of the game `nameGame` under `view` is in view; with `hang`, the
/// bubble also hangs by the sign.
void followSign(Object& bubble, Object& view, const std::string& nameGame, std::optional<Vec2> hang = {}) {
    for (const auto& place : signPlaces()) {
        if (place.nameGame != nameGame) continue;
        bubble.add<engine::ui::AlphaGroup>();
        auto& follow = bubble.add<HintWhileInView>();
        follow.view = view;
        follow.point = {place.x, place.y, 0};
        follow.hang = hang;
    }
}

} // namespace

std::vector<std::string> hintKeys(const std::string& name, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Exclamation" + name + std::to_string(i));
    return keys;
}

Object& hintCanvas(engine::Scene& scene) {
    auto& root = scene.create(hintCanvasName);
    root.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder - 50;
    return root;
}

HintBubble buildHintBubble(Object& parent, const HintBubbleOptions& o) {
    const auto& t = widgets::theme();
    auto& root = parent.addChild("Hint " + o.name);
    widgets::place(root, o.anchor, o.offset, {bubbleSize.x + portraitSize * 0.6f, portraitSize});

    // 0: the bubble, with Tavi beside it
    auto& shown = root.addChild("Bubble");
    widgets::stretch(shown, 0, 0, 0, 0);
    auto& body = widgets::addImage(shown, "Body", "ui/bubble");
    widgets::place(body.object(), {1, 0.5f}, {0, 0}, bubbleSize);
    auto& next = body.object().add<engine::ui::Button>();
    widgets::givePressFeedback(next);
    body.object().tag = CloserAllColider::buttonTag;
    body.object().name = "Next";

    auto& words = widgets::addLabel(body.object(), "Text", "", t.body);
    words.style.align = engine::text::HAlign::Left;
    // Clear of the ring on the right; the bubble's shadow takes some of its lower edge.
    widgets::stretch(words.object(), 40 + portraitSize * 0.35f, 34, ringSize + 44, 26);
    widgets::fitWithin(words);

    auto& track = widgets::addPicture(body.object(), "Ring", "ui/hint_ring_track", {1, 0.5f}, {-28, 4},
                                      {ringSize, ringSize});
    auto& ring = widgets::addPicture(track.object(), "Time", "ui/hint_ring", {0.5f, 0.5f}, {0, 0},
                                     {ringSize, ringSize});
    ring.type = engine::ui::Image::Type::Filled;
    ring.fillMethod = engine::ui::Image::FillMethod::Radial360;
    ring.fillOrigin = engine::ui::Image::FillOrigin::Top;
    ring.fillClockwise = false;
    auto& arrow =
        widgets::addPicture(track.object(), "Arrow", "ui/icon_back", {0.5f, 0.5f}, {2, 0}, {46, 46});
    // The way back's arrow, turned to point on.
    arrow.object().localScale.x = -1;

    auto& well = widgets::addPicture(shown, "Well", "ui/round_button", {0, 0.5f}, {0, 0},
                                     {portraitSize, portraitSize});
    widgets::addPicture(well.object(), "Tavi", "characters/portrait_ch10", {0.5f, 0.5f}, {0, 10},
                        {portraitSize * 0.72f, portraitSize * 0.72f});

    auto& hint = root.add<ExclamationMessage>();
    hint.nameActions = o.name;
    hint.messageKeys = o.keys;
    hint.text = words;
    hint.timer = ring;
    Ref<ExclamationMessage> hintRef(hint);
    next.onClick.add(hint, [hintRef] {
        if (auto* h = hintRef.tryGet()) h->Next();
    });
    return {root, hint, next};
}

Ref<Object> addHintMark(Object& on, const std::string& name, Vec2 offset) {
    const float size = widgets::theme().badgeSize * 1.25f;
    if (offset == Vec2{}) offset = {-size * 0.3f, -size * 0.3f};
    auto& mark = widgets::addImage(on, "Hint mark", "ui/hint_mark");
    mark.takesTouches = false;
    mark.preserveAspect = true;
    widgets::place(mark.object(), {1, 1}, offset, {size, size});
    mark.object().add<ExclamationPoint>().nameActions = name;
    return mark.object();
}

Ref<FirstTutorOnLocation> buildFirstVisitSlides(Object& canvas, const std::string& name,
                                                const std::vector<FirstVisitSlide>& slides) {
    const auto& t = widgets::theme();
    auto& root = canvas.addChild(name);
    widgets::stretch(root, 0, 0, 0, 0);
    auto& tutor = root.add<FirstTutorOnLocation>();
    Ref<FirstTutorOnLocation> tutorRef(tutor);
    for (std::size_t k = 0; k < slides.size(); ++k) {
        auto& slide = root.addChild("Slide " + std::to_string(k + 1));
        widgets::stretch(slide, 0, 0, 0, 0);
        // While a slide shows, the location and the HUD under it are locked.
        slide.add<CloseOpenTutor>();
        // The veil takes every touch but the button's.
        auto& veil = slide.add<engine::ui::Image>();
        veil.color = {t.ink.r, t.ink.g, t.ink.b, 0.55f};
        auto sheet = widgets::panel(slide, {.closable = false, .sprig = true});
        sheet.root->name = "Panel";
        widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, slideSize);
        auto& content = *sheet.content;
        auto& well = widgets::addPicture(content, "Well", "ui/card_well", {0.5f, 1}, {0, 0},
                                         {slidePicture, slidePicture});
        // Low in the well: a portrait's shoulders rest on its floor.
        widgets::addPicture(well.object(), "Picture", slides[k].picture, {0.5f, 0.5f}, {0, -6},
                            {slidePicture * 0.8f, slidePicture * 0.8f});
        auto& words = widgets::addLabel(content, "Text", "", t.body);
        widgets::stretch(words.object(), 20, t.pillHeight + t.gap * 2, 20, slidePicture + t.gap);
        translate(words, slides[k].textKey);
        widgets::fitWithin(words);

        bool last = k + 1 == slides.size();
        const std::string key = last ? "FirstVisitDone" : "FirstVisitNext";
        auto button = widgets::pillButton(content, {.text = say(key), .width = 360, .onClick = [tutorRef] {
                                                        if (auto* s = tutorRef.tryGet()) s->SlashSlide();
                                                    }});
        button.root->name = last ? "Done" : "Next";
        if (last) button.root->add<TutorCloseBut>();
        translate(*button.label, key);
        widgets::place(*button.root, {0.5f, 0}, {0, 6}, button.rect->sizeDelta);
        slide.setActive(false);
        tutor.slids.emplace_back(slide);
    }
    return tutor;
}

void buildLocationHints(engine::Scene& scene, int location, Object& view) {
    switch (location) {
    case 1: {
        auto& canvas = hintCanvas(scene);
        // Just above the coffee sign, over the bare wall: a fixed place on the window would lie on the
        // shelf, the window and the blender's sign once a nearly square screen brings the room down.
        auto bubble = buildHintBubble(
            canvas, {.name = "Cafe", .keys = hintKeys("Cafe", 3), .anchor = {0, 0}, .offset = {300, 190}});
        followSign(*bubble.root, view, "CofeMashineGame", Vec2{-90, 85});
        break;
    }
    case 2: {
        auto& canvas = hintCanvas(scene);
        // Low, under the pots game's sign.
        auto bubble =
            buildHintBubble(canvas, {.name = "Garden", .keys = hintKeys("Garden", 3), .offset = {0, 165}});
        followSign(*bubble.root, view, "GorshockGame");
        break;
    }
    case 3:
        buildFirstVisitSlides(
            hintCanvas(scene), "FirstVisitStore",
            {{"ui/place_store", "FirstVisitStore0"}, {"characters/portrait_ch8", "FirstVisitStore1"}});
        break;
    case 4:
        buildFirstVisitSlides(
            hintCanvas(scene), "FirstVisitTent",
            {{"ui/place_tent", "FirstVisitTent0"}, {"characters/portrait_ch16", "FirstVisitTent1"}});
        break;
    default:
        break;
    }
}

} // namespace scenes
